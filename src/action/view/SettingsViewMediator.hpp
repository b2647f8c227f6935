#pragma once
// The controller of the settings screen.

#include "action/view/ViewMediator.hpp"

namespace tantrum {

class SettingsView;

/// Builds, shows and hides the settings screen, handing it the stored switches before
/// each show. After a change ("SettingsBtnClick") it publishes the switches as shown
/// ("SettingsViewSetSettings"), then "PlaySound" with "BtnSettingsSound".
/// "SwitchView" and "PlaySound" are forwarded.
class SettingsViewMediator : public ViewMediator {
  public:
    static constexpr const char* NAME = "SettingsViewMediator";

    explicit SettingsViewMediator(platform::DisplayObjectContainer* container);

  protected:
    std::shared_ptr<AbstractView> takeView() override;
    void beforeShow() override;
    void onScreenEvent(platform::Event& e) override;

  private:
    std::shared_ptr<SettingsView> settings_;
};

}  // namespace tantrum
