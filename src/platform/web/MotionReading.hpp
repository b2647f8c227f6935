#pragma once
// A browser's device-motion reading turned into the accelerometer's units.

#include <optional>

#include "platform/input/Accelerometer.hpp"

namespace platform {

/// The reading for a device-motion event's accelerationIncludingGravity (m/s², the
/// device's axes: x to the right, y to the top, z out of the screen; about +9.8 on y for a
/// phone held upright at rest): the same axes in g, as the desktop reads its sensor, held
/// to the readings a device can give (limitTilt: each axis within +-MAX_TILT_G). Nothing
/// when an axis is not finite, or when all three are exactly 0: a browser without a sensor
/// sends null, which reaches the program as 0 (emscripten leaves its field mask unset, so
/// that is all there is to go by), and a device at rest always feels gravity.
std::optional<Acceleration> motionReading(double x, double y, double z);

}  // namespace platform
