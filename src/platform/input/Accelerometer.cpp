/*
 * Keeps the newest reading, then dispatches it, so listeners find last() already updated.
 */
#include "platform/input/Accelerometer.hpp"

namespace platform {

void Accelerometer::push(const Acceleration& a) {
    last_ = a;
    dispatch(ev::ACCELEROMETER_UPDATE, Record{{"x", a.x}, {"y", a.y}, {"z", a.z}});
}

}  // namespace platform
