#pragma once
// The "off" button of a settings switch, also the exit dialog's cancel button.

#include "action/view/components/settingsview/SettingsBtn.hpp"

namespace tantrum {

/// Shows SettingsViewOffBtnOut / SettingsViewOffBtnOver; a press sends "BtnClick" with 0.
class SettingsOffBtn : public SettingsBtn {
  public:
    static constexpr const char* OUT_FACE = "SettingsViewOffBtnOut";
    static constexpr const char* OVER_FACE = "SettingsViewOffBtnOver";
    static constexpr double VALUE = 0;

    SettingsOffBtn() : SettingsBtn(OUT_FACE, OVER_FACE, VALUE) {}
};

}  // namespace tantrum
