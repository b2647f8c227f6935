#pragma once
// Follows the presses on the selection screen by the platform's swipe rule, so that a
// button can tell whether the release it sees ends a swipe.

#include <optional>
#include <vector>

#include "platform/Handle.hpp"
#include "platform/input/SwipeRecognizer.hpp"

namespace platform {
class DisplayObject;
class Event;
class Stage;
}  // namespace platform

namespace tantrum {

/// Tracks every pointer down and move that reaches the objects it watches with a swipe
/// recogniser of its own, fed exactly as the platform feeds its one, and answers, before
/// the platform decides, whether a release would be taken as a swipe.
class SwipeWatch {
  public:
    /// Follows the pointer downs, moves and ups that are dispatched on `on` or bubble to
    /// it, for as long as this watch lives. An up ends the press it follows (after the
    /// buttons below `on` have asked about it).
    void watch(platform::DisplayObject& on);
    /// True when the pointer release `up` (being dispatched now) ends a swipe that the
    /// platform will report, swipe recognition being on.
    bool endsSwipe(const platform::Event& up) const;

  private:
    void onDown(platform::Event& e);
    void onMove(platform::Event& e);
    void onUp(platform::Event& e);
    /// The stage of the object whose listeners run, or nullptr.
    static platform::Stage* stageOf(const platform::Event& e);

    std::optional<platform::SwipeRecognizer> recognizer_;
    std::vector<platform::Handle> listeners_;
};

}  // namespace tantrum
