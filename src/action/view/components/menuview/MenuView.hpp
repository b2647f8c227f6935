#pragma once
// The main menu screen.

#include <memory>

#include "action/NotificationNames.hpp"
#include "action/view/components/abstract/AbstractView.hpp"
#include "platform/Handle.hpp"

namespace platform {
class Bitmap;
}

namespace tantrum {

class ExitDialog;
class MenuViewMenu;

/// The hub screen every other screen leads back to: its background (the prepared
/// MenuViewBack itself, cut to the stage width, centred on the stage) under the column of
/// five buttons, and the exit dialog when the back key opened one. Menu presses count only
/// from the end of a slide-in to the start of the next slide: each dispatches "PlaySound"
/// ("TableSelectedSound" for the dungeon, "TablePressSound" otherwise), then "SwitchView"
/// with {view}.
class MenuView : public AbstractView {
  public:
    static constexpr const char* NAME = "MenuView";
    static constexpr const char* PREPARE = names::MENU_VIEW_PREPARE;
    static constexpr const char* SHOW = names::MENU_VIEW_SHOW;
    static constexpr const char* HIDE = names::MENU_VIEW_HIDE;

    static constexpr const char* BACK = "MenuViewBack";

    /// The single main menu of the run.
    static std::shared_ptr<MenuView> getInstance();

    /// Centres the background on the stage.
    void resize() override;
    /// Opens a fresh exit dialog at the stage centre above everything else, removing at
    /// once a dialog still on the screen. Call only once the screen is built.
    void showExitDialog();

    const std::shared_ptr<platform::Bitmap>& back() const { return back_; }
    /// The button column (nullptr before the screen is built).
    const std::shared_ptr<MenuViewMenu>& menu() const { return menu_; }
    /// The exit dialog last opened, or nullptr.
    const std::shared_ptr<ExitDialog>& dialog() const { return dialog_; }

  protected:
    void construct() override;
    void addListeners() override;
    void removeListeners() override;

  private:
    void onMenuClick(platform::Event& e);

    std::shared_ptr<platform::Bitmap> back_;
    std::shared_ptr<MenuViewMenu> menu_;
    std::shared_ptr<ExitDialog> dialog_;
    platform::Handle menuClicks_;
};

}  // namespace tantrum
