/*
 * Turns accelerometer readings into scaled accelerations and passes the raw values on to an
 * optional callback.
 */
#include "action/view/components/gameview/Accel.hpp"

#include <utility>

#include "platform/input/Accelerometer.hpp"

namespace tantrum {

Accel::Accel(platform::Accelerometer& accelerometer, double scale, Reading onReading)
    : scale_(scale), onReading_(std::move(onReading)) {
    // Without a sensor nothing is subscribed, so accX stays 0 and accY stays 9.8.
    if (!accelerometer.isSupported())
        return;
    readings_ =
        accelerometer.addListener(platform::ev::ACCELEROMETER_UPDATE, [this](platform::Event& e) {
            const platform::Record reading = platform::asRecord(e.value());
            const double x = platform::numberField(reading, "x");
            const double y = platform::numberField(reading, "y");
            // With scale 2, a reading of x = 0.5 gives 0.5 x 20 x 2 = 20.
            accX_ = x * G_FACTOR * scale_;
            accY_ = y * G_FACTOR * scale_;
            if (onReading_)
                onReading_(x, y);
        });
}

}  // namespace tantrum
