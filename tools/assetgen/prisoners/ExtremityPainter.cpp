/*
 * Draws a hand or a foot as skin pieces first, then creases and nails, and wounds last so that
 * they lie over the rest. Both public methods end in the same wound step and differ there in the
 * clip and in whether the surface counts as cloth. The side only picks the wounds and the hand
 * with the ring; the left picture is mirrored on the cairo context before these methods run.
 */
#include "prisoners/ExtremityPainter.hpp"

#include <cmath>

#include "prisoners/Materials.hpp"
#include "prisoners/ShoePainter.hpp"
#include "prisoners/Silhouettes.hpp"
#include "prisoners/WoundPainter.hpp"
#include "prisoners/Wounds.hpp"

namespace assetgen::prisoners {

namespace {

constexpr Colour NAIL_TINT = Colour::hex(0xffffff, 0.35);

}  // namespace

ExtremityPainter::ExtremityPainter(Pen& pen, const PrisonerStyle& style, const Look& look)
    : pen_(pen), style_(style), look_(look) {}

// The callback gives one answer for any point, because a foot is either shod or bare as a whole
// and a hand counts as bare even on a dressed prisoner.
void ExtremityPainter::paintWounds(Kind kind, Side side, const Path& clip, bool cloth) {
    WoundPainter wounds(pen_, style_.colours.skin);
    pen_.within(clip, [&] {
        wounds.paint(woundsOf(kind, side), look_.damage, [cloth](Point) { return cloth; });
    });
}

void ExtremityPainter::paintHand(Side side) {
    const Colour skin = style_.colours.skin;
    const std::vector<Path> pieces = handPieces();
    pen_.fill(pieces, skin, 0.05);
    const auto& fingers = handFingers();
    // Draws the gaps between neighbours, so n fingers give n - 1 lines. Testing i + 1 < size()
    // keeps an empty list from wrapping the unsigned size. A line stops 0.075 below the middle of
    // the two tips, as y grows downwards.
    for (size_t i = 0; i + 1 < fingers.size(); ++i) {
        const Finger& a = fingers[i];
        const Finger& b = fingers[i + 1];
        pen_.line([=](cairo_t* cr) {
            cairo_move_to(cr, (a.baseX + b.baseX) / 2, -0.05);
            cairo_line_to(cr, (a.tipX + b.tipX) / 2, (a.tipY + b.tipY) / 2 + 0.075);
        });
    }
    pen_.line(
        [](cairo_t* cr) {
            cairo_move_to(cr, -0.1, 0.12);
            cairo_curve_to(cr, -0.05, 0.06, -0.06, 0.0, -0.1, -0.03);
        },
        0.5);
    for (const Finger& f : fingers) {
        const Colour nail = style_.paintedNails ? style_.colours.lips : NAIL_TINT;
        pen_.tint(
            [f](cairo_t* cr) {
                ellipsePath(cr, {f.tipX, f.tipY + 0.005}, 0.028, 0.034);
            },
            nail);
    }
    // Needs at least three fingers in the list. The ring sits 35% of the way from base to tip in
    // both x and y, so it follows a slanted finger.
    if (style_.weddingRing && side == Side::Right) {
        const Finger& f = fingers[2];
        pen_.flat(
            [f](cairo_t* cr) {
                const double x = f.baseX + (f.tipX - f.baseX) * 0.35;
                const double y = FINGER_BASE_Y + (f.tipY - FINGER_BASE_Y) * 0.35;
                roundedRectPath(cr, {x, y}, FINGER_RADIUS + 0.01, 0.022, 0.015);
            },
            GOLD);
    }
    // The clip is this one rounded rectangle and not the hand's pieces, so any part of a wound
    // beyond it is cut off.
    const Path palm = [](cairo_t* cr) { roundedRectPath(cr, {0.01, 0.05}, 0.155, 0.14, 0.09); };
    paintWounds(Kind::Hand, side, palm, false);
}

void ExtremityPainter::paintFoot(Side side) {
    if (look_.dressed) {
        paintShoe();
        paintWounds(Kind::Foot, side, ShoePainter::outline(), true);
    } else {
        paintBareFoot();
        paintWounds(Kind::Foot, side, footPath(), false);
    }
}

void ExtremityPainter::paintBareFoot() {
    const Colour skin = style_.colours.skin;
    std::vector<Path> pieces = {footPath()};
    for (const Toe& t : footToes())
        pieces.push_back([t](cairo_t* cr) { circlePath(cr, t.centre, t.r); });
    pen_.fill(pieces, skin, 0.05);
    for (const Toe& t : footToes()) {
        pen_.line(
            [t](cairo_t* cr) {
                // Toes hang down, so the crease lies above the toe's centre, on the foot's side,
                // and the nail 0.3 r below it, nearer the tip.
                cairo_move_to(cr, t.centre.x - t.r * 0.8, t.centre.y - t.r * 0.55);
                cairo_curve_to(cr, t.centre.x - t.r * 0.3, t.centre.y - t.r * 0.85,
                               t.centre.x + t.r * 0.3, t.centre.y - t.r * 0.85,
                               t.centre.x + t.r * 0.8, t.centre.y - t.r * 0.55);
            },
            0.45);
        pen_.tint(
            [t](cairo_t* cr) {
                ellipsePath(cr, {t.centre.x, t.centre.y + t.r * 0.3}, t.r * 0.45, t.r * 0.38);
            },
            NAIL_TINT);
    }
    pen_.line(
        [](cairo_t* cr) {
            cairo_move_to(cr, -0.13, -0.12);
            cairo_curve_to(cr, -0.09, -0.08, -0.09, -0.02, -0.13, 0.02);
        },
        0.45);
}

void ExtremityPainter::paintShoe() {
    ShoePainter(pen_, style_).paint();
}

}  // namespace assetgen::prisoners
