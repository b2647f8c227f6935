/*
 * Gives the button base its two faces and the UNSELECT command, which the buttons box answers with
 * characterUnselected.
 */
#include "action/view/components/characterview/btnsbox/CharacterContentUnselectBtn.hpp"

#include "action/view/components/characterview/btnsbox/CharacterContentBtnsBox.hpp"

namespace tantrum {

CharacterContentUnselectBtn::CharacterContentUnselectBtn()
    : CharacterContentBtn(OUT_FACE, OVER_FACE, CharacterContentBtnsBox::UNSELECT) {}

}  // namespace tantrum
