/*
 * Gives the button base its two faces and the NAVI_LEFT command, which the table box answers by
 * sliding to the previous table.
 */
#include "action/view/components/characterview/tablebox/CharacterContentNaviLeftBtn.hpp"

#include "action/view/components/characterview/btnsbox/CharacterContentBtnsBox.hpp"

namespace tantrum {

CharacterContentNaviLeftBtn::CharacterContentNaviLeftBtn()
    : CharacterContentBtn(OUT_FACE, OVER_FACE, CharacterContentBtnsBox::NAVI_LEFT) {}

}  // namespace tantrum
