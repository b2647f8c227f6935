#include "prisoners/SheetBuilder.hpp"

#include <cstring>

#include "prisoners/FramePainter.hpp"
#include "prisoners/ShelfPacker.hpp"

namespace assetgen::prisoners {

namespace {

bool samePixels(const Surface& a, const Surface& b) {
    if (a.width() != b.width() || a.height() != b.height())
        return false;
    cairo_surface_t* sa = a.surface();
    cairo_surface_t* sb = b.surface();
    const int stride = cairo_image_surface_get_stride(sa);
    return stride == cairo_image_surface_get_stride(sb) &&
           std::memcmp(cairo_image_surface_get_data(sa), cairo_image_surface_get_data(sb),
                       static_cast<size_t>(stride) * a.height()) == 0;
}

}  // namespace

SheetBuilder::SheetBuilder(const PrisonerStyle& style, const SheetScale& scale)
    : style_(style), scale_(scale) {}

GeneratedBitmap SheetBuilder::build(const std::vector<FrameSpec>& frames) const {
    const FramePainter painter(style_, scale_);
    std::vector<Surface> pictures;
    std::vector<size_t> pictureOf;
    for (const FrameSpec& f : frames) {
        Surface s = painter.paint(f.part, f.look);
        size_t i = 0;
        while (i < pictures.size() && !samePixels(pictures[i], s))
            ++i;
        if (i == pictures.size())
            pictures.push_back(std::move(s));
        pictureOf.push_back(i);
    }

    std::vector<PackBox> boxes;
    for (const Surface& s : pictures)
        boxes.push_back({s.width(), s.height()});
    const PackedSheet size = ShelfPacker(FRAME_GAP, SHEET_MARGIN, MAX_SHEET_SIDE).pack(boxes);

    GeneratedBitmap sheet{Surface(size.w, size.h), tantrum::Atlas{}};
    for (size_t i = 0; i < pictures.size(); ++i)
        sheet.surface.paint(pictures[i], boxes[i].x, boxes[i].y);
    for (size_t f = 0; f < frames.size(); ++f) {
        const PackBox& b = boxes[pictureOf[f]];
        sheet.atlas->push_back({frames[f].name, b.x, b.y, b.w, b.h});
    }
    return sheet;
}

}  // namespace assetgen::prisoners
