#pragma once
// A named event with one value, dispatched on an event dispatcher and, on display
// objects, bubbling up through the parents to the stage.

#include <string>
#include <utility>

#include "platform/Value.hpp"
#include "platform/display/Geometry.hpp"

namespace platform {

class DisplayObject;

/// Names of the events the platform itself dispatches.
namespace ev {
inline constexpr const char* ADDED_TO_STAGE =
    "addedToStage";  ///< not bubbling; each object of a subtree that reaches the stage
inline constexpr const char* REMOVED_FROM_STAGE =
    "removedFromStage";  ///< not bubbling; each object of a subtree that leaves the stage
inline constexpr const char* POINTER_DOWN = "pointerDown";  ///< bubbling; stagePoint set
inline constexpr const char* POINTER_UP = "pointerUp";      ///< bubbling; stagePoint set
inline constexpr const char* POINTER_MOVE = "pointerMove";  ///< bubbling; stagePoint set
inline constexpr const char* CLICK =
    "click";  ///< bubbling; on the nearest object holding both the down and the up targets
inline constexpr const char* POINTER_OUT =
    "pointerOut";  ///< not bubbling; the pointer left this object and its children
inline constexpr const char* SWIPE = "swipe";  ///< bubbling; value -1 (towards the left) or +1
inline constexpr const char* KEY_DOWN =
    "keyDown";  ///< on Application; value = key name ("back", "left", "a", ...)
inline constexpr const char* ACTIVATE = "activate";      ///< on Application
inline constexpr const char* DEACTIVATE = "deactivate";  ///< on Application
inline constexpr const char* EXITING = "exiting";  ///< on Application; cancellable exit request
inline constexpr const char* ACCELEROMETER_UPDATE =
    "accelerometerUpdate";  ///< on Accelerometer; value {x, y, z} in g
}  // namespace ev

/// The device back key's name in KEY_DOWN events.
inline constexpr const char* KEY_BACK = "back";

/// One event: a name, a value, its flow flags and, for pointer events, the stage point.
class Event {
  public:
    /// A new event; `bubbles` says whether it climbs to the parents after its target.
    explicit Event(std::string name, Value value = {}, bool bubbles = true, bool cancelable = false)
        : name_(std::move(name)),
          value_(std::move(value)),
          bubbles_(bubbles),
          cancelable_(cancelable) {}

    const std::string& name() const { return name_; }
    const Value& value() const { return value_; }
    bool bubbles() const { return bubbles_; }
    bool cancelable() const { return cancelable_; }

    /// The object the event was dispatched on (nullptr for non-display dispatchers).
    DisplayObject* target() const { return target_; }
    /// The object whose listeners run now (nullptr for non-display dispatchers).
    DisplayObject* currentTarget() const { return currentTarget_; }

    /// No listener of a later object in the bubbling path runs; the current object's still do.
    void stopPropagation() { stopped_ = true; }
    bool isPropagationStopped() const { return stopped_; }
    /// Suppresses the default action (keys: the system's handling; exit request: the exit).
    void preventDefault() {
        if (cancelable_)
            prevented_ = true;
    }
    bool isDefaultPrevented() const { return prevented_; }

    /// Pointer position in stage pixels (pointer and swipe events only).
    Point stagePoint;
    /// Set on a pointer release that ends a swipe (swipe recognition on): a SWIPE follows
    /// it, and no CLICK.
    bool endsSwipe = false;

    /// Set by the dispatcher; not for game code.
    void setTargets(DisplayObject* target, DisplayObject* current) {
        target_ = target;
        currentTarget_ = current;
    }

  private:
    std::string name_;
    Value value_;
    bool bubbles_;
    bool cancelable_;
    bool stopped_ = false;
    bool prevented_ = false;
    DisplayObject* target_ = nullptr;
    DisplayObject* currentTarget_ = nullptr;
};

}  // namespace platform
