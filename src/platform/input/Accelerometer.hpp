#pragma once
// Device tilt readings in units of g.

#include "platform/display/EventDispatcher.hpp"

namespace platform {

/// One reading, in g (x sideways, y along the screen's height, z through it).
struct Acceleration {
    double x = 0, y = 0, z = 0;
};

/// Dispatches ACCELEROMETER_UPDATE with {x, y, z} for each reading. The window runner
/// feeds it from the SDL sensor, or on a desktop from the arrow keys (Left held -0.25 g
/// sideways, Right held +0.25 g, released 0); the headless runner from `tilt` lines.
class Accelerometer : public EventDispatcher {
  public:
    /// Whether the device has an accelerometer (desktop arrow keys count as one).
    bool isSupported() const { return supported_; }
    void setSupported(bool v) { supported_ = v; }
    /// Stores and dispatches one reading, each axis clamped to +-MAX_TILT_G; a reading with
    /// an axis that is not a finite number is dropped.
    void push(const Acceleration& a);
    /// The last reading (zero before the first).
    const Acceleration& last() const { return last_; }

  private:
    bool supported_ = true;
    Acceleration last_;
};

}  // namespace platform
