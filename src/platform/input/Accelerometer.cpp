/*
 * Each reading is limited, stored, then dispatched, so a listener that calls last() already sees
 * the new one.
 */
#include "platform/input/Accelerometer.hpp"

#include "platform/input/ReadingLimits.hpp"

namespace platform {

void Accelerometer::push(const Acceleration& reading) {
    const std::optional<Acceleration> a = limitTilt(reading);
    if (!a)
        return;
    last_ = *a;
    dispatch(ev::ACCELEROMETER_UPDATE, Record{{"x", a->x}, {"y", a->y}, {"z", a->z}});
}

}  // namespace platform
