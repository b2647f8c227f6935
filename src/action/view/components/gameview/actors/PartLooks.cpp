/*
 * Holds up to two canvases for one part and points a bitmap at the wanted one. show() cuts a
 * canvas only when that kind has none yet or its name has changed. After release() nothing is
 * shown, and show() returns without drawing.
 */
#include "action/view/components/gameview/actors/PartLooks.hpp"

#include <utility>

namespace tantrum {

namespace {

/// Fully transparent, what a cleared canvas holds.
constexpr std::uint32_t CLEAR = 0x00000000;

}  // namespace

PartLooks::PartLooks(std::shared_ptr<platform::BitmapData> first, std::string name)
    : current_{std::move(name), first}, shown_(first) {
    if (first)
        width_ = first->width(), height_ = first->height();
}

std::shared_ptr<platform::BitmapData> PartLooks::cut(AtlasSheet& sheet,
                                                     const std::string& name) const {
    auto canvas = std::make_shared<platform::BitmapData>(width_, height_, CLEAR);
    sheet.drawInto(name, *canvas);
    return canvas;
}

void PartLooks::show(AtlasSheet& sheet, const std::string& name, bool skeleton,
                     platform::Bitmap& bitmap) {
    if (!shown_)
        return;
    Look& look = skeleton ? skeleton_ : current_;
    std::shared_ptr<platform::BitmapData> replaced;
    // Going from one damage level to the next replaces only the current look; the skeleton canvas
    // stays.
    if (!look.data || look.name != name) {
        replaced = std::exchange(look.data, cut(sheet, name));
        look.name = name;
    }
    shown_ = look.data;
    bitmap.setData(shown_);
    // Released only after the bitmap has its new canvas, so it is never left on a released one.
    if (replaced)
        replaced->release();
}

void PartLooks::release() {
    for (Look* look : {&current_, &skeleton_}) {
        if (look->data)
            look->data->release();
        look->data = nullptr;
    }
    shown_ = nullptr;
}

}  // namespace tantrum
