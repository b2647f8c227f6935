#pragma once
// Conversions of real-valued geometry to whole pixels and colour bytes that are defined for
// every input: NaN and the infinities included, so a bad number upstream can never make a
// conversion undefined.

#include <algorithm>
#include <cmath>

#include "platform/display/Geometry.hpp"

namespace platform {

/// The largest pixel coordinate the renderers work with; far beyond any stage.
constexpr double MAX_PIXEL_COORDINATE = 1e9;

/// `v` truncated to an int, saturating at +-MAX_PIXEL_COORDINATE; NaN gives 0.
inline int saturatingInt(double v) {
    if (std::isnan(v))
        return 0;
    return static_cast<int>(std::clamp(v, -MAX_PIXEL_COORDINATE, MAX_PIXEL_COORDINATE));
}

/// `v` rounded to the nearest int (halves away from zero), saturating as above.
inline int nearestInt(double v) {
    return saturatingInt(std::round(v));
}

/// `unit` clamped to [0, 1]; NaN gives 0.
inline double unitInterval(double unit) {
    return std::isnan(unit) ? 0.0 : std::clamp(unit, 0.0, 1.0);
}

/// Whether every entry of `m` is a finite number (a drawable transform).
inline bool isFinite(const Matrix& m) {
    return std::isfinite(m.a) && std::isfinite(m.b) && std::isfinite(m.c) && std::isfinite(m.d) &&
           std::isfinite(m.tx) && std::isfinite(m.ty);
}

}  // namespace platform
