#pragma once
// The controller of the settings screen.

#include "action/view/ViewMediator.hpp"

namespace tantrum {

class SettingsView;

/// Builds, shows and hides the settings screen, handing it the stored switches before
/// each show. After a change ("SettingsBtnClick") it publishes the switches as shown
/// ("SettingsViewSetSettings"), then "PlaySound" with "BtnSettingsSound".
/// "SwitchView" and "PlaySound" are forwarded.
class SettingsViewMediator : public ScreenMediator<SettingsView> {
  public:
    static constexpr const char* NAME = "SettingsViewMediator";

    explicit SettingsViewMediator(platform::DisplayObjectContainer* container);

  protected:
    void beforeShow() override;
    void onScreenEvent(platform::Event& e) override;
};

}  // namespace tantrum
