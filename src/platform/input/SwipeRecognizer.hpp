#pragma once
// Recognises a quick horizontal swipe from the pointer's down, moves and up.

#include <optional>

#include "platform/display/Geometry.hpp"

namespace platform {

/// A swipe is a press released within MAX_MS whose horizontal travel is at least
/// MIN_TRAVEL_SHARE of the stage width, at least MIN_SPEED pixels per millisecond on
/// average, and at least twice its vertical travel (the farthest it strayed up or down
/// from the press on the way).
class SwipeRecognizer {
  public:
    static constexpr double MIN_TRAVEL_SHARE = 0.08;
    static constexpr double MIN_SPEED = 0.3;
    static constexpr double MAX_MS = 600;

    explicit SwipeRecognizer(double stageWidth) : stageWidth_(stageWidth) {}

    /// Starts a gesture at `p` (stage pixels) at `timeMs`.
    void down(Point p, double timeMs);
    /// Follows the pointer while pressed.
    void move(Point p, double timeMs);
    /// Ends the gesture; returns -1 (towards the left) or +1 (towards the right) for a swipe.
    std::optional<int> up(Point p, double timeMs);

  private:
    double stageWidth_;
    bool tracking_ = false;
    Point start_;
    double startMs_ = 0;
    double vertical_ = 0;
};

}  // namespace platform
