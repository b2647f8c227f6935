#pragma once
// The clothes lever in the middle of the control panel.

#include <memory>
#include <string>

#include "action/view/components/abstract/BuiltOnStage.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/tween/Tweens.hpp"

namespace platform {
class Bitmap;
}

namespace tantrum {

class LowerBar;

/// A lever turned to -30 degrees ("item0", dressed) or +30 degrees ("item1", undressed).
/// A press on it followed by a move of at least a pixel towards the other side turns it
/// once: "LeverUpdated" with the new state and "PlaySound" "BtnLeverSound" go to the
/// dungeon screen at once, and the turn takes TURN_MS. A further switch needs a new
/// press; moves while it turns, and presses while the panel is inactive, are ignored.
class LowerBarLeverage : public BuiltOnStage {
  public:
    static constexpr const char* STATE0 = "item0";
    static constexpr const char* STATE1 = "item1";
    static constexpr const char* LEVER_PICTURE = "Leverage";
    static constexpr const char* STAND_PICTURE = "LeverageStand";
    /// The lever's angle in each state, degrees.
    static constexpr double ANGLE = 30;
    static constexpr double TURN_MS = 800;
    /// The stand's top edge stands this many stand heights above the pivot.
    static constexpr double STAND_LIFT = 1.6;

    explicit LowerBarLeverage(LowerBar& bar);
    ~LowerBarLeverage() override;

    /// Jumps to `state` without animation, event or sound.
    void leverLevel(const std::string& state);
    /// Turns to `state` (ignored while turning), telling the dungeon screen at once.
    void setState(const std::string& state);
    /// The position it is at or turning to.
    const std::string& state() const { return state_; }
    /// Whether a turn is running, and whether a press is marked on it.
    bool turning() const { return turning_; }
    bool pressed() const { return pressed_; }

    /// The holder that turns, its centre on the pivot (nullptr before building).
    const std::shared_ptr<platform::Sprite>& lever() const { return lever_; }
    /// The stand picture (nullptr before building).
    const std::shared_ptr<platform::Bitmap>& back() const { return back_; }
    /// The upright lever picture's size (0 before building or without artwork).
    double pictureWidth() const { return pictureW_; }
    double pictureHeight() const { return pictureH_; }

  private:
    void build() final;
    void onPress(platform::Event& e);
    void onMove(platform::Event& e);
    static double angleOf(const std::string& state);

    LowerBar& bar_;
    platform::Tweens* tweens_ = nullptr;
    std::string state_ = STATE0;
    bool turning_ = false;
    bool pressed_ = false;
    double pressX_ = 0;
    double pictureW_ = 0;
    double pictureH_ = 0;
    std::shared_ptr<platform::Sprite> lever_;
    std::shared_ptr<platform::Bitmap> picture_;
    std::shared_ptr<platform::Bitmap> back_;
    platform::Handle turn_;
};

}  // namespace tantrum
