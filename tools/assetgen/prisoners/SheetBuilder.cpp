/*
 * Paints the frames in list order and compares each picture with those kept so far. A new picture
 * is handed to the packer, a repeated one becomes an alias of the first frame that showed it. Once
 * the layout is known, the kept pictures are copied to their places.
 */
#include "prisoners/SheetBuilder.hpp"

#include <cstring>

#include "common/SheetPacker.hpp"
#include "prisoners/FramePainter.hpp"

namespace assetgen::prisoners {

namespace {

bool samePixels(const Surface& a, const Surface& b) {
    if (a.width() != b.width() || a.height() != b.height())
        return false;
    cairo_surface_t* sa = a.surface();
    cairo_surface_t* sb = b.surface();
    const int stride = cairo_image_surface_get_stride(sa);
    // Strides must match before the raw bytes are compared, because the comparison runs over whole
    // rows.
    return stride == cairo_image_surface_get_stride(sb) &&
           std::memcmp(cairo_image_surface_get_data(sa), cairo_image_surface_get_data(sb),
                       static_cast<size_t>(stride) * a.height()) == 0;
}

}  // namespace

// Keeps a reference to the style, which must outlive the builder, but copies the scale.
SheetBuilder::SheetBuilder(const PrisonerStyle& style, const SheetScale& scale)
    : style_(style), scale_(scale) {}

GeneratedBitmap SheetBuilder::build(const std::vector<FrameSpec>& frames) const {
    // Each picture is packed once, under the first frame that shows it; later frames with
    // the same pixels share its rectangle.
    const FramePainter painter(style_, scale_);
    SheetPacker packer(FRAME_GAP, SHEET_MARGIN);
    std::vector<Surface> pictures;
    std::vector<std::size_t> firstFrameOf;
    for (std::size_t f = 0; f < frames.size(); ++f) {
        Surface s = painter.paint(frames[f].part, frames[f].look);
        std::size_t i = 0;
        while (i < pictures.size() && !samePixels(pictures[i], s))
            ++i;
        if (i == pictures.size()) {
            packer.add(frames[f].name, s.width(), s.height());
            pictures.push_back(std::move(s));
            firstFrameOf.push_back(f);
        } else {
            packer.alias(frames[f].name, frames[firstFrameOf[i]].name);
        }
    }

    SheetLayout layout = packer.smallest(MAX_SHEET_SIDE);
    Surface sheet(layout.width, layout.height);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        // Relies on atlas entries following the order of the add and alias calls: if frame 2
        // repeats frame 0 among four frames, firstFrameOf is 0, 1, 3.
        const tantrum::AtlasFrame& at = layout.atlas[firstFrameOf[i]];
        sheet.paint(pictures[i], at.x, at.y);
    }
    return {std::move(sheet), std::move(layout.atlas)};
}

}  // namespace assetgen::prisoners
