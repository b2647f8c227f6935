#pragma once
// A pop-up menu of the control panel: the two tools one selector can carry.

#include <array>
#include <memory>
#include <string>

#include "action/view/components/abstract/BuiltOnStage.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/tween/Tweens.hpp"

namespace tantrum {

class LowerBar;
class LowerBarMenuBtn;

/// Two items stacked upwards over its selector, "item0" at the bottom and drawn above
/// "item1". `show` fades and lifts them in, `hide` fades them out; both unblock the panel
/// at their end. `mode` is 1 from the start of an opening to the end of a closing, else 0.
class LowerBarMenu : public BuiltOnStage {
  public:
    static constexpr const char* ITEM0 = "item0";
    static constexpr const char* ITEM1 = "item1";
    static constexpr std::size_t ITEM_COUNT = 2;
    /// Milliseconds of an opening or closing animation, and the stagger between the items.
    static constexpr double FADE_MS = 600;
    static constexpr double STAGGER_MS = 20;
    /// How far below its place an item starts when the menu opens, as a share of the
    /// stage height.
    static constexpr double RISE = 0.08;
    /// Each item overlaps the one below by this share of its height.
    static constexpr double OVERLAP = 1.0 / 13;

    LowerBarMenu(LowerBar& bar, std::string side);
    ~LowerBarMenu() override;

    /// Opens: every item inactive, fading in from below after its stagger.
    void show();
    /// Closes: every item inactive, its animations cancelled, fading out.
    void hide();
    /// 0 while closed, 1 from the start of an opening until a closing has ended.
    int mode() const { return mode_; }
    /// The side of its selector.
    const std::string& side() const { return side_; }
    /// The item buttons, "item0" first (nullptr before building).
    const std::shared_ptr<LowerBarMenuBtn>& item(std::size_t i) const { return items_[i]; }

  private:
    void build() final;
    void unblock();

    LowerBar& bar_;
    std::string side_;
    int mode_ = 0;
    platform::Tweens* tweens_ = nullptr;
    std::array<std::shared_ptr<LowerBarMenuBtn>, ITEM_COUNT> items_;
    std::array<platform::Handle, ITEM_COUNT> animations_;
};

}  // namespace tantrum
