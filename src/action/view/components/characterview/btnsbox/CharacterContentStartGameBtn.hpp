#pragma once
// The button that enters the dungeon with the chosen prisoner.

#include "action/view/components/characterview/CharacterContentBtn.hpp"

namespace tantrum {

/// The button that enters the dungeon with the chosen prisoner: CharacterViewStartGameBtnOut /
/// CharacterViewStartGameBtnOver, sending "BtnClick" with CharacterContentBtnsBox::START_GAME.
class CharacterContentStartGameBtn : public CharacterContentBtn {
  public:
    static constexpr const char* OUT_FACE = "CharacterViewStartGameBtnOut";
    static constexpr const char* OVER_FACE = "CharacterViewStartGameBtnOver";

    CharacterContentStartGameBtn();
};

}  // namespace tantrum
