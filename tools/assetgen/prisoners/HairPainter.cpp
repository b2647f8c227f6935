/*
 * Draws five hair styles in two layers, one meant to go behind the head and one over it. A style
 * is a set of filled outlines in head units, mostly followed by darker strands clipped to the
 * outline and a patch of gloss. Many outlines are lists of knots that run around the shape, so the
 * order of the knots matters as much as their places. The painter keeps the hair colour and
 * derives the darker tones from it.
 */
#include "prisoners/HairPainter.hpp"

#include "prisoners/Materials.hpp"

#include <array>
#include <cmath>

namespace assetgen::prisoners {

namespace {

constexpr Colour PENCIL = Colour::hex(0xf2c230);
constexpr Colour PENCIL_WOOD = Colour::hex(0xf0d2a0);
constexpr Colour ERASER = Colour::hex(0xee8fa0);

/// Spike heights of the messy crown, left to right.
constexpr std::array<double, 11> SPIKES = {0.98, 1.1,  1.02, 1.14, 1.06, 1.16,
                                           1.05, 1.12, 1.0,  1.08, 0.96};

Path knotsPath(std::vector<Knot> knots) {
    return [knots](cairo_t* cr) { smoothClosedPath(cr, knots); };
}

Path mirroredKnots(std::vector<Knot> knots) {
    return knotsPath(mirrorKnots(knots));
}

}  // namespace

HairPainter::HairPainter(Pen& pen, const PrisonerStyle& style)
    : pen_(pen), style_(style), hair_(style.colours.hair) {}

void HairPainter::paintBack() {
    // Receding and messy hair have nothing behind the head.
    switch (style_.hair) {
        case Hair::Bun:
            return bunBack();
        case Hair::Long:
            return longBack();
        case Hair::Curls:
            return curlsBack();
        default:
            return;
    }
}

void HairPainter::paintFront() {
    switch (style_.hair) {
        case Hair::Receding:
            return recedingFront();
        case Hair::Bun:
            return bunFront();
        case Hair::Long:
            return longFront();
        case Hair::Messy:
            return messyFront();
        case Hair::Curls:
            return curlsFront();
    }
}

// Lines may be drawn past the edge of the hair, as the clip trims them. Their width follows the
// pen's outline, at 0.55 of it.
void HairPainter::strands(const Path& clip, const std::vector<std::vector<Knot>>& lines) {
    pen_.within(clip, [&] {
        for (const auto& l : lines)
            pen_.stroke([l](cairo_t* cr) { smoothOpenPath(cr, l); }, hair_.darker(0.72),
                        pen_.outline() * 0.55);
    });
}

void HairPainter::recedingFront() {
    // The patch over one ear; the other is its mirror image. The strands below are written out for
    // both sides, so a change to one has to be repeated with negated x.
    const std::vector<Knot> patch = {
        {0.5, -0.6},       {0.74, -0.5},        {0.88, -0.22}, {0.9, 0.1},
        {0.85, 0.3, true}, {0.78, 0.16, true},  {0.79, 0.05},  {0.72, -0.05, true},
        {0.74, -0.18},     {0.66, -0.28, true}, {0.64, -0.4},  {0.55, -0.48},
    };
    pen_.fill({knotsPath(patch), mirroredKnots(patch)}, hair_, 0.05);
    strands(knotsPath(patch), {{{0.6, -0.5}, {0.78, -0.3}, {0.82, 0.0}}});
    strands(mirroredKnots(patch), {{{-0.6, -0.5}, {-0.78, -0.3}, {-0.82, 0.0}}});
    pen_.tint([](cairo_t* cr) { turnedEllipsePath(cr, {-0.28, -0.6}, 0.22, 0.07, -0.45); }, GLOSS);
    // Three single hairs on the bald crown, which share one curve shifted sideways.
    for (double x : {-0.1, 0.02, 0.13}) {
        const Path wisp = [x](cairo_t* cr) {
            cairo_move_to(cr, x, -0.79);
            cairo_curve_to(cr, x - 0.08, -0.9, x + 0.1, -0.95, x + 0.02, -1.04);
        };
        pen_.ribbon(wisp, hair_, 0.025);
    }
}

void HairPainter::bunBack() {
    // The pencil goes first so that the bun hides its middle. It passes almost through the bun's
    // centre (0, -0.93) and is about 1.05 long against the bun's width of 0.6, so roughly 0.22
    // sticks out on either side.
    pen_.fill(
        [](cairo_t* cr) {
            capsulePath(cr, {-0.5, -1.12}, 0.04, {0.48, -0.74}, 0.04);
        },
        PENCIL, 0.02);
    pen_.flat(
        [](cairo_t* cr) {
            cairo_new_sub_path(cr);
            cairo_move_to(cr, 0.47, -0.78);
            cairo_line_to(cr, 0.6, -0.69);
            cairo_line_to(cr, 0.49, -0.7);
            cairo_close_path(cr);
        },
        PENCIL_WOOD);
    pen_.flat([](cairo_t* cr) { circlePath(cr, {-0.52, -1.13}, 0.045); }, ERASER);
    const Path bun = [](cairo_t* cr) { circlePath(cr, {0, -0.93}, 0.3); };
    pen_.fill(bun, hair_, 0.08);
    strands(bun, {{{-0.22, -1.0}, {0, -1.12}, {0.24, -1.02}},
                  {{-0.26, -0.88}, {0, -0.98}, {0.27, -0.86}}});
}

void HairPainter::bunFront() {
    // The outline climbs from one temple over the crown to the other, then returns along the
    // hairline, which leaves the face open.
    const Path cap = knotsPath({{-0.84, 0.14, true},
                                {-0.9, -0.3},
                                {-0.62, -0.76},
                                {0, -0.9},
                                {0.62, -0.76},
                                {0.9, -0.3},
                                {0.84, 0.14, true},
                                {0.74, -0.06},
                                {0.66, -0.34},
                                {0.4, -0.5},
                                {0.02, -0.6, true},
                                {-0.4, -0.5},
                                {-0.66, -0.34},
                                {-0.74, -0.06}});
    pen_.fill(cap, hair_, 0.07);
    strands(cap, {{{0.02, -0.62}, {0.4, -0.7}, {0.78, -0.3}},
                  {{0.02, -0.62}, {-0.4, -0.72}, {-0.8, -0.3}},
                  {{0.1, -0.8}, {0.5, -0.6}, {0.86, -0.1}}});
    pen_.tint([](cairo_t* cr) { turnedEllipsePath(cr, {-0.35, -0.72}, 0.18, 0.05, -0.4); }, GLOSS);
}

void HairPainter::longBack() {
    // The y of the lowest tips. It should stay above 0.8: at that length the knot at end - 0.4
    // meets the one at 0.4 above it, and the inner one at end - 0.2 meets the one at 0.6, so
    // shorter hair would fold back on itself.
    const double end = style_.hairLength;
    const std::vector<Knot> right = {
        {0.72, -0.8},
        {1.0, -0.25},
        {1.02, 0.4},
        {0.98, end - 0.4},
        {1.04, end - 0.02, true},
        {0.88, end - 0.14},
        {0.72, end, true},
        {0.6, end - 0.2},
        {0.5, 0.6},
    };
    // Goes around once: top middle, down the right side and up its inner edge, across the neck at
    // 0.4, then the left side. The left half has to run from its inner edge up to the crown, or
    // the outline would cross itself.
    std::vector<Knot> all = {{0, -0.98}};
    all.insert(all.end(), right.begin(), right.end());
    all.push_back({0, 0.4});
    const std::vector<Knot> left = mirrorKnots(right);
    all.insert(all.end(), left.begin(), left.end());
    const Path falls = knotsPath(all);
    // A little darker than the front, so that the hair behind the head stands back.
    pen_.fill(falls, hair_.darker(0.92), 0.08);
    strands(falls, {{{0.86, 0.0}, {0.85, 0.7}, {0.9, end - 0.1}},
                    {{-0.86, 0.0}, {-0.85, 0.7}, {-0.9, end - 0.1}}});
}

void HairPainter::longFront() {
    // Lopsided by design of the knots: the lock at positive x falls to 0.78, while the other side
    // ends at 0.06.
    const Path fringe = knotsPath(
        {{-0.86, 0.06, true}, {-0.92, -0.35},      {-0.6, -0.82},       {0, -0.94},
         {0.62, -0.82},       {0.92, -0.35},       {0.88, 0.4},         {0.8, 0.78, true},
         {0.7, 0.3},          {0.66, -0.16},       {0.55, -0.36, true}, {0.42, -0.3, true},
         {0.3, -0.46, true},  {0.12, -0.32, true}, {0, -0.48, true},    {-0.2, -0.36, true},
         {-0.34, -0.5, true}, {-0.5, -0.38, true}, {-0.66, -0.2},       {-0.74, 0.06}});
    pen_.fill(fringe, hair_, 0.07);
    strands(fringe, {{{-0.4, -0.85}, {-0.2, -0.6}, {-0.25, -0.42}},
                     {{0.3, -0.88}, {0.35, -0.62}, {0.28, -0.5}},
                     {{0.8, -0.5}, {0.78, 0.1}, {0.8, 0.6}}});
    pen_.tint([](cairo_t* cr) { turnedEllipsePath(cr, {-0.38, -0.72}, 0.22, 0.06, -0.5); }, GLOSS);
}

void HairPainter::messyFront() {
    std::vector<Knot> crown = {{-0.84, 0.1, true}};
    for (size_t i = 0; i < SPIKES.size(); ++i) {
        // Spreads the tips from 1.02 pi to 1.98 pi, which is left to right over the top since y
        // points down. The middle one, i = 5, is at 1.5 pi and lands on (0, -1.16 * 0.95), about
        // (0, -1.1).
        const double a = M_PI * (1.02 + 0.96 * i / (SPIKES.size() - 1));
        // Pushes the tips outwards by up to 0.06, most at the sides and not at all in the middle.
        const double tilt = 0.06 * std::cos(a);
        crown.push_back({std::cos(a) * SPIKES[i] + tilt, std::sin(a) * SPIKES[i] * 0.95, true});
        if (i + 1 < SPIKES.size()) {
            // A valley halfway to the next tip, so 11 spikes get 10 valleys. Its radii of 0.86 and
            // 0.82 are below the shortest spike, 0.96 wide and 0.912 high; a spike shorter than
            // that would vanish.
            const double b = M_PI * (1.02 + 0.96 * (i + 0.5) / (SPIKES.size() - 1));
            crown.push_back({std::cos(b) * 0.86, std::sin(b) * 0.82});
        }
    }
    // Runs from right to left, because it continues the outline after the last spike and leads
    // back to the first knot.
    const std::vector<Knot> fringe = {
        {0.84, 0.1, true},   {0.74, -0.16},       {0.62, -0.3},         {0.54, -0.18, true},
        {0.44, -0.42, true}, {0.26, -0.24, true}, {0.1, -0.46, true},   {-0.06, -0.26, true},
        {-0.2, -0.46, true}, {-0.4, -0.28, true}, {-0.52, -0.44, true}, {-0.7, -0.22},
        {-0.78, 0.06},
    };
    crown.insert(crown.end(), fringe.begin(), fringe.end());
    const Path mop = knotsPath(crown);
    pen_.fill(mop, hair_, 0.08);
    strands(mop, {{{-0.5, -0.9}, {-0.3, -0.62}, {-0.25, -0.45}},
                  {{0.2, -0.95}, {0.22, -0.7}, {0.15, -0.5}},
                  {{0.7, -0.7}, {0.6, -0.5}, {0.5, -0.4}}});
    pen_.fill({[](cairo_t* cr) {
                   roundedRectPath(cr, {0.78, 0.06}, 0.05, 0.12, 0.03);
               },
               [](cairo_t* cr) {
                   roundedRectPath(cr, {-0.78, 0.06}, 0.05, 0.12, 0.03);
               }},
              hair_, 0);
}

void HairPainter::curlsBack() {
    std::vector<Path> curls;
    for (int i = 0; i <= 12; ++i) {
        // Thirteen curls from 0.8 pi to 2.2 pi, so the ring passes over the top and ends below the
        // ears' height on both sides. The middle one, i = 6, is centred at (0, -0.86).
        const double a = M_PI * (0.8 + 1.4 * i / 12.0);
        curls.push_back([a](cairo_t* cr) {
            circlePath(cr, {std::cos(a) * 0.86, std::sin(a) * 0.84 - 0.02}, 0.24);
        });
    }
    pen_.fill(curls, hair_.darker(0.9), 0.08);
}

void HairPainter::curlsFront() {
    std::vector<Path> curls;
    std::vector<Point> centres;
    for (int i = 0; i < 7; ++i) {
        const double x = -0.66 + i * 0.22;
        // The lower row follows a shallow arch and moves its odd curls down by 0.05 to look less
        // regular: the middle one is at -0.5 - 0.22 + 0.05 = -0.67, the outer two near -0.63.
        centres.push_back({x, -0.5 - 0.22 * std::cos(x * 1.4) + (i % 2) * 0.05});
    }
    for (int i = 0; i < 5; ++i)
        centres.push_back({-0.5 + i * 0.25, -0.8 + (i % 2) * 0.04});
    for (const Point& c : centres)
        curls.push_back([c](cairo_t* cr) { circlePath(cr, c, 0.17); });
    pen_.fill(curls, hair_, 0.07);
    // The swirls wait until the curls are filled, as a neighbouring curl would otherwise cover
    // them. The arc stops at 4.2 radians, short of a full circle, which makes it look like a coil.
    for (const Point& c : centres)
        pen_.stroke(
            [c](cairo_t* cr) {
                cairo_new_sub_path(cr);
                cairo_arc(cr, c.x + 0.02, c.y + 0.02, 0.07, 0.6, 4.2);
            },
            hair_.darker(0.7), pen_.outline() * 0.55);
}

}  // namespace assetgen::prisoners
