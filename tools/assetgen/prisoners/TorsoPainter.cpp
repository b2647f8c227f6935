/*
 * Paints the torso from the skin outwards: neck, chin shadow and body, then the outfit or the
 * underwear, then wounds, then the rim shade over everything. The look decides between dressed and
 * bare and how much damage shows, while the style supplies the belly, colours and underwear.
 * Clothing and wounds are tied together by a test that tells the wound painter whether a point
 * lies on cloth. For underwear that test uses its own heights, so it has to change along with the
 * shapes drawn here.
 */
#include "prisoners/TorsoPainter.hpp"

#include "prisoners/BodyPlan.hpp"
#include "prisoners/OutfitPainter.hpp"
#include "prisoners/Silhouettes.hpp"
#include "prisoners/WoundPainter.hpp"
#include "prisoners/Wounds.hpp"

namespace assetgen::prisoners {

namespace {

// Lies well outside the torso, which stays within about 1.1 of the origin. Shapes drawn out to it
// rely on a clip to cut them to the body.
constexpr double FAR = 5;
constexpr double BOXER_TOP = 0.52;
constexpr double BRIEF_TOP = 0.62;
constexpr double HEART_SIZE = 0.07;
constexpr Colour CHIN_SHADOW = Colour::hex(0x2b1a4d, 0.25);

Path waistDown(double y, double dip) {
    return [=](cairo_t* cr) {
        cairo_new_sub_path(cr);
        cairo_move_to(cr, -FAR, y);
        cairo_curve_to(cr, -0.3, y + dip, 0.3, y + dip, FAR, y);
        cairo_line_to(cr, FAR, FAR);
        cairo_line_to(cr, -FAR, FAR);
        cairo_close_path(cr);
    };
}

}  // namespace

TorsoPainter::TorsoPainter(Pen& pen, const PrisonerStyle& style, const Look& look)
    : pen_(pen), style_(style), look_(look) {}

void TorsoPainter::paint() {
    const Colour skin = style_.colours.skin;
    const Path torso = torsoPath(style_);
    // Neck and chin shadow go first, so the torso covers the neck's lower end.
    pen_.flat(neckPath(), skin);
    pen_.tint([](cairo_t* cr) { ellipsePath(cr, {0, -1.02}, 0.22, 0.12); }, CHIN_SHADOW);
    pen_.flat(torso, skin);

    OutfitPainter outfit(pen_, style_);
    // Collects the outlines that bound the picture. A skirt hangs outside the torso and has to be
    // added, or wounds on it would be clipped away and its rim left unshaded.
    std::vector<Path> outer = {torso};
    if (look_.dressed) {
        outfit.paint();
        if (style_.skirtLength > 0)
            outer.push_back(outfit.skirtPath());
    } else {
        bareDetails();
        style_.underwear == Underwear::Boxers ? boxers() : braAndBriefs();
    }

    WoundPainter wounds(pen_, skin);
    const Path clip = [outer](cairo_t* cr) {
        for (const Path& p : outer)
            p(cr);
    };
    pen_.within(clip, [&] {
        // The test picks the form of a wound, for example soot on cloth where bare skin gets a
        // bruise.
        wounds.paint(woundsOf(Kind::Body, Side::Centre), look_.damage,
                     [&](Point p) { return look_.dressed ? outfit.onCloth(p) : underwearAt(p); });
    });
    // Comes last so the shade also falls on clothes and wounds.
    pen_.shadeRim(outer, 0.1);
}

// Compares heights only and ignores x and the sag of the waistline. A point at y 0.55 counts as
// covered by boxers but not by briefs; one at -0.4 lies on the bra.
bool TorsoPainter::underwearAt(Point p) const {
    if (style_.underwear == Underwear::Boxers)
        return p.y > BOXER_TOP;
    return p.y > BRIEF_TOP || (p.y > -0.6 && p.y < -0.24);
}

void TorsoPainter::bareDetails() {
    const double b = style_.belly;
    pen_.line(collarbonesPath(), 0.45);
    // The navel sinks slightly as the belly grows, from y 0.34 to 0.38 at belly 1.
    pen_.line([b](cairo_t* cr) { ellipsePath(cr, {0, 0.34 + 0.04 * b}, 0.03, 0.045); }, 0.5);
    // Chest and stomach lines belong to the bare chest worn with boxers; a bra would cross them.
    if (style_.underwear != Underwear::Boxers)
        return;
    pen_.line(
        [](cairo_t* cr) {
            cairo_move_to(cr, -0.52, -0.42);
            cairo_curve_to(cr, -0.4, -0.2, -0.15, -0.22, -0.06, -0.3);
            cairo_move_to(cr, 0.52, -0.42);
            cairo_curve_to(cr, 0.4, -0.2, 0.15, -0.22, 0.06, -0.3);
        },
        0.45);
    // Above 0.5 the belly gets a fold and chest hairs; at 0.5 or less it gets stomach muscle
    // lines.
    if (b > 0.5) {
        pen_.line(
            [](cairo_t* cr) {
                cairo_move_to(cr, -0.45, 0.46);
                cairo_curve_to(cr, -0.2, 0.56, 0.2, 0.56, 0.45, 0.46);
            },
            0.5);
        for (double x : {-0.08, 0.0, 0.08})
            pen_.stroke(
                [x](cairo_t* cr) {
                    cairo_move_to(cr, x - 0.03, -0.5);
                    cairo_curve_to(cr, x + 0.05, -0.47, x - 0.05, -0.42, x + 0.03, -0.39);
                },
                style_.colours.hair, 0.025);
    } else {
        pen_.line(
            [](cairo_t* cr) {
                cairo_move_to(cr, 0, -0.14);
                cairo_line_to(cr, 0, 0.18);
                cairo_move_to(cr, -0.14, 0.0);
                cairo_line_to(cr, -0.04, 0.02);
                cairo_move_to(cr, 0.14, 0.0);
                cairo_line_to(cr, 0.04, 0.02);
            },
            0.4);
    }
}

void TorsoPainter::boxers() {
    const Palette& c = style_.colours;
    const Path torso = torsoPath(style_);
    const Path shorts = waistDown(BOXER_TOP, 0.06);
    // Two nested clips: the torso cuts the shorts, and the shorts cut the print.
    pen_.within(torso, [&] {
        pen_.flat(shorts, c.underwear);
        pen_.within(shorts, [&] {
            // Three rows, at y 0.72, 0.89 and 1.06.
            for (double y = BOXER_TOP + 0.2; y < 1.2; y += 0.17) {
                for (double x = -0.7; x < 0.8; x += 0.22) {
                    // Shifts hearts by half a column where the truncated y * 10 is odd: 0.72 gives
                    // 7 and shifts by 0.11, 0.89 gives 8 and does not. Stripes use the plain x, so
                    // their pieces line up, and at 0.2 high they overlap the 0.17 row step without
                    // gaps.
                    const double sx = x + (static_cast<int>(y * 10) % 2) * 0.11;
                    if (style_.underwearPrint == Print::Stripes)
                        pen_.tint([=](cairo_t* cr) { cairo_rectangle(cr, x, y, 0.06, 0.2); },
                                  c.underwearTrim);
                    if (style_.underwearPrint == Print::Hearts)
                        pen_.tint(
                            [=](cairo_t* cr) {
                                heartPath(cr, {sx, y}, HEART_SIZE);
                            },
                            c.underwearTrim);
                }
            }
        });
        // The waistband's upper curve must match waistDown's line, with the same 0.06 dip, or a
        // strip of shorts or skin would show above it. The lower curve is the same one, 0.12
        // further down.
        pen_.flat(
            [](cairo_t* cr) {
                cairo_new_sub_path(cr);
                cairo_move_to(cr, -FAR, BOXER_TOP);
                cairo_curve_to(cr, -0.3, BOXER_TOP + 0.06, 0.3, BOXER_TOP + 0.06, FAR, BOXER_TOP);
                cairo_line_to(cr, FAR, BOXER_TOP + 0.12);
                cairo_curve_to(cr, 0.3, BOXER_TOP + 0.18, -0.3, BOXER_TOP + 0.18, -FAR,
                               BOXER_TOP + 0.12);
                cairo_close_path(cr);
            },
            c.underwear.lighter(0.5));
    });
    pen_.line([](cairo_t* cr) {
        cairo_move_to(cr, 0, BOXER_TOP + 0.2);
        cairo_line_to(cr, 0, 0.95);
    });
}

void TorsoPainter::braAndBriefs() {
    const Palette& c = style_.colours;
    const Path torso = torsoPath(style_);
    // The clip is for the briefs and the chest band, which both run out to FAR.
    pen_.within(torso, [&] {
        pen_.flat(waistDown(BRIEF_TOP, 0.12), c.underwear);
        pen_.flat([](cairo_t* cr) { cairo_rectangle(cr, -FAR, -0.36, 2 * FAR, 0.1); }, c.underwear);
    });
    for (double side : {-1.0, 1.0}) {
        const Path strap = [side](cairo_t* cr) {
            cairo_move_to(cr, side * 0.36, -0.55);
            cairo_line_to(cr, side * 0.48, -0.9);
        };
        // The strap starts just inside the cup's upper edge, so the cup painted next hides its
        // end.
        pen_.ribbon(strap, c.underwear, 0.05);
        pen_.fill(
            [side](cairo_t* cr) {
                cairo_new_sub_path(cr);
                cairo_move_to(cr, side * 0.02, -0.3);
                cairo_curve_to(cr, side * 0.02, -0.5, side * 0.3, -0.62, side * 0.42, -0.56);
                cairo_curve_to(cr, side * 0.52, -0.48, side * 0.5, -0.34, side * 0.44, -0.28);
                cairo_close_path(cr);
            },
            c.underwear, 0.05);
    }
    // Small bows, painted last to lie on top. The briefs' waistline sinks 0.09 to y 0.71 in the
    // middle, so the lower bow at 0.72 sits right on it.
    for (const Point at : {Point{0, -0.34}, Point{0, BRIEF_TOP + 0.1}})
        pen_.fill(
            [at](cairo_t* cr) {
                turnedEllipsePath(cr, {at.x - 0.05, at.y}, 0.05, 0.03, 0.4);
                turnedEllipsePath(cr, {at.x + 0.05, at.y}, 0.05, 0.03, -0.4);
            },
            c.underwearTrim, 0);
}

}  // namespace assetgen::prisoners
