/*
 * Judges a press by its start, its end and the farthest vertical stray between them. On a stage
 * 1000 pixels wide, 120 pixels in 300 ms passes: 80 are needed, the speed is 0.4, and the stray
 * may reach 60.
 */
#include "platform/input/SwipeRecognizer.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
constexpr double MIN_DURATION_MS = 1;  // a press and release in the same instant counts as 1 ms
constexpr double MIN_HORIZONTAL_RATIO = 2;
}  // namespace

void SwipeRecognizer::down(Point p, double timeMs) {
    tracking_ = true;
    start_ = p;
    startMs_ = timeMs;
    vertical_ = 0;
}

void SwipeRecognizer::move(Point p, double) {
    // Keeps the maximum, so straying down and coming back still counts against the swipe.
    if (tracking_)
        vertical_ = std::max(vertical_, std::abs(p.y - start_.y));
}

std::optional<int> SwipeRecognizer::up(Point p, double timeMs) {
    if (!tracking_)
        return std::nullopt;
    tracking_ = false;
    double ms = timeMs - startMs_;
    double dx = p.x - start_.x, travel = std::abs(dx);
    // The release point may lie farther off than any reported move.
    double vertical = std::max(vertical_, std::abs(p.y - start_.y));
    bool quick = ms <= MAX_MS;
    bool far = travel >= MIN_TRAVEL_SHARE * stageWidth_;
    bool fast = travel / std::max(ms, MIN_DURATION_MS) >= MIN_SPEED;
    bool horizontal = travel >= MIN_HORIZONTAL_RATIO * vertical;
    if (!(quick && far && fast && horizontal))
        return std::nullopt;
    return dx < 0 ? -1 : 1;
}

}  // namespace platform
