#pragma once
// Turns pointer positions in stage pixels into display-tree events.

#include <memory>
#include <optional>
#include <vector>

#include "platform/Value.hpp"
#include "platform/display/Geometry.hpp"
#include "platform/input/SwipeRecognizer.hpp"

namespace platform {

class Clock;
class DisplayObject;
class Stage;

/// One pointer (mouse or first finger). down/up/move hit-test the stage and dispatch
/// POINTER_DOWN / POINTER_UP / POINTER_MOVE on the target (bubbling to the stage).
/// CLICK follows an up and goes to the nearest object holding both the down's and the
/// up's targets (the target itself when they are the same), provided it is still on the
/// stage: a button whose faces swap between down and up still gets its click, and a press
/// released over another button clicks their common holder, never either button.
/// POINTER_OUT goes, not bubbling, to every object that was under the pointer (the
/// previous target and its ancestors) and no longer is, after a move, down or up, before
/// that call's own events. When swipes are enabled, a recognised swipe dispatches SWIPE
/// (value -1 or +1) after the up, on the down's target, or on the stage when that target
/// has left it. Every event carries the pointer's stage point.
class PointerInput {
  public:
    PointerInput(Stage& stage, Clock& clock);
    ~PointerInput();

    /// The pointer goes down at `stagePoint` (stage pixels). A point beyond the stage's
    /// margin is clamped to it; one that is not a finite number is dropped.
    void down(Point stagePoint);
    /// The pointer moves to `stagePoint`, pressed or not; limited as for `down`.
    void move(Point stagePoint);
    /// The pointer is released at `stagePoint`, clamped as for `down`; at the last position
    /// when it is not a finite number.
    void up(Point stagePoint);

    /// Gesture mode: recognise swipes (off at start).
    void setSwipeEnabled(bool on) { swipeEnabled_ = on; }
    bool swipeEnabled() const { return swipeEnabled_; }
    /// True between down and up.
    bool pressed() const { return pressed_; }
    /// Last known pointer position in stage pixels.
    Point position() const { return position_; }

  private:
    /// `point` limited to where a pointer can be on this stage; nothing when it is no place.
    std::optional<Point> onStage(Point point) const;
    void updateHover(const std::shared_ptr<DisplayObject>& target);
    void send(DisplayObject& target, const char* name, Value value = {}, bool bubbles = true);
    Stage& stage_;
    Clock& clock_;
    SwipeRecognizer swipe_;
    bool swipeEnabled_ = false;
    bool pressed_ = false;
    Point position_;
    std::weak_ptr<DisplayObject> downTarget_;
    std::vector<std::weak_ptr<DisplayObject>> hovered_;  // the last target and its ancestors
};

}  // namespace platform
