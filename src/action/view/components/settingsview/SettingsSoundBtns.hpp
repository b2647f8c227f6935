#pragma once
// The sounds switch row of the settings screen.

#include "action/view/components/settingsview/SettingsBtns.hpp"

namespace tantrum {

/// The row of the `sounds` setting, labelled SettingsViewContentSounds.
class SettingsSoundBtns : public SettingsBtns {
  public:
    static constexpr const char* LABEL = "SettingsViewContentSounds";

    SettingsSoundBtns() : SettingsBtns(LABEL) {}
};

}  // namespace tantrum
