#pragma once
// The state animation of the selection screen's button box and question box.

#include <memory>
#include <vector>

#include "platform/Handle.hpp"
#include "platform/tween/Tweens.hpp"

namespace platform {
class DisplayObject;
}

namespace tantrum {

/// Two groups of pictures or buttons, one shown in state 0 and the other in state 1.
/// Switching to a state brings its group in (alpha 0 and RISE px below its place, made
/// visible when its animation starts, animated to alpha 1 at its place) and sends the
/// other group out (to alpha 0 and RISE px above its place, hidden when its animation
/// ends), over DURATION_MS on an exponential ease-out. A new switch cuts the running one
/// short. The places are where the objects stand when the groups are given.
class TwoStateFade {
  public:
    static constexpr double DURATION_MS = 600;
    static constexpr double RISE = 40;
    static constexpr platform::Ease EASE = platform::Ease::ExpoOut;

    using Group = std::vector<std::shared_ptr<platform::DisplayObject>>;

    /// `stateZero` is shown in state 0, `stateOne` in state 1; animations run on `tweens`.
    TwoStateFade(platform::Tweens& tweens, const Group& stateZero, const Group& stateOne);
    TwoStateFade(const TwoStateFade&) = delete;
    TwoStateFade& operator=(const TwoStateFade&) = delete;

    /// Animates to `state` (0 or anything else for 1), every time, also when it does not
    /// change.
    void show(int state);

  private:
    struct Item {
        std::shared_ptr<platform::DisplayObject> object;
        double placeY;
        platform::Handle tween;
    };

    void comeIn(Item& item);
    void goOut(Item& item);
    void restart(Item& item, double toAlpha, double toY, platform::TweenSpec spec);

    platform::Tweens& tweens_;
    std::vector<Item> stateZero_;
    std::vector<Item> stateOne_;
};

}  // namespace tantrum
