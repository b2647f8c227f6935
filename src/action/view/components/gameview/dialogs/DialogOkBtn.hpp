#pragma once
// The OK button of the dungeon dialogs.

#include "action/view/components/abstract/AbstractBtn.hpp"

namespace tantrum {

/// Shows copies of SettingsViewOnBtnOut / SettingsViewOnBtnOver; a click dispatches
/// "BtnClick" with the button itself on its dialog layer.
class DialogOkBtn : public AbstractBtn {
  public:
    static constexpr const char* OUT_FACE = "SettingsViewOnBtnOut";
    static constexpr const char* OVER_FACE = "SettingsViewOnBtnOver";

  protected:
    void construct() override;
    void doClick() override;
};

}  // namespace tantrum
