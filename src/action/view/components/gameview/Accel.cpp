#include "action/view/components/gameview/Accel.hpp"

#include "platform/input/Accelerometer.hpp"

namespace tantrum {

Accel::Accel(platform::Accelerometer& accelerometer, double scale) : scale_(scale) {
    if (!accelerometer.isSupported())
        return;
    readings_ =
        accelerometer.addListener(platform::ev::ACCELEROMETER_UPDATE, [this](platform::Event& e) {
            const platform::Record reading = platform::asRecord(e.value());
            accX_ = platform::numberField(reading, "x") * G_FACTOR * scale_;
            accY_ = platform::numberField(reading, "y") * G_FACTOR * scale_;
        });
}

}  // namespace tantrum
