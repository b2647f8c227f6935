/*
 * Translates a frame's record in design pixels into a rectangle on the scaled sheet and copies
 * those pixels out. cut() and drawInto() both rely on scaledRect(), which yields nothing for an
 * unknown name or an absent sheet. They store the rectangle as current only after the copy, so a
 * miss leaves the previous one in place.
 */
#include "action/view/components/tools/AtlasSheet.hpp"

#include <algorithm>
#include <cmath>

namespace tantrum {

namespace {

/// Fully transparent white, the colour new canvases start with.
constexpr std::uint32_t CLEAR = 0x00FFFFFF;

double scaledLength(int designPixels, double scale) {
    // At scale 0.5 a length of 5 becomes 2, and a length of 1 stays 1 where truncation alone would
    // give 0 and an empty canvas side.
    return std::max(1.0, std::trunc(designPixels * scale));
}

}  // namespace

AtlasSheet::AtlasSheet(std::shared_ptr<platform::BitmapData> sheet, Atlas atlas, double scale)
    : AtlasSheet(std::move(sheet), std::make_shared<const Atlas>(std::move(atlas)), scale) {}

// A null atlas is replaced by an empty one, because scaledRect() and atlas() dereference the
// pointer without a check.
AtlasSheet::AtlasSheet(std::shared_ptr<platform::BitmapData> sheet,
                       std::shared_ptr<const Atlas> atlas, double scale)
    : sheet_(std::move(sheet)),
      atlas_(atlas ? std::move(atlas) : std::make_shared<const Atlas>()),
      scale_(scale) {}

std::optional<platform::Rect> AtlasSheet::scaledRect(std::string_view name) const {
    const AtlasFrame* frame = findFrame(*atlas_, name);
    if (!frame || !sheet_)
        return std::nullopt;
    return platform::Rect{std::trunc(frame->x * scale_), std::trunc(frame->y * scale_),
                          scaledLength(frame->w, scale_), scaledLength(frame->h, scale_)};
}

std::shared_ptr<platform::BitmapData> AtlasSheet::cut(std::string_view name) {
    const auto rect = scaledRect(name);
    if (!rect)
        return nullptr;
    auto canvas = std::make_shared<platform::BitmapData>(static_cast<int>(rect->w),
                                                         static_cast<int>(rect->h), CLEAR);
    canvas->copyPixels(*sheet_, *rect, {0, 0});
    currentRect_ = *rect;
    return canvas;
}

bool AtlasSheet::drawInto(std::string_view name, platform::BitmapData& canvas) {
    const auto rect = scaledRect(name);
    if (!rect)
        return false;
    canvas.copyPixels(*sheet_, *rect, {0, 0});
    currentRect_ = *rect;
    return true;
}

}  // namespace tantrum
