#pragma once
// The device tilt as the dungeon's sideways gravity.

#include <functional>

#include "platform/Handle.hpp"

namespace platform {
class Accelerometer;
}

namespace tantrum {

/// Follows the accelerometer for its whole life when the device has one: each reading of
/// x, y in g becomes accX = x x 20 x scale and accY = y x 20 x scale. The dungeon and the
/// preview tables both tilt through it.
class Accel {
  public:
    /// Readings in g become m/s^2 at this factor, before the screen's scale.
    static constexpr double G_FACTOR = 20;
    static constexpr double START_ACC_Y = 9.8;

    /// Called after each reading has been taken, with the raw x and y in g.
    using Reading = std::function<void(double x, double y)>;

    /// `scale` is the screen's physics scale (2 x the screen ratio); `onReading`, when
    /// given, hears every reading after accX and accY are set.
    Accel(platform::Accelerometer& accelerometer, double scale, Reading onReading = {});

    /// The scale readings are multiplied by.
    double scale() const { return scale_; }
    /// The last values (0 and 9.8 before the first reading).
    double accX() const { return accX_; }
    double accY() const { return accY_; }

  private:
    double scale_;
    double accX_ = 0;
    double accY_ = START_ACC_Y;
    Reading onReading_;
    platform::Handle readings_;
};

}  // namespace tantrum
