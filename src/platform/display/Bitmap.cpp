/*
 * Holds a shared picture with its drawing options and invalidates the object only when a setter
 * really changes something. Edits made to the picture itself bypass the setters, so they are found
 * by comparing its id and version.
 */
#include "platform/display/Bitmap.hpp"

namespace platform {

Bitmap::Bitmap(std::shared_ptr<BitmapData> data, bool smoothing, bool pixelSnapping)
    : data_(std::move(data)), smoothing_(smoothing), pixelSnapping_(pixelSnapping) {}

void Bitmap::setData(std::shared_ptr<BitmapData> d) {
    if (d == data_)
        return;
    data_ = std::move(d);
    invalidate();
}

void Bitmap::setSmoothing(bool v) {
    if (v != smoothing_)
        smoothing_ = v, invalidate();
}

void Bitmap::setPixelSnapping(bool v) {
    if (v != pixelSnapping_)
        pixelSnapping_ = v, invalidate();
}

bool Bitmap::takeDataChange() {
    const std::uint64_t id = data_ ? data_->id() : 0, version = data_ ? data_->version() : 0;
    // Both are compared, since another picture may have the same version; an id of 0 stands for no
    // data.
    const bool changed = id != shownId_ || version != shownVersion_;
    shownId_ = id, shownVersion_ = version;
    return changed;
}

Rect Bitmap::contentBounds() const {
    if (!data_ || data_->released())
        return {};
    return {0, 0, static_cast<double>(data_->width()), static_cast<double>(data_->height())};
}

}  // namespace platform
