/*
 * Gives the button base its two faces and the NAVI_RIGHT command, which the table box answers by
 * sliding to the next table.
 */
#include "action/view/components/characterview/tablebox/CharacterContentNaviRightBtn.hpp"

#include "action/view/components/characterview/btnsbox/CharacterContentBtnsBox.hpp"

namespace tantrum {

CharacterContentNaviRightBtn::CharacterContentNaviRightBtn()
    : CharacterContentBtn(OUT_FACE, OVER_FACE, CharacterContentBtnsBox::NAVI_RIGHT) {}

}  // namespace tantrum
