#pragma once
// The main menu screen.

#include <memory>

#include "action/NotificationNames.hpp"
#include "action/view/components/abstract/AbstractView.hpp"

namespace platform {
class Bitmap;
}

namespace tantrum {

/// The hub screen every other screen leads back to. Its background is the prepared
/// MenuViewBack itself (cut to the stage width), centred on the stage.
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
    /// Opens the exit dialog (the back key on the menu); the menu's content provides it.
    virtual void showExitDialog() {}

    const std::shared_ptr<platform::Bitmap>& back() const { return back_; }

  protected:
    void construct() override;
    /// Adds the menu's own content above the background. Empty by default.
    virtual void buildContent() {}

  private:
    std::shared_ptr<platform::Bitmap> back_;
};

}  // namespace tantrum
