/*
 * Gives the button base its two faces and the SELECT command, which the buttons box answers with
 * characterSelected.
 */
#include "action/view/components/characterview/btnsbox/CharacterContentSelectBtn.hpp"

#include "action/view/components/characterview/btnsbox/CharacterContentBtnsBox.hpp"

namespace tantrum {

CharacterContentSelectBtn::CharacterContentSelectBtn()
    : CharacterContentBtn(OUT_FACE, OVER_FACE, CharacterContentBtnsBox::SELECT) {}

}  // namespace tantrum
