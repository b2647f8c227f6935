#pragma once
// The button that chooses the prisoner on show.

#include "action/view/components/characterview/CharacterContentBtn.hpp"

namespace tantrum {

/// The button that chooses the prisoner on show: CharacterViewSelectBtnOut /
/// CharacterViewSelectBtnOver, sending "BtnClick" with CharacterContentBtnsBox::SELECT.
class CharacterContentSelectBtn : public CharacterContentBtn {
  public:
    static constexpr const char* OUT_FACE = "CharacterViewSelectBtnOut";
    static constexpr const char* OVER_FACE = "CharacterViewSelectBtnOver";

    CharacterContentSelectBtn();
};

}  // namespace tantrum
