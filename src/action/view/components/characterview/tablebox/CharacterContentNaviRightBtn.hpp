#pragma once
// The carousel's arrow to the next prisoner.

#include "action/view/components/characterview/CharacterContentBtn.hpp"

namespace tantrum {

/// The carousel's arrow to the next prisoner: CharacterViewTableRightBtn /
/// CharacterViewTableRightBtnOver, sending "BtnClick" with CharacterContentBtnsBox::NAVI_RIGHT.
class CharacterContentNaviRightBtn : public CharacterContentBtn {
  public:
    static constexpr const char* OUT_FACE = "CharacterViewTableRightBtn";
    static constexpr const char* OVER_FACE = "CharacterViewTableRightBtnOver";

    CharacterContentNaviRightBtn();
};

}  // namespace tantrum
