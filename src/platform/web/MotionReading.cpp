#include "platform/web/MotionReading.hpp"

#include "platform/input/ReadingLimits.hpp"

namespace platform {

namespace {

constexpr double STANDARD_GRAVITY = 9.80665;  // m/s² in one g, as SDL's sensors use

}  // namespace

std::optional<Acceleration> motionReading(double x, double y, double z) {
    if (x == 0 && y == 0 && z == 0)
        return std::nullopt;
    return limitTilt({x / STANDARD_GRAVITY, y / STANDARD_GRAVITY, z / STANDARD_GRAVITY});
}

}  // namespace platform
