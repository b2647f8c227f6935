#include "platform/web/MotionReading.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr double STANDARD_GRAVITY = 9.80665;  // m/s² in one g, as SDL's sensors use

double toG(double metresPerSecond2) {
    return std::clamp(metresPerSecond2 / STANDARD_GRAVITY, -MAX_MOTION_G, MAX_MOTION_G);
}

}  // namespace

std::optional<Acceleration> motionReading(double x, double y, double z) {
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z))
        return std::nullopt;
    return Acceleration{toG(x), toG(y), toG(z)};
}

}  // namespace platform
