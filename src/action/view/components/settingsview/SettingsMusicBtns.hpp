#pragma once
// The music switch row of the settings screen.

#include "action/view/components/settingsview/SettingsBtns.hpp"

namespace tantrum {

/// The row of the `music` setting, labelled SettingsViewContentMusic.
class SettingsMusicBtns : public SettingsBtns {
  public:
    static constexpr const char* LABEL = "SettingsViewContentMusic";

    SettingsMusicBtns() : SettingsBtns(LABEL) {}
};

}  // namespace tantrum
