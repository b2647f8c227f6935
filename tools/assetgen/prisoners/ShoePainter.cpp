/*
 * Paints one foot picture in layers: the ankle, then the shoe of the style's kind, then a gloss
 * mark on top. The kinds share one knot outline and differ in how they clip it and what they lay
 * over it. Open shoes are cut off by a clip rectangle, so the ankle painted before them stays
 * visible above the edge.
 */
#include "prisoners/ShoePainter.hpp"

#include <cmath>

#include "prisoners/Materials.hpp"

namespace assetgen::prisoners {

namespace {

constexpr Colour RUBBER = Colour::hex(0xc9cbd1);
constexpr int SLIPPER_TUFTS = 9;
constexpr int POMPOM_TUFTS = 8;

}  // namespace

ShoePainter::ShoePainter(Pen& pen, const PrisonerStyle& style)
    : pen_(pen), style_(style), c_(style.colours) {}

// The toe lies at positive y. A value of 0 puts its tip at (0.02, 0.46), 1 moves it to (-0.02,
// 0.52). The value is captured by copy, so the path can be used after the call returns.
Path ShoePainter::shoePath(double pointed) {
    return [pointed](cairo_t* cr) {
        smoothClosedPath(cr, {{-0.13, -0.33},
                              {0.13, -0.33},
                              {0.16, -0.05},
                              {0.2, 0.18},
                              {0.17, 0.36},
                              {0.02 - 0.04 * pointed, 0.46 + 0.06 * pointed},
                              {-0.13, 0.44},
                              {-0.21, 0.3},
                              {-0.2, 0.06},
                              {-0.15, -0.12}});
    };
}

Path ShoePainter::outline() {
    return shoePath(0);
}

void ShoePainter::paint() {
    // The sock or skin at the ankle, under the shin's cuff.
    pen_.flat(
        [](cairo_t* cr) {
            // Reaches down to y = 0.08, below the upper edge of the shoes, so no gap opens between
            // ankle and shoe.
            capsulePath(cr, {0, -0.34}, 0.12, {0, -0.05}, 0.13);
        },
        style_.legwear == Legwear::Bare ? c_.skin : c_.socks);
    switch (style_.shoes) {
        case Shoes::Oxfords:
        case Shoes::Loafers:
            leather();
            break;
        case Shoes::Pumps:
            pumps();
            break;
        case Shoes::Sneakers:
            sneakers();
            break;
        case Shoes::Slippers:
            slippers();
            break;
    }
    pen_.tint([](cairo_t* cr) { turnedEllipsePath(cr, {-0.09, 0.3}, 0.045, 0.02, -0.9); }, GLOSS);
}

void ShoePainter::leather() {
    const Path shoe = shoePath(0);
    pen_.fill(shoe, c_.shoes, 0.06);
    // The ellipse begins at y = 0.42 and extends past the toe; the clip keeps just the band inside
    // the shoe.
    pen_.within(shoe, [&] {
        pen_.tint([](cairo_t* cr) { ellipsePath(cr, {0, 0.49}, 0.25, 0.07); }, c_.shoeTrim);
    });
    if (style_.shoes == Shoes::Oxfords) {
        pen_.fill(
            [](cairo_t* cr) {
                roundedRectPath(cr, {0, -0.14}, 0.08, 0.17, 0.06);
            },
            c_.shoes.darker(0.8), 0);
        // Gives four crosses, at -0.26, -0.185, -0.11 and -0.035; the last ends at 0.01, still on
        // the tongue, which reaches 0.03.
        laces(-0.26, 0.0, c_.shoes.lighter(0.45));
        return;
    }
    pen_.fill(
        [](cairo_t* cr) {
            roundedRectPath(cr, {0, 0.02}, 0.15, 0.045, 0.03);
        },
        c_.shoes.darker(0.75), 0);
    pen_.flat([](cairo_t* cr) { circlePath(cr, {0, 0.02}, 0.03); }, GOLD);
}

void ShoePainter::pumps() {
    const Path shoe = shoePath(1);
    // Cuts the shoe and its ink above y = -0.04, leaving the instep bare.
    pen_.within([](cairo_t* cr) { cairo_rectangle(cr, -1, -0.04, 2, 1); },
                [&] { pen_.fill(shoe, c_.shoes, 0.06); });
    // The clip leaves no ink along the cut, so the curved opening is drawn here at full outline
    // weight.
    pen_.line(
        [](cairo_t* cr) {
            cairo_move_to(cr, -0.19, -0.02);
            cairo_curve_to(cr, -0.08, 0.06, 0.08, 0.06, 0.17, -0.04);
        },
        1.0);
    pen_.fill(
        [](cairo_t* cr) {
            // The centres are 0.08 apart and the radii add up to 0.09, so the two circles overlap
            // and share one outline.
            circlePath(cr, {-0.04, 0.05}, 0.045);
            circlePath(cr, {0.04, 0.05}, 0.045);
        },
        c_.shoeTrim, 0);
}

void ShoePainter::sneakers() {
    const Path shoe = shoePath(0);
    pen_.fill(shoe, c_.shoes, 0.06);
    pen_.within(shoe, [&] {
        // Painted with its own ink, so a line separates the rubber from the upper; the clip trims
        // the parts beyond the shoe.
        pen_.fill([](cairo_t* cr) { ellipsePath(cr, {-0.02, 0.47}, 0.26, 0.13); }, RUBBER, 0);
        pen_.stroke(
            [](cairo_t* cr) {
                cairo_move_to(cr, 0.22, -0.15);
                cairo_curve_to(cr, 0.05, 0.05, 0.2, 0.2, 0.05, 0.3);
            },
            c_.shoeTrim, 0.07);
    });
    pen_.fill(
        [](cairo_t* cr) {
            roundedRectPath(cr, {0, -0.12}, 0.085, 0.19, 0.06);
        },
        RUBBER.lighter(0.3), 0);
    laces(-0.26, 0.02, c_.shoeTrim);
}

void ShoePainter::slippers() {
    std::vector<Path> fluff = {shoePath(0)};
    for (int i = 0; i < SLIPPER_TUFTS; ++i) {
        // Spreads the tufts from 18 to 162 degrees, where the sine is positive, so they sit round
        // the toe half. Dividing by one less than the count puts a tuft at both ends.
        const double a = M_PI * (0.1 + 0.8 * i / (SLIPPER_TUFTS - 1.0));
        fluff.push_back([a](cairo_t* cr) {
            circlePath(cr, {std::cos(a) * 0.19, 0.2 + std::sin(a) * 0.25}, 0.055);
        });
    }
    // The shoe and tufts are filled as one union, so the ink follows the fluffy edge; the clip at
    // y = -0.1 leaves the heel open.
    pen_.within([](cairo_t* cr) { cairo_rectangle(cr, -1, -0.1, 2, 1); },
                [&] { pen_.fill(fluff, c_.shoes, 0.06); });
    std::vector<Path> pompom;
    for (int i = 0; i < POMPOM_TUFTS; ++i) {
        // A full turn is divided by the count itself, 45 degrees a step, as otherwise the first
        // and last tuft would coincide.
        const double a = 2 * M_PI * i / POMPOM_TUFTS;
        pompom.push_back([a](cairo_t* cr) {
            circlePath(cr, {std::cos(a) * 0.06, 0.02 + std::sin(a) * 0.06}, 0.05);
        });
    }
    pen_.fill(pompom, c_.shoeTrim, 0.03);
}

void ShoePainter::laces(double fromY, double toY, Colour colour) {
    for (double y = fromY; y < toY; y += 0.075) {
        pen_.stroke(
            [y](cairo_t* cr) {
                cairo_move_to(cr, -0.075, y);
                cairo_line_to(cr, 0.075, y + 0.045);
                cairo_move_to(cr, 0.075, y);
                cairo_line_to(cr, -0.075, y + 0.045);
            },
            colour, 0.022);
    }
}

}  // namespace assetgen::prisoners
