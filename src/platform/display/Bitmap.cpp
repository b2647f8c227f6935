#include "platform/display/Bitmap.hpp"

namespace platform {

Bitmap::Bitmap(std::shared_ptr<BitmapData> data, bool smoothing, bool pixelSnapping)
    : data_(std::move(data)), smoothing_(smoothing), pixelSnapping_(pixelSnapping) {}

Rect Bitmap::contentBounds() const {
    if (!data_ || data_->released())
        return {};
    return {0, 0, static_cast<double>(data_->width()), static_cast<double>(data_->height())};
}

}  // namespace platform
