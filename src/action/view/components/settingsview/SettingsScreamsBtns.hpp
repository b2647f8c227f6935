#pragma once
// The screams switch row of the settings screen.

#include "action/view/components/settingsview/SettingsBtns.hpp"

namespace tantrum {

/// The row of the `screams` setting, labelled SettingsViewContentScreams.
class SettingsScreamsBtns : public SettingsBtns {
  public:
    static constexpr const char* LABEL = "SettingsViewContentScreams";

    SettingsScreamsBtns() : SettingsBtns(LABEL) {}
};

}  // namespace tantrum
