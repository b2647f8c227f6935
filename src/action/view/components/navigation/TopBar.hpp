#pragma once
// The bar at the top of the inner screens: background, title image and home button.

#include <memory>
#include <string>

#include "action/view/components/abstract/BuiltOnStage.hpp"
#include "action/view/components/abstract/GraphicsHolder.hpp"
#include "platform/display/Sprite.hpp"

namespace platform {
class Bitmap;
}

namespace tantrum {

class TopBarHomeBtn;
class TopBarTitleField;

/// Built on its first addition to the display tree; its screen hands it the
/// prepared-bitmap list and the title key first. While active, a home press dispatches
/// "PlaySound" with "BtnWoodenSound" and then "SwitchView" with {view: "ViewMenu"} on its
/// screen; while inactive (as it is at first) the home button is ignored.
class TopBar : public BuiltOnStage, public GraphicsHolder {
  public:
    static constexpr const char* BACK = "NaviUpperStdBarBack";
    /// Home button inset, as a share of the bar's height.
    static constexpr double HOME_INSET = 0.065;
    /// How far the title sits above the bar's middle, as a share of its height.
    static constexpr double TITLE_LIFT = 0.13;

    TopBar();

    /// The title key (from Titles); set before the bar is added.
    void setTitle(std::string key) { title_ = std::move(key); }
    const std::string& title() const { return title_; }
    /// Whether the home button acts; the screen sets it from its add/removeListeners.
    void setActive(bool on) { active_ = on; }
    bool active() const { return active_; }

    /// The background (a copy of NaviUpperStdBarBack), or nullptr before the bar is built
    /// or when that artwork is missing.
    const std::shared_ptr<platform::Bitmap>& back() const { return back_; }
    /// The bar's height in pixels: its background's (0 without one).
    double barHeight() const;
    const std::shared_ptr<TopBarHomeBtn>& btnHome() const { return btnHome_; }
    const std::shared_ptr<TopBarTitleField>& titleBox() const { return titleBox_; }

  private:
    void build() final;
    void onHomeClick(platform::Event& e);

    std::string title_;
    bool active_ = false;
    platform::DisplayObjectContainer* screen_ = nullptr;
    std::shared_ptr<platform::Bitmap> back_;
    std::shared_ptr<TopBarHomeBtn> btnHome_;
    std::shared_ptr<TopBarTitleField> titleBox_;
};

}  // namespace tantrum
