/*
 * Paints one upper or lower limb in layers: skin, cloth bands, garment details, wounds, rim
 * shading and last the shackle. The clothing is first worked out as a list of bands, which then
 * serves three ends: painting the cloth, finding the widest outline for clipping and shading, and
 * telling the wound painter which points are covered. Heights are measured from the top or bottom
 * point of the limb's shape, and y grows downwards. The order of bands in the list matters, since
 * later ones paint over earlier ones.
 */
#include "prisoners/LimbPainter.hpp"

#include <algorithm>
#include <array>

#include "prisoners/Materials.hpp"
#include "prisoners/Shackle.hpp"
#include "prisoners/WoundPainter.hpp"
#include "prisoners/Wounds.hpp"

namespace assetgen::prisoners {

namespace {

// Stands for "past the end of the limb": a band from -FAR or to FAR is open on that side, which
// works as long as the picture stays within 5 units of the origin.
constexpr double FAR = 5;
/// A short sleeve starts this far below the elbow end of the upper arm.
constexpr double SHORT_SLEEVE = 0.2;
constexpr double HEART_SIZE = 0.075;
constexpr Colour SHEEN = Colour::hex(0xffffff, 0.28);

Path bandClip(double from, double to) {
    return [from, to](cairo_t* cr) { cairo_rectangle(cr, -FAR, from, 2 * FAR, to - from); };
}

}  // namespace

LimbPainter::LimbPainter(Pen& pen, const PrisonerStyle& style, const Look& look)
    : pen_(pen), style_(style), look_(look) {}

// Tights are done by recolouring the skin, not by a band, so they add no thickness and onCloth()
// does not count them as cloth.
Colour LimbPainter::skinOf(Kind kind) const {
    const bool leg = kind == Kind::LegTop || kind == Kind::LegBottom;
    if (leg && look_.dressed && style_.legwear == Legwear::Tights)
        return style_.colours.bottom;
    return style_.colours.skin;
}

// Returns the bands in painting order, and an empty list for a bare limb. Undressed, the one
// possible band is the boxers' leg, which paintBand() relies on when it adds the underwear print.
std::vector<ClothBand> LimbPainter::clothOf(Kind kind, const LimbShape& s) const {
    const Palette& c = style_.colours;
    if (!look_.dressed) {
        if (kind == Kind::LegTop && style_.underwear == Underwear::Boxers)
            return {{-FAR, s.top.y + 0.5, c.underwear, 0.05, false, true}};
        return {};
    }
    const bool trousers = style_.legwear == Legwear::Trousers || style_.legwear == Legwear::Jeans;
    switch (kind) {
        case Kind::ArmTop:
            if (style_.sleeves == Sleeves::Long)
                return {{-FAR, FAR, c.top, 0.035, false, false}};
            if (style_.sleeves == Sleeves::Short)
                return {{s.top.y + SHORT_SLEEVE, FAR, c.top, 0.05, true, false}};
            return {};
        case Kind::ArmBottom:
            if (style_.sleeves != Sleeves::Long)
                return {};
            // The sleeve starts at 0.36 and covers the end of the cuff, which runs to 0.4, so no
            // gap can show between them; 0.14 of the cuff stays visible.
            if (style_.top == Top::Suit)
                return {{s.top.y + 0.22, s.top.y + 0.4, c.topInner, 0.02, true, false},
                        {s.top.y + 0.36, FAR, c.top, 0.04, true, false}};
            return {{s.top.y + 0.22, s.top.y + 0.38, c.top.darker(0.9), 0.045, true, false},
                    {s.top.y + 0.36, FAR, c.top, 0.035, true, false}};
        case Kind::LegTop:
            if (trousers)
                return {{-FAR, FAR, c.bottom, 0.03, false, false}};
            return {};
        case Kind::LegBottom:
            if (!trousers)
                return {};
            // The sock comes first and the trouser leg overlaps it by 0.04, from 0.3 to 0.26 above
            // the bottom.
            return {{s.bottom.y - 0.3, FAR, c.socks, 0.0, false, false},
                    {-FAR, s.bottom.y - 0.26, c.bottom, 0.035, false, true}};
        default:
            return {};
    }
}

void LimbPainter::paint(Kind kind, Side side) {
    const LimbShape shape = limbShape(kind);
    const std::vector<ClothBand> cloth = clothOf(kind, shape);
    // The widest band sets the outline used below; with no cloth it stays 0, the bare limb.
    double outer = 0;
    for (const ClothBand& b : cloth)
        outer = std::max(outer, b.grow);

    pen_.flat(shape.path(), skinOf(kind));
    for (const ClothBand& b : cloth)
        paintBand(shape, b);
    paintDetails(kind, shape);

    WoundPainter wounds(pen_, style_.colours.skin);
    // Clipping to the widest outline lets a mark reach the edge of a sleeve without spilling
    // outside the limb.
    pen_.within(shape.path(outer), [&] {
        wounds.paint(woundsOf(kind, side), look_.damage,
                     [&](Point p) { return onCloth(cloth, p); });
    });
    pen_.shadeRim({shape.path(outer)}, 0.07);

    paintShackle(pen_, kind, shape);
}

// Looks at height alone, both ends included, so a point counts as covered wherever it lies across
// the limb.
bool LimbPainter::onCloth(const std::vector<ClothBand>& cloth, Point p) const {
    return std::any_of(cloth.begin(), cloth.end(),
                       [&](const ClothBand& b) { return p.y >= b.from && p.y <= b.to; });
}

void LimbPainter::paintBand(const LimbShape& shape, const ClothBand& band) {
    pen_.within(bandClip(band.from, band.to),
                [&] { pen_.flat(shape.path(band.grow), band.colour); });
    if (!look_.dressed)
        paintPrint(shape, band, style_.underwearPrint);
    for (double y : {band.from, band.to}) {
        // The exact comparison works because y is a plain copy of one of the two ends. Open ends
        // at ±FAR carry no hem flag in clothOf().
        const bool hem = (y == band.from && band.hemAtFrom) || (y == band.to && band.hemAtTo);
        if (!hem)
            continue;
        const double x = shape.xAt(y), w = shape.halfWidthAt(y) + band.grow;
        pen_.line(
            [=](cairo_t* cr) {
                cairo_move_to(cr, x - w, y);
                cairo_curve_to(cr, x - w / 2, y + 0.03, x + w / 2, y + 0.03, x + w, y);
            },
            1.0);
    }
}

void LimbPainter::paintPrint(const LimbShape& shape, const ClothBand& band, Print print) {
    const Colour ink = style_.colours.underwearTrim;
    // Two nested clips keep the print on the cloth: one for the band's height, one for the widened
    // outline. Stripes start at dx -0.3, -0.18, -0.06, 0.06, 0.18 and 0.3, so six are drawn, with
    // gaps as wide as the stripes. Hearts sit 0.09, 0.25, 0.41 and 0.57 above the hem and follow
    // the limb's middle.
    pen_.within(bandClip(band.from, band.to), [&] {
        pen_.within(shape.path(band.grow), [&] {
            if (print == Print::Stripes)
                for (double dx = -0.3; dx < 0.35; dx += 0.12)
                    pen_.tint(
                        [&](cairo_t* cr) {
                            cairo_rectangle(cr, shape.xAt(band.to) + dx, band.from, 0.06,
                                            band.to - band.from);
                        },
                        ink);
            for (double y = band.to - 0.09; y > band.to - 0.6; y -= 0.16) {
                const double x = shape.xAt(y);
                if (print == Print::Hearts)
                    pen_.tint([=](cairo_t* cr) { heartPath(cr, {x, y}, HEART_SIZE); }, ink);
            }
        });
    });
}

void LimbPainter::paintDetails(Kind kind, const LimbShape& s) {
    if (!look_.dressed)
        return;
    const bool leg = kind == Kind::LegTop || kind == Kind::LegBottom;
    if (leg && style_.legwear == Legwear::Trousers)
        trouserCrease(kind, s);
    if (leg && style_.legwear == Legwear::Jeans)
        jeansDetails(kind, s);
    if (leg && style_.legwear == Legwear::Tights)
        pen_.stroke(
            [=](cairo_t* cr) {
                cairo_move_to(cr, s.xAt(s.top.y) - 0.07, s.top.y + 0.1);
                cairo_line_to(cr, s.xAt(s.bottom.y) - 0.06, s.bottom.y - 0.1);
            },
            SHEEN, 0.05);
    if (style_.top == Top::Suit && kind == Kind::ArmBottom) {
        // Height 0.3 lies within the visible part of the suit's cuff, 0.22 to 0.36 in clothOf();
        // move them together.
        const double y = s.top.y + 0.3;
        pen_.flat([=](cairo_t* cr) { circlePath(cr, {s.xAt(y) + 0.08, y}, 0.035); }, GOLD);
    }
    if (style_.top == Top::TShirt && kind == Kind::ArmTop) {
        const double y = s.top.y + SHORT_SLEEVE + 0.06;
        // The outline grows by 0.05, the same as the short sleeve's band, so the stripe reaches
        // the sleeve's edges.
        pen_.within(s.path(0.05), [&] { pen_.tint(bandClip(y, y + 0.05), style_.colours.accent); });
    }
}

void LimbPainter::trouserCrease(Kind kind, const LimbShape& s) {
    // On the lower leg the crease stops just above the trouser hem, so it does not run onto the
    // sock.
    const double to = kind == Kind::LegBottom ? s.bottom.y - 0.3 : s.bottom.y;
    pen_.line(
        [=](cairo_t* cr) {
            cairo_move_to(cr, s.xAt(s.top.y) + 0.04, s.top.y + 0.05);
            cairo_line_to(cr, s.xAt(to) + 0.04, to);
        },
        0.45, INK.withAlpha(0.6));
}

void LimbPainter::jeansDetails(Kind kind, const LimbShape& s) {
    const double mid = (s.top.y + s.bottom.y) / 2;
    const double to = kind == Kind::LegBottom ? s.bottom.y - 0.28 : s.bottom.y + 0.2;
    // The dash pattern is state of the cairo context and stays on until reset below; otherwise
    // later strokes would be dashed too. Cairo copies the array, so a temporary is enough.
    cairo_set_dash(pen_.cr(), std::array<double, 2>{0.04, 0.035}.data(), 2, 0);
    pen_.stroke(
        [=](cairo_t* cr) {
            cairo_move_to(cr, s.xAt(s.top.y) + s.halfWidthAt(s.top.y) - 0.05, s.top.y);
            cairo_line_to(cr, s.xAt(to) + s.halfWidthAt(to) - 0.04, to);
        },
        STITCH, 0.018);
    cairo_set_dash(pen_.cr(), nullptr, 0, 0);
    pen_.tint(
        [=](cairo_t* cr) {
            ellipsePath(cr, {s.xAt(mid) - 0.03, mid}, s.halfWidthAt(mid) * 0.5, 0.18);
        },
        SHEEN);
    if (kind != Kind::LegBottom)
        return;
    const double y = s.bottom.y - 0.3;
    // Wider than the trouser leg, which grows by 0.035, so the turn-up stands out on both sides
    // and covers the hem line.
    const double w = s.halfWidthAt(y) + 0.06;
    pen_.fill(
        [=](cairo_t* cr) {
            roundedRectPath(cr, {s.xAt(y), y}, w, 0.055, 0.03);
        },
        style_.colours.bottom.lighter(0.25));
}

}  // namespace assetgen::prisoners
