#pragma once
// Sideways tilt from the arrow keys, for desktops without an accelerometer.

#include "platform/input/Accelerometer.hpp"

namespace platform {

/// Left held reads -0.25 g sideways, Right held +0.25 g, both or neither 0.
class KeyTilt {
  public:
    static constexpr double TILT_G = 0.25;

    /// Records that the Left (`direction` -1) or Right (+1) key went down or up; returns
    /// the reading that follows.
    Acceleration set(int direction, bool held);
    /// The reading for the keys held now.
    Acceleration reading() const;

  private:
    bool left_ = false;
    bool right_ = false;
};

}  // namespace platform
