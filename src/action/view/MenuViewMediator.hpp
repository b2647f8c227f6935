#pragma once
// The controller of the main menu.

#include "action/view/ViewMediator.hpp"

namespace tantrum {

class MenuView;

/// Builds, shows and hides the main menu, tells the sound service when it is registered
/// (the music waits for that), asks for the music after each show, opens the exit dialog
/// on "ViewExit", and forwards "SwitchView", "ExitBtnClick" and "PlaySound".
class MenuViewMediator : public ScreenMediator<MenuView> {
  public:
    static constexpr const char* NAME = "MenuViewMediator";

    explicit MenuViewMediator(platform::DisplayObjectContainer* container);

    void onAttached() override;

  protected:
    void afterShow() override;
    std::vector<std::string> moreInterests() const override;
    void handleMore(const Notification& note) override;
};

}  // namespace tantrum
