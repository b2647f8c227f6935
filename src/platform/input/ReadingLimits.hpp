#pragma once
// The ranges that pointer positions and tilt readings can really take. Readings enter the
// game through PointerInput and Accelerometer; what lies beyond these ranges (a faulty
// driver, a damaged script, a browser's NaN) is dropped or clamped there, so every screen
// behaves as for the nearest real reading and no geometry sees an impossible number.

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/display/Geometry.hpp"
#include "platform/input/Accelerometer.hpp"

namespace platform {

/// How far past each stage edge a pointer may be, in stage sizes: a grabbed mouse dragged
/// across a large screen stays within it.
constexpr double POINTER_MARGIN_STAGES = 1.0;
/// The largest tilt reading in g on any axis; a phone shaken hard stays within it.
constexpr double MAX_TILT_G = 4.0;

/// `p` clamped to the stage of `width` x `height` widened by the margin; nothing when a
/// coordinate is not a finite number.
inline std::optional<Point> limitPointer(Point p, int width, int height) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y))
        return std::nullopt;
    const double mx = width * POINTER_MARGIN_STAGES, my = height * POINTER_MARGIN_STAGES;
    return Point{std::clamp(p.x, -mx, width + mx), std::clamp(p.y, -my, height + my)};
}

/// `a` with each axis clamped to +-MAX_TILT_G; nothing when an axis is not a finite number.
inline std::optional<Acceleration> limitTilt(const Acceleration& a) {
    if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(a.z))
        return std::nullopt;
    auto clampG = [](double g) { return std::clamp(g, -MAX_TILT_G, MAX_TILT_G); };
    return Acceleration{clampG(a.x), clampG(a.y), clampG(a.z)};
}

}  // namespace platform
