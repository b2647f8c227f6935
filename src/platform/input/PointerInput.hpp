#pragma once
// Turns pointer positions in stage pixels into display-tree events.

#include <memory>

#include "platform/display/Geometry.hpp"
#include "platform/input/SwipeRecognizer.hpp"

namespace platform {

class Clock;
class DisplayObject;
class Stage;

/// One pointer (mouse or first finger). down/up/move hit-test the stage and dispatch
/// POINTER_DOWN / POINTER_UP / POINTER_MOVE on the target (bubbling to the stage).
/// CLICK follows an up when the down and the up have the same target. POINTER_OUT goes,
/// not bubbling, to every object that was under the pointer (the previous target and its
/// ancestors) and no longer is, after a move, down or up. When swipes are enabled, a
/// recognised swipe dispatches SWIPE (value -1 or +1) on the down's target after the up.
class PointerInput {
  public:
    PointerInput(Stage& stage, Clock& clock);
    ~PointerInput();

    void down(Point stagePoint);
    void move(Point stagePoint);
    void up(Point stagePoint);

    /// Gesture mode: recognise swipes (off at start).
    void setSwipeEnabled(bool on) { swipeEnabled_ = on; }
    bool swipeEnabled() const { return swipeEnabled_; }
    /// True between down and up.
    bool pressed() const { return pressed_; }
    /// Last known pointer position in stage pixels.
    Point position() const { return position_; }

  private:
    void updateHover(const std::shared_ptr<DisplayObject>& target);
    Stage& stage_;
    Clock& clock_;
    SwipeRecognizer swipe_;
    bool swipeEnabled_ = false;
    bool pressed_ = false;
    Point position_;
    std::weak_ptr<DisplayObject> downTarget_;
    std::weak_ptr<DisplayObject> hoverTarget_;
};

}  // namespace platform
