#include "prisoners/PartCanvas.hpp"

#include <algorithm>
#include <cmath>

namespace assetgen::prisoners {

namespace {
/// The torso picture reaches this far below its centre without a skirt, and this far
/// past a skirt's hem.
constexpr double TORSO_BOTTOM = 1.34;
constexpr double HEM_MARGIN = 0.14;
/// Head pictures reach this far above and below the head's centre, further for long hair.
constexpr double HEAD_HALF_HEIGHT = 1.34;
constexpr double HAIR_MARGIN = 0.1;

int evenPixels(double units, double unit) {
    return 2 * static_cast<int>(std::ceil(units * unit));
}
}  // namespace

Point canvasHalfUnits(Kind kind, const PrisonerStyle& style) {
    switch (kind) {
        case Kind::Head:
            return {1.25, std::max(HEAD_HALF_HEIGHT, style.hairLength + HAIR_MARGIN)};
        case Kind::Body:
            return {1.1, std::max(TORSO_BOTTOM, style.skirtLength + HEM_MARGIN)};
        case Kind::ArmTop:
            return {0.4, 0.76};
        case Kind::ArmBottom:
            return {0.42, 1.0};
        case Kind::Hand:
            return {0.43, 0.5};
        case Kind::LegTop:
            return {0.46, 0.94};
        case Kind::LegBottom:
            return {0.42, 1.02};
        case Kind::Foot:
            return {0.34, 0.6};
    }
    return {};
}

CanvasSize canvasOf(Part part, const PrisonerStyle& style, const SheetScale& scale) {
    const Kind kind = kindOf(part);
    const Point half = canvasHalfUnits(kind, style);
    CanvasSize c;
    c.w = evenPixels(half.x, scale.unit);
    c.h = evenPixels(half.y, scale.unit);
    c.origin = {c.w / 2.0, c.h / 2.0};
    if (kind == Kind::Body) {
        // The game draws this picture 3 px low; drawing the body 3 px high on a canvas
        // that much taller puts it back on its box.
        c.h += 2 * TORSO_DROP_PX;
        c.origin = {c.w / 2.0, c.h / 2.0 - TORSO_DROP_PX};
    }
    return c;
}

}  // namespace assetgen::prisoners
