#pragma once
// The control panel along the bottom of the dungeon: two tool selectors with their menus,
// the clothes lever and the invisible health meter.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "action/view/components/abstract/BuiltOnStage.hpp"
#include "action/view/components/abstract/GraphicsHolder.hpp"
#include "action/view/components/tools/AtlasSheet.hpp"
#include "platform/Handle.hpp"
#include "platform/display/Sprite.hpp"

namespace platform {
class Bitmap;
class Event;
}  // namespace platform

namespace tantrum {

class LowerBarHealthBar;
class LowerBarLeverage;
class LowerBarMenu;
class LowerBarScreen;
class LowerBarSelectorBtn;

/// Built on its first addition to the display tree, with the screen it was added to as its
/// dungeon screen; the screen hands it the prepared-bitmap list first. It records which
/// selector is on and what each carries; every notice leaves it as an event on the
/// screen, and the screen is asked to work the current tool out again (LowerBarScreen).
/// While active it answers taps, holds and menu picks, unless blocked after a pick.
class LowerBar : public BuiltOnStage, public GraphicsHolder {
  public:
    static constexpr const char* CONTENT_LEFT = "ContentLeft";
    static constexpr const char* CONTENT_RIGHT = "ContentRight";
    static constexpr const char* BACK = "NaviLowerStdBarBack";
    static constexpr const char* SHEET = "NaviLowerMenus";
    /// Where the selectors stand, as a share of the background's height above its top.
    static constexpr double SELECTOR_RISE = 0.06;
    /// Distance of each selector's outer edge from the middle, in design pixels.
    static constexpr double SELECTOR_OFFSET = 330;
    /// How far a menu stands left of and above its selector, in design pixels.
    static constexpr double MENU_INSET = 16;
    /// The right menu's extra shift, as a share of the stage width.
    static constexpr double RIGHT_MENU_SHIFT = 0.01;
    /// The lever stands a 1/3.5 of its height below the panel's top edge.
    static constexpr double LEVER_DROP = 3.5;

    LowerBar();
    ~LowerBar() override;

    /// A new bitmap holding the named picture of the panel sheet, cut at the screen ratio;
    /// nullptr for a name the sheet's atlas lacks.
    std::shared_ptr<platform::Bitmap> spriteSheetDataByName(const std::string& name);
    /// Starts (true) or stops (false) answering taps, holds and menu picks.
    void setActive(bool on);
    bool active() const { return active_; }
    /// While true, taps, holds and picks are dropped.
    bool blockMenu() const { return blockMenu_; }
    void setBlockMenu(bool on) { blockMenu_ = on; }
    /// Does nothing: the panel is laid out once.
    void resize() {}

    /// The dungeon screen the panel dispatches on (nullptr before it is built).
    platform::DisplayObjectContainer* screen() const { return screen_; }
    /// Asks the screen to work the current tool out again.
    void updateCurrentFx(const std::optional<std::string>& item) const;
    /// Dispatches "PlaySound" with `sound` on the screen.
    void playSound(const char* sound) const;
    /// The screen ratio taken at building (0 before).
    double ratio() const { return ratio_; }
    /// The stage size taken at building.
    double stageW() const { return stageW_; }
    double stageH() const { return stageH_; }

    /// The parts (nullptr before building).
    std::shared_ptr<platform::Bitmap> back;
    std::shared_ptr<LowerBarSelectorBtn> selectorLeft;
    std::shared_ptr<LowerBarSelectorBtn> selectorRight;
    std::shared_ptr<LowerBarMenu> menuLeft;
    std::shared_ptr<LowerBarMenu> menuRight;
    std::shared_ptr<LowerBarHealthBar> healthBar;
    std::shared_ptr<LowerBarLeverage> leverage;

  private:
    void build() final;
    void loadSheet();
    void placeSelectors();
    void placeMenus();
    void onTap(platform::Event& e);
    void onHold(platform::Event& e);
    void onPick(platform::Event& e);
    /// The selector and menu of a side, and those of the other side.
    LowerBarSelectorBtn& selectorOf(const std::string& side) const;
    LowerBarSelectorBtn& otherSelector(const std::string& side) const;
    LowerBarMenu& menuOf(const std::string& side) const;
    LowerBarMenu& otherMenu(const std::string& side) const;

    platform::DisplayObjectContainer* screen_ = nullptr;
    LowerBarScreen* fxScreen_ = nullptr;
    AtlasSheet sheet_;
    double ratio_ = 0;
    double stageW_ = 0;
    double stageH_ = 0;
    bool active_ = false;
    bool blockMenu_ = false;
    std::vector<platform::Handle> listening_;
};

}  // namespace tantrum
