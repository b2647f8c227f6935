/*
 * Holds what a bitmap shows and works out which pixels of its data that is. The source rectangle
 * is stored as given and cut on each shownRect call, so it adapts when the data is swapped for one
 * of another size. Setters invalidate only on a real change; edits to the shared pixels bypass
 * them and are found by comparing id and version.
 */
#include "platform/display/Bitmap.hpp"

#include <algorithm>
#include <cmath>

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
    // Ids start at 1, so 0 stands for no data.
    const std::uint64_t id = data_ ? data_->id() : 0, version = data_ ? data_->version() : 0;
    const bool changed = id != shownId_ || version != shownVersion_;
    shownId_ = id, shownVersion_ = version;
    return changed;
}

void Bitmap::setSourceRect(std::optional<Rect> rect) {
    const auto same = [](const Rect& a, const Rect& b) {
        return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
    };
    if (rect.has_value() == sourceRect_.has_value() && (!rect || same(*rect, *sourceRect_)))
        return;
    sourceRect_ = rect;
    invalidate();
}

Rect Bitmap::shownRect() const {
    if (!data_ || data_->released())
        return {};
    const double w = data_->width(), h = data_->height();
    if (!sourceRect_)
        return {0, 0, w, h};
    const Rect& r = *sourceRect_;
    // Infinities of opposite sign would add up to NaN, which clamp lets through.
    if (!std::isfinite(r.x) || !std::isfinite(r.y) || !std::isfinite(r.w) || !std::isfinite(r.h))
        return {};
    const double l = std::clamp(std::trunc(r.x), 0.0, w), t = std::clamp(std::trunc(r.y), 0.0, h);
    // On data 100 wide, x -10.5 and w 30.9 give l 0 and right 20. The lower limit l turns a
    // negative width into an empty one.
    const double right = std::clamp(std::trunc(r.x) + std::trunc(r.w), l, w);
    const double bottom = std::clamp(std::trunc(r.y) + std::trunc(r.h), t, h);
    return {l, t, right - l, bottom - t};
}

Rect Bitmap::contentBounds() const {
    const Rect shown = shownRect();
    return {0, 0, shown.w, shown.h};
}

}  // namespace platform
