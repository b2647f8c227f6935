#include "prisoners/Shackle.hpp"

namespace assetgen::prisoners {

namespace {

constexpr Colour IRON = Colour::hex(0x5c636d);
constexpr Colour IRON_LIGHT = Colour::hex(0xa7b0ba);
/// The wrist cuff sits this far below the top hinge of a lower arm, the ankle cuff this
/// far above the bottom hinge of a shin.
constexpr double WRIST_CUFF = 0.12;
constexpr double ANKLE_CUFF = 0.12;
constexpr double CUFF_HALF_HEIGHT = 0.075;
constexpr double CUFF_OVERHANG = 0.075;

}  // namespace

void paintShackle(Pen& pen, Kind kind, const LimbShape& s) {
    double y;
    if (kind == Kind::ArmBottom)
        y = s.top.y + WRIST_CUFF;
    else if (kind == Kind::LegBottom)
        y = s.bottom.y - ANKLE_CUFF;
    else
        return;
    const double x = s.xAt(y);
    const double w = s.halfWidthAt(y) + CUFF_OVERHANG;
    pen.fill(
        [=](cairo_t* cr) {
            roundedRectPath(cr, {x, y}, w, CUFF_HALF_HEIGHT, 0.035);
        },
        IRON, 0.05);
    pen.stroke(
        [=](cairo_t* cr) {
            cairo_move_to(cr, x - w + 0.05, y - 0.035);
            cairo_line_to(cr, x + w - 0.08, y - 0.035);
        },
        IRON_LIGHT, 0.022);
    for (double dx : {-w + 0.055, w - 0.055})
        pen.flat([=](cairo_t* cr) { circlePath(cr, {x + dx, y + 0.01}, 0.022); }, IRON_LIGHT);
}

}  // namespace assetgen::prisoners
