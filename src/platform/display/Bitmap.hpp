#pragma once
// A display object showing one bitmap data, or one rectangle of it, at its origin.

#include <memory>
#include <optional>

#include "platform/display/BitmapData.hpp"
#include "platform/display/DisplayObject.hpp"

namespace platform {

/// Shows `data` with its top-left corner at the origin, or only a rectangle of it (the
/// source rectangle) with that rectangle's top-left corner at the origin, so that frames of
/// a shared sheet are shown without copying them. Several bitmaps may share one data. `smoothing`
/// asks for bilinear sampling when drawn scaled or rotated; `pixelSnapping` rounds the position to
/// whole pixels when drawn unscaled and unrotated.
class Bitmap : public DisplayObject {
  public:
    explicit Bitmap(std::shared_ptr<BitmapData> data = nullptr, bool smoothing = false,
                    bool pixelSnapping = true);

    const std::shared_ptr<BitmapData>& data() const { return data_; }
    void setData(std::shared_ptr<BitmapData> d);
    bool smoothing() const { return smoothing_; }
    void setSmoothing(bool v);
    bool pixelSnapping() const { return pixelSnapping_; }
    void setPixelSnapping(bool v);
    /// The rectangle of the data shown (whole pixels), or nothing for the whole data.
    const std::optional<Rect>& sourceRect() const { return sourceRect_; }
    /// Shows only `rect` of the data, cut to whole pixels and to the data's bounds when
    /// drawn; nothing shows the whole data again.
    void setSourceRect(std::optional<Rect> rect);
    /// The part of the data shown, in its pixels: the source rectangle cut to the data's
    /// bounds, or the whole data; empty without data or once the data is released.
    Rect shownRect() const;

    /// (0, 0, shown width, shown height); empty without data or once the data is released.
    Rect contentBounds() const override;

    /// Whether the pixels shown changed (another data, or its version moved) since the last
    /// call; for the stage's change tracking.
    bool takeDataChange();

  private:
    std::shared_ptr<BitmapData> data_;
    bool smoothing_;
    bool pixelSnapping_;
    std::optional<Rect> sourceRect_;
    std::uint64_t shownId_ = 0, shownVersion_ = 0;  // the data as of the last takeDataChange
};

}  // namespace platform
