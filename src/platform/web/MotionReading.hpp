#pragma once
// A browser's device-motion reading turned into the accelerometer's units.

#include <optional>

#include "platform/input/Accelerometer.hpp"

namespace platform {

/// The largest reading passed on, in g on each axis; a shaken phone reads more.
inline constexpr double MAX_MOTION_G = 4.0;

/// The reading for a device-motion event's accelerationIncludingGravity (m/s², the
/// device's axes: x to the right, y to the top, z out of the screen; about +9.8 on y for a
/// phone held upright at rest): the same axes in g, as the desktop reads its sensor, each
/// clamped to +-MAX_MOTION_G. Nothing when an axis is missing or not finite (browsers
/// without a sensor send null).
std::optional<Acceleration> motionReading(double x, double y, double z);

}  // namespace platform
