#pragma once
// The carousel's arrow to the previous prisoner.

#include "action/view/components/characterview/CharacterContentBtn.hpp"

namespace tantrum {

/// The carousel's arrow to the previous prisoner: CharacterViewTableLeftBtn /
/// CharacterViewTableLeftBtnOver, sending "BtnClick" with CharacterContentBtnsBox::NAVI_LEFT.
class CharacterContentNaviLeftBtn : public CharacterContentBtn {
  public:
    static constexpr const char* OUT_FACE = "CharacterViewTableLeftBtn";
    static constexpr const char* OVER_FACE = "CharacterViewTableLeftBtnOver";

    CharacterContentNaviLeftBtn();
};

}  // namespace tantrum
