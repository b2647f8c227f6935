#pragma once
// The tween manager: animates numeric properties of display objects over a duration
// after a delay with one of tweeny's easing curves, advanced on frame events.

#include <functional>
#include <memory>
#include <vector>

#include "platform/time/Clock.hpp"

namespace platform {

class DisplayObject;

/// Easing curves (tweeny's): linear, and the in / out / in-out forms of each family.
enum class Ease {
    Linear,
    QuadIn,
    QuadOut,
    QuadInOut,
    CubicIn,
    CubicOut,
    CubicInOut,
    SineIn,
    SineOut,
    SineInOut,
    ExpoIn,
    ExpoOut,
    ExpoInOut,
};

/// Eased progress for p in [0, 1]; exactly 0 at 0 and exactly 1 at 1 for every curve.
double ease(Ease curve, double p);

/// The animatable properties of a display object.
enum class Prop { X, Y, Alpha, Rotation, ScaleX, ScaleY };

/// One property and the value it ends on.
struct PropTarget {
    Prop prop;
    double to;
};

/// Timing and callbacks of one tween, in milliseconds like every time in the platform.
struct TweenSpec {
    double durationMs = 0;
    double delayMs = 0;
    Ease ease = Ease::ExpoOut;
    std::function<void()> onStart;     ///< when the delay has passed, before the first update
    std::function<void()> onUpdate;    ///< after every frame's new values are set
    std::function<void()> onComplete;  ///< once, after the end values are set exactly
};

/// Runs tweens on the clock's frames. Start values are taken when a tween's delay has
/// passed. On each frame after that the properties take start + (end - start) *
/// ease(elapsed / duration); the last step sets the end values exactly and then calls
/// onComplete. A killed tween's callbacks never run; a tween is killed by dropping or
/// cancelling its handle, or by killTweensOf. The handles hold the manager weakly, and the
/// tweens hold their targets weakly: a tween whose target is gone is dropped silently.
class Tweens {
  public:
    explicit Tweens(Clock& clock);
    ~Tweens();
    Tweens(const Tweens&) = delete;
    Tweens& operator=(const Tweens&) = delete;

    /// Animates `props` of `target` as `spec` says while the handle lives.
    Handle to(const std::shared_ptr<DisplayObject>& target, std::vector<PropTarget> props,
              TweenSpec spec);
    /// Animates a value of the caller's own from `from` to `to`, calling `set` each step.
    /// `owner` ties the tween's life to an object (killTweensOf(owner) kills it, as does
    /// dropping the handle).
    Handle value(const std::shared_ptr<DisplayObject>& owner, double from, double to,
                 std::function<void(double)> set, TweenSpec spec);
    /// Kills every tween of `target` (none of their callbacks run any more).
    void killTweensOf(const DisplayObject* target);
    /// True while `target` has a running or delayed tween.
    bool isTweening(const DisplayObject* target) const;
    /// Number of tweens alive.
    std::size_t count() const;

  private:
    struct Impl;
    std::shared_ptr<Impl> impl_;
};

}  // namespace platform
