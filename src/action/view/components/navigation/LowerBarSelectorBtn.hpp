#pragma once
// A tool selector of the control panel: tapped to switch on or off, held to open its menu.

#include <memory>
#include <optional>
#include <string>

#include "action/view/components/navigation/LowerBarPictureBtn.hpp"
#include "platform/time/Timer.hpp"

namespace tantrum {

class LowerBar;

/// Carries one item of its side's menu. A press released within HOLD_MS dispatches
/// "LowerBarClick" with the side on the panel; a press held for HOLD_MS (on the game clock)
/// dispatches "LowerBarDoubleClick" instead, and its release does nothing. While selected
/// it shows its pressed face, pressed or not.
class LowerBarSelectorBtn : public LowerBarPictureBtn {
  public:
    /// How long a press must stay down to count as a hold.
    static constexpr double HOLD_MS = 200;

    LowerBarSelectorBtn(LowerBar& bar, std::string side);

    /// "ContentLeft" or "ContentRight".
    const std::string& side() const { return side_; }
    /// The item carried, or nothing before the first setting.
    const std::optional<std::string>& state() const { return state_; }
    /// Carries `item`: its two faces for this side replace the old ones (whose pixels are
    /// released), then the dungeon screen works the current tool out again.
    void setState(const std::string& item);
    /// True while a press is marked on it (no tap or hold decided yet).
    bool marked() const { return marked_; }

  protected:
    void construct() override;
    void showState() override;
    void onPointerDown(platform::Event& e) override;
    void onPointerUp(platform::Event& e) override;
    void onPointerOut(platform::Event& e) override;

  private:
    void showItem(const std::string& item);
    void onHoldTimer();
    void redrawNow();

    std::string side_;
    std::optional<std::string> state_;
    bool marked_ = false;
    std::unique_ptr<platform::Timer> holdTimer_;
};

}  // namespace tantrum
