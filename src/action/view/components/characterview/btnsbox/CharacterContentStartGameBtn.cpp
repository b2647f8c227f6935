/*
 * Gives the button base its two faces and the START_GAME command, which the buttons box answers
 * with startGame.
 */
#include "action/view/components/characterview/btnsbox/CharacterContentStartGameBtn.hpp"

#include "action/view/components/characterview/btnsbox/CharacterContentBtnsBox.hpp"

namespace tantrum {

CharacterContentStartGameBtn::CharacterContentStartGameBtn()
    : CharacterContentBtn(OUT_FACE, OVER_FACE, CharacterContentBtnsBox::START_GAME) {}

}  // namespace tantrum
