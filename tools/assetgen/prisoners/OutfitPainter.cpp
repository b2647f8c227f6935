/*
 * Paints the clothes on a torso, one method for each kind of top, chosen by the style. Each
 * garment is built from the inside out: trousers or gown first, then shirt, jacket, panels or
 * apron, then small things such as buttons and pearls, so the order of calls decides what covers
 * what. Shapes are mostly drawn far too large and cut to the torso outline by onTorso(), while
 * skirts, collars and straps are painted without that clip because they may reach beyond it. The
 * neck is at negative y and the hem at positive y.
 */
#include "prisoners/OutfitPainter.hpp"

#include <cmath>

#include "prisoners/Materials.hpp"
#include "prisoners/Silhouettes.hpp"

namespace assetgen::prisoners {

namespace {

using paths::polygon;

// Used for corners that should lie well outside the torso; the clip in onTorso() cuts them off, so
// those edges need no exact fit.
constexpr double FAR = 5;
constexpr Colour BELT = Colour::hex(0x6b4328);
constexpr Colour PEN_RED = Colour::hex(0xd8343e);
constexpr Colour WOOD = Colour::hex(0xc98d4f);
// Counts the gaps between pearls, not the pearls: the loop in apronDress() runs from 0 to 6 and
// draws seven.
constexpr int PEARLS = 6;
constexpr int APRON_SCALLOPS = 6;
constexpr Colour FLOWER_HEART = Colour::hex(0xf3c64a);

Path below(double y) {
    return [y](cairo_t* cr) { cairo_rectangle(cr, -FAR, y, 2 * FAR, FAR); };
}

/// Everything below a neckline that dips from (±halfW, top) to (0, bottom).
Path belowNeckline(double halfW, double top, double bottom) {
    return [=](cairo_t* cr) {
        cairo_new_sub_path(cr);
        cairo_move_to(cr, -FAR, top);
        cairo_line_to(cr, -halfW, top);
        // Both control points lie at `bottom`, so the curve itself goes three quarters of the way
        // down: with top -0.62 and bottom -0.36 its lowest point is -0.425.
        cairo_curve_to(cr, -halfW * 0.6, bottom, halfW * 0.6, bottom, halfW, top);
        cairo_line_to(cr, FAR, top);
        cairo_line_to(cr, FAR, FAR);
        cairo_line_to(cr, -FAR, FAR);
        cairo_close_path(cr);
    };
}

// Flips a path at x = 0, so the left half of a garment also gives the right. Restoring the state
// afterwards does not undo the flip: cairo transforms points as they are added, and the current
// path is not part of the saved state.
Path mirrored(const Path& p) {
    return [p](cairo_t* cr) {
        cairo_save(cr);
        cairo_scale(cr, -1, 1);
        p(cr);
        cairo_restore(cr);
    };
}

}  // namespace

OutfitPainter::OutfitPainter(Pen& pen, const PrisonerStyle& style)
    : pen_(pen), style_(style), c_(style.colours), torso_(torsoPath(style)) {}

void OutfitPainter::paint() {
    switch (style_.top) {
        case Top::Suit:
            return suit();
        case Top::Cardigan:
            return cardigan();
        case Top::Dress:
            return dress();
        case Top::TShirt:
            return tShirt();
        case Top::ApronDress:
            return apronDress();
    }
}

// Stands in for the real neckline with one level line for each kind of top. The dress's neckline,
// for example, runs from -0.62 at the sides to about -0.43 in the middle, and -0.55 lies between.
// Straps do not count as cloth here.
bool OutfitPainter::onCloth(Point p) const {
    switch (style_.top) {
        case Top::Dress:
            return p.y > -0.55;
        case Top::ApronDress:
            return p.y > -0.7;
        default:
            return p.y > -0.85;
    }
}

Path OutfitPainter::skirtPath() const {
    const double hem = style_.skirtLength;
    // A style without a skirt length gets an empty Path.
    if (hem <= 0)
        return {};
    // Longer skirts are wider: a length of 1.2 gives a half width of 0.816 at the hem. The side
    // corners then lie at 1.12 and the middle of the hem at about 1.225, which gives it a slight
    // sag.
    const double flare = hem * 0.68;
    return [hem, flare](cairo_t* cr) {
        cairo_new_sub_path(cr);
        cairo_move_to(cr, -0.6, 0.2);
        cairo_curve_to(cr, -0.62, 0.5, -flare, hem - 0.35, -flare, hem - 0.08);
        cairo_curve_to(cr, -flare * 0.5, hem + 0.06, flare * 0.5, hem + 0.06, flare, hem - 0.08);
        cairo_curve_to(cr, flare, hem - 0.35, 0.62, 0.5, 0.6, 0.2);
        cairo_close_path(cr);
    };
}

void OutfitPainter::onTorso(const Path& shape, Colour colour) {
    pen_.within(torso_, [&] { pen_.flat(shape, colour); });
}

// Lays the print on a fixed grid that does not depend on the clip, so bodice and skirt, printed in
// separate calls, show one continuous pattern. A print that is neither dots nor flowers draws
// nothing.
void OutfitPainter::printOver(const Path& clip, Print print) {
    pen_.within(clip, [&] {
        const double step = print == Print::Flowers ? 0.3 : 0.22;
        for (int row = 0; row < 14; ++row) {
            for (int col = 0; col < 12; ++col) {
                // Odd rows shift by half a step, so the marks are staggered. Dots reach from y
                // -0.9 to about 1.56 in 14 rows; a longer dotted skirt would need more rows to be
                // covered to the hem.
                const double x = -1.2 + col * step + (row % 2) * step / 2;
                const double y = -0.9 + row * step * 0.86;
                if (print == Print::Dots)
                    pen_.tint([=](cairo_t* cr) { circlePath(cr, {x, y}, 0.045); }, c_.accent);
                if (print == Print::Flowers) {
                    for (int k = 0; k < 5; ++k) {
                        // Five petals stand evenly around the centre, and adding the row number as
                        // radians turns the flowers differently from row to row.
                        const double a = 2 * M_PI * k / 5 + row;
                        pen_.tint(
                            [=](cairo_t* cr) {
                                circlePath(cr, {x + std::cos(a) * 0.035, y + std::sin(a) * 0.035},
                                           0.028);
                            },
                            c_.topInner);
                    }
                    // Comes after the petals, because they overlap the centre.
                    pen_.tint([=](cairo_t* cr) { circlePath(cr, {x, y}, 0.02); }, FLOWER_HEART);
                }
            }
        }
    });
}

// Draws what shows of the trousers around the waist; the trouser colour itself must already be on
// the torso. Jeans get a belt, buckle and stitched seams, other trousers a plain middle line that
// starts 0.12 below the waist.
void OutfitPainter::trouserTop(double waist, bool jeans) {
    if (jeans) {
        onTorso(polygon({{-FAR, waist}, {FAR, waist}, {FAR, waist + 0.1}, {-FAR, waist + 0.1}}),
                BELT);
        pen_.flat(
            [=](cairo_t* cr) {
                roundedRectPath(cr, {0, waist + 0.05}, 0.09, 0.07, 0.02);
            },
            GOLD);
        cairo_set_dash(pen_.cr(), std::vector<double>{0.04, 0.035}.data(), 2, 0);
        pen_.stroke(
            [=](cairo_t* cr) {
                cairo_move_to(cr, 0.1, waist + 0.14);
                cairo_line_to(cr, 0.1, waist + 0.32);
                cairo_curve_to(cr, 0.1, waist + 0.4, 0.05, waist + 0.42, 0.0, waist + 0.42);
                cairo_move_to(cr, -0.6, waist + 0.15);
                cairo_curve_to(cr, -0.45, waist + 0.18, -0.35, waist + 0.12, -0.32, waist + 0.11);
                cairo_move_to(cr, 0.6, waist + 0.15);
                cairo_curve_to(cr, 0.45, waist + 0.18, 0.35, waist + 0.12, 0.32, waist + 0.11);
            },
            STITCH, 0.02);
        // Turns dashing off again, since the pattern would otherwise stay on the cairo context for
        // whatever is stroked next.
        cairo_set_dash(pen_.cr(), nullptr, 0, 0);
        return;
    }
    pen_.line([=](cairo_t* cr) {
        cairo_move_to(cr, 0, waist + 0.12);
        cairo_line_to(cr, 0, 1.0);
    });
}

void OutfitPainter::suit() {
    pen_.flat(torso_, c_.bottom);
    trouserTop(0.8, false);
    onTorso(polygon({{-FAR, -FAR},
                     {FAR, -FAR},
                     {FAR, 0.8},
                     {0.17, 0.84},
                     {0, 0.58},
                     {-0.17, 0.84},
                     {-FAR, 0.8}}),
            c_.top);
    // This narrow V is the visible shirt; its point at 0.34 lies just below the tip of the tie at
    // 0.24.
    onTorso(polygon({{-0.27, -FAR}, {0.27, -FAR}, {0.27, -0.92}, {0, 0.34}, {-0.27, -0.92}}),
            c_.topInner);
    tie();
    const Path collar = polygon({{-0.27, -0.95}, {-0.06, -0.87}, {-0.17, -0.68}});
    pen_.flat(collar, c_.topInner);
    pen_.flat(mirrored(collar), c_.topInner);
    const Path lapel = polygon(
        {{-0.28, -0.93}, {-0.02, 0.32}, {-0.2, 0.02}, {-0.42, -0.5}, {-0.33, -0.6}, {-0.46, -0.7}});
    // The lapels must follow tie(): at y 0.1 the blade is 0.11 wide on each side, but the lapels'
    // inner edges are about 0.07 from the middle, so they cover its edges and the tie seems to go
    // under the jacket.
    onTorso(lapel, c_.top.darker(0.9));
    onTorso(mirrored(lapel), c_.top.darker(0.9));
    for (double y : {0.44, 0.64})
        pen_.flat([y](cairo_t* cr) { circlePath(cr, {0, y}, 0.04); }, c_.top.darker(0.55));
    pen_.fill(
        {polygon({{0.36, -0.32}, {0.42, -0.42}, {0.47, -0.34}, {0.53, -0.43}, {0.58, -0.32}})},
        c_.topInner, 0);
    pen_.line([](cairo_t* cr) {
        cairo_move_to(cr, 0.33, -0.31);
        cairo_line_to(cr, 0.6, -0.31);
        cairo_move_to(cr, -0.62, 0.52);
        cairo_line_to(cr, -0.32, 0.52);
        cairo_move_to(cr, 0.32, 0.52);
        cairo_line_to(cr, 0.62, 0.52);
    });
}

void OutfitPainter::tie() {
    const Path knot = polygon({{-0.08, -0.88}, {0.08, -0.88}, {0.055, -0.72}, {-0.055, -0.72}});
    const Path blade =
        polygon({{-0.055, -0.72}, {0.055, -0.72}, {0.11, 0.1}, {0, 0.24}, {-0.11, 0.1}});
    pen_.fill(blade, c_.accent, 0.05);
    pen_.within(blade, [&] {
        // Eight slanted stripes, from -0.7 to 0.28, each wider than the blade and cut to it by the
        // clip.
        for (double y = -0.7; y < 0.3; y += 0.14)
            pen_.stroke(
                [y](cairo_t* cr) {
                    cairo_move_to(cr, -0.2, y);
                    cairo_line_to(cr, 0.2, y + 0.12);
                },
                c_.accent.darker(0.7), 0.035);
    });
    // The knot goes on after the stripes, so it stays plain and covers the top of the blade.
    pen_.fill(knot, c_.accent, 0.03);
}

void OutfitPainter::cardigan() {
    pen_.flat(torso_, c_.bottom);
    onTorso(polygon({{-FAR, -FAR}, {FAR, -FAR}, {FAR, 0.66}, {-FAR, 0.66}}), c_.topInner);
    // The waistband starts 0.02 above the blouse's lower edge, so no gap shows between them.
    onTorso(polygon({{-FAR, 0.64}, {FAR, 0.64}, {FAR, 0.72}, {-FAR, 0.72}}), c_.bottom.darker(0.6));
    trouserTop(0.72, false);
    const Path panel = polygon(
        {{-FAR, -FAR}, {-0.26, -FAR}, {-0.26, -0.93}, {-0.13, -0.25}, {-0.1, 0.76}, {-FAR, 0.76}});
    for (const Path& p : {panel, mirrored(panel)}) {
        onTorso(p, c_.top);
        pen_.within(torso_, [&] {
            pen_.within(p, [&] {
                pen_.flat(below(0.66), c_.top.darker(0.88));
                // The same lines run across the whole width for both panels; the panel clip keeps
                // those on its own side.
                for (double x = -0.8; x < 0.8; x += 0.06)
                    pen_.line(
                        [x](cairo_t* cr) {
                            cairo_move_to(cr, x, 0.68);
                            cairo_line_to(cr, x, 0.76);
                        },
                        0.35);
            });
        });
    }
    for (double y : {-0.1, 0.16, 0.42})
        pen_.flat([y](cairo_t* cr) { circlePath(cr, {-0.16, y}, 0.035); }, c_.accent);
    const Path flap = [](cairo_t* cr) { ellipsePath(cr, {-0.15, -0.84}, 0.16, 0.09); };
    pen_.flat(flap, c_.topInner);
    pen_.flat(mirrored(flap), c_.topInner);
    pen_.fill(
        [](cairo_t* cr) {
            capsulePath(cr, {0.39, 0.08}, 0.028, {0.39, 0.32}, 0.028);
        },
        PEN_RED, 0);
    // The pocket is painted after the red capsule and hides its lower end, so it seems to be
    // tucked in.
    pen_.flat(
        [](cairo_t* cr) {
            roundedRectPath(cr, {0.42, 0.36}, 0.14, 0.11, 0.04);
        },
        c_.top.darker(0.92));
}

void OutfitPainter::skirt(Colour colour) {
    const Path s = skirtPath();
    pen_.flat(s, colour);
    printOver(s, style_.topPrint);
    pen_.within(s, [&] {
        // The folds come after the print so they stay visible on it. Each spreads with the skirt:
        // the one for x = 0.55 starts at 0.385 and ends at about 0.8 at the hem.
        for (double x : {-0.55, -0.22, 0.2, 0.55})
            pen_.line(
                [x, this](cairo_t* cr) {
                    cairo_move_to(cr, x * 0.7, 0.5);
                    cairo_curve_to(cr, x * 0.9, 0.8, x * 1.3, 1.0, x * 1.45, style_.skirtLength);
                },
                0.5);
    });
}

// Nothing is painted over the shoulders except the collarbones and straps, so what was painted
// there before shows through.
void OutfitPainter::dress() {
    const Path bodice = belowNeckline(0.62, -0.62, -0.36);
    pen_.line(collarbonesPath(), 0.45);
    onTorso(bodice, c_.top);
    pen_.within(torso_, [&] { printOver(bodice, style_.topPrint); });
    for (const Path& strap : {Path([](cairo_t* cr) {
                                  cairo_move_to(cr, -0.4, -0.64);
                                  cairo_line_to(cr, -0.52, -0.9);
                              }),
                              Path([](cairo_t* cr) {
                                  cairo_move_to(cr, 0.4, -0.64);
                                  cairo_line_to(cr, 0.52, -0.9);
                              })}) {
        pen_.ribbon(strap, c_.top, 0.07);
    }
    skirt(c_.top);
    // The belt lies over the top edge of the skirt at 0.2 and hides where it meets the bodice, so
    // it must come after skirt().
    pen_.fill(
        [](cairo_t* cr) {
            roundedRectPath(cr, {0, 0.22}, 0.62, 0.07, 0.03);
        },
        c_.top.darker(0.72), 0);
    pen_.fill({[](cairo_t* cr) {
                   turnedEllipsePath(cr, {0.3, 0.16}, 0.12, 0.07, -0.5);
                   turnedEllipsePath(cr, {0.46, 0.16}, 0.12, 0.07, 0.5);
               },
               [](cairo_t* cr) {
                   circlePath(cr, {0.38, 0.2}, 0.05);
               }},
              c_.top.darker(0.72), 0);
}

void OutfitPainter::tShirt() {
    pen_.flat(torso_, c_.bottom);
    const double hem = 0.56;
    onTorso(polygon({{-FAR, -0.95},
                     {-0.3, -0.95},
                     {0, -0.74},
                     {0.3, -0.95},
                     {FAR, -0.95},
                     {FAR, hem},
                     {0.3, hem + 0.04},
                     {-0.2, hem - 0.02},
                     {-FAR, hem}}),
            c_.top);
    pen_.ribbon(
        [](cairo_t* cr) {
            cairo_move_to(cr, -0.3, -0.93);
            cairo_curve_to(cr, -0.18, -0.76, 0.18, -0.76, 0.3, -0.93);
        },
        c_.accent, 0.06);
    pen_.fill(polygon({{-0.02, -0.56},
                       {0.24, -0.56},
                       {0.08, -0.27},
                       {0.25, -0.27},
                       {-0.14, 0.2},
                       {-0.02, -0.12},
                       {-0.2, -0.12}}),
              c_.topInner, 0.04);
    pen_.line(
        [](cairo_t* cr) {
            cairo_move_to(cr, -0.6, 0.2);
            cairo_curve_to(cr, -0.5, 0.3, -0.45, 0.35, -0.42, 0.45);
        },
        0.45);
    // Comes after the shirt, unlike in suit() and cardigan(), because the belt, from 0.58 down,
    // has to cover the uneven hem, which reaches 0.6 at x = 0.3.
    trouserTop(hem + 0.02, true);
}

void OutfitPainter::apronDress() {
    const Path gown = belowNeckline(0.32, -0.9, -0.62);
    onTorso(gown, c_.top);
    pen_.within(torso_, [&] { printOver(gown, style_.topPrint); });
    skirt(c_.top);
    apron();
    for (int i = 0; i <= PEARLS; ++i) {
        const double t = static_cast<double>(i) / PEARLS;
        const double x = -0.3 + 0.6 * t;
        // Half a sine wave hangs the string: the end pearls lie at -0.92 and the middle one at
        // -0.64, a little below the neckline's lowest point of about -0.69.
        const double y = -0.9 + 0.28 * std::sin(M_PI * t) - 0.02;
        pen_.flat([x, y](cairo_t* cr) { circlePath(cr, {x, y}, 0.035); }, PEARL);
    }
}

void OutfitPainter::apron() {
    const Path skirtPart = [](cairo_t* cr) {
        cairo_new_sub_path(cr);
        cairo_move_to(cr, -0.46, 0.24);
        cairo_line_to(cr, 0.46, 0.24);
        cairo_curve_to(cr, 0.55, 0.6, 0.62, 0.9, 0.64, 1.16);
        // 1.28 is the full hem width, from 0.64 to -0.64. Each of the six arcs takes about 0.213,
        // so the last ends exactly where the left side begins; change these numbers together.
        const double scallop = 1.28 / APRON_SCALLOPS;
        for (int i = 0; i < APRON_SCALLOPS; ++i) {
            const double x0 = 0.64 - i * scallop, x1 = x0 - scallop;
            cairo_curve_to(cr, x0 - 0.02, 1.28, x1 + 0.02, 1.28, x1, 1.16);
        }
        cairo_curve_to(cr, -0.62, 0.9, -0.55, 0.6, -0.46, 0.24);
        cairo_close_path(cr);
    };
    pen_.fill(skirtPart, c_.topInner, 0.05);
    // Tints everything below 1.1 inside the apron, which gives a coloured border that follows the
    // scallops.
    pen_.within(skirtPart, [&] { pen_.tint(below(1.1), c_.accent); });
    // The straps go before the bib, which then covers their lower ends.
    pen_.line(
        [](cairo_t* cr) {
            cairo_move_to(cr, -0.2, -0.42);
            cairo_line_to(cr, -0.27, -0.86);
            cairo_move_to(cr, 0.2, -0.42);
            cairo_line_to(cr, 0.27, -0.86);
        },
        1.6, c_.topInner.darker(0.9));
    pen_.fill(
        [](cairo_t* cr) {
            roundedRectPath(cr, {0, -0.1}, 0.3, 0.34, 0.1);
        },
        c_.topInner, 0.05);
    pen_.fill(
        [](cairo_t* cr) {
            roundedRectPath(cr, {0, 0.25}, 0.68, 0.065, 0.03);
        },
        c_.topInner, 0);
    // A wooden spoon in the pocket.
    pen_.fill([](cairo_t* cr) { capsulePath(cr, {0.36, 0.48}, 0.03, {0.3, 0.78}, 0.03); }, WOOD, 0);
    pen_.fill([](cairo_t* cr) { turnedEllipsePath(cr, {0.37, 0.44}, 0.055, 0.085, 0.2); }, WOOD, 0);
    // Painted last, the pocket starts at 0.62 and hides the lower part of the handle, leaving the
    // bowl and upper handle in view.
    pen_.fill(
        [](cairo_t* cr) {
            cairo_new_sub_path(cr);
            cairo_move_to(cr, 0.14, 0.62);
            cairo_line_to(cr, 0.46, 0.62);
            cairo_curve_to(cr, 0.46, 0.85, 0.36, 0.9, 0.3, 0.9);
            cairo_curve_to(cr, 0.24, 0.9, 0.14, 0.85, 0.14, 0.62);
            cairo_close_path(cr);
        },
        c_.accent, 0.03);
}

}  // namespace assetgen::prisoners
