#pragma once
// The "on" button of a settings switch, also the exit dialog's confirm button.

#include "action/view/components/settingsview/SettingsBtn.hpp"

namespace tantrum {

/// Shows SettingsViewOnBtnOut / SettingsViewOnBtnOver; a press sends "BtnClick" with 1.
class SettingsOnBtn : public SettingsBtn {
  public:
    static constexpr const char* OUT_FACE = "SettingsViewOnBtnOut";
    static constexpr const char* OVER_FACE = "SettingsViewOnBtnOver";
    static constexpr double VALUE = 1;

    SettingsOnBtn() : SettingsBtn(OUT_FACE, OVER_FACE, VALUE) {}
};

}  // namespace tantrum
