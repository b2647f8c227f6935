#pragma once
// The button that takes the choice back.

#include "action/view/components/characterview/CharacterContentBtn.hpp"

namespace tantrum {

/// The button that takes the choice back: CharacterViewUnselectBtnOut /
/// CharacterViewUnselectBtnOver, sending "BtnClick" with CharacterContentBtnsBox::UNSELECT.
class CharacterContentUnselectBtn : public CharacterContentBtn {
  public:
    static constexpr const char* OUT_FACE = "CharacterViewUnselectBtnOut";
    static constexpr const char* OVER_FACE = "CharacterViewUnselectBtnOver";

    CharacterContentUnselectBtn();
};

}  // namespace tantrum
