/*
 * Keeps a held flag for each of two directions and subtracts them, so opposite keys cancel and
 * releasing one brings back the other's tilt.
 */
#include "platform/app/KeyTilt.hpp"

namespace platform {

Acceleration KeyTilt::set(int direction, bool held) {
    (direction < 0 ? left_ : right_) = held;
    return reading();
}

Acceleration KeyTilt::reading() const {
    double x = (right_ ? TILT_G : 0.0) - (left_ ? TILT_G : 0.0);
    return {x, 0, 0};
}

}  // namespace platform
