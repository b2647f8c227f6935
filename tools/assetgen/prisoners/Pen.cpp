/*
 * Paints shapes by replaying their path functions, once for each pass. A fill inks the outlines
 * first, covers them with the base colour and then glazes the rim away from the light. The shade
 * is built on a separate layer, so cutting it to shape leaves the picture below untouched.
 */
#include "prisoners/Pen.hpp"

#include <array>

namespace assetgen::prisoners {

namespace {
/// The light comes from the upper left: the lit part moves this way.
constexpr double LIGHT_X = -0.75;
constexpr double LIGHT_Y = -0.66;
/// The shade is a cool purple glaze; three steps soften its edge.
constexpr Colour SHADE = Colour::hex(0x2b1a4d);
constexpr double SHADE_ALPHA = 0.3;
// Multiples of the shade depth, one layer each at 0.3 / 3 = 0.1 alpha; the layers overlap most at
// the rim, which fades the inner edge.
constexpr std::array<double, 3> SHADE_STEPS = {0.5, 1.0, 1.6};
}  // namespace

Pen::Pen(cairo_t* cr, double outline) : ink_(cr, outline) {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
}

void Pen::build(const Path& piece) const {
    cairo_new_path(cr());
    piece(cr());
}

void Pen::fill(const std::vector<Path>& pieces, Colour base, double shadeDepth) {
    cairo_t* const cr = this->cr();
    cairo_save(cr);
    INK.use(cr);
    // Half of the stroke falls inside the shape and is covered by the fill, so twice the width
    // leaves one outline outside. Stroking all pieces before filling them also hides the ink where
    // pieces overlap.
    cairo_set_line_width(cr, 2 * outline());
    for (const Path& p : pieces) {
        build(p);
        cairo_stroke(cr);
    }
    base.use(cr);
    for (const Path& p : pieces) {
        build(p);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    if (shadeDepth > 0)
        shadeRim(pieces, shadeDepth);
    cairo_new_path(cr);
}

void Pen::fill(const Path& piece, Colour base, double shadeDepth) {
    fill(std::vector<Path>{piece}, base, shadeDepth);
}

void Pen::flat(const Path& piece, Colour colour) {
    fill(std::vector<Path>{piece}, colour, 0);
}

void Pen::shadeRim(const std::vector<Path>& pieces, double depth) {
    cairo_t* const cr = this->cr();
    for (double step : SHADE_STEPS) {
        cairo_push_group(cr);
        SHADE.use(cr);
        for (const Path& p : pieces) {
            build(p);
            cairo_fill(cr);
        }
        // Erases the shade under copies shifted up and left, which leaves a strip at the lower
        // right.
        cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
        for (const Path& p : pieces) {
            cairo_save(cr);
            cairo_translate(cr, LIGHT_X * depth * step, LIGHT_Y * depth * step);
            build(p);
            // The shifted path survives the restore, as cairo_restore does not touch the current
            // path.
            cairo_restore(cr);
            cairo_fill(cr);
        }
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, SHADE_ALPHA / SHADE_STEPS.size());
    }
    cairo_new_path(cr);
}

void Pen::line(const Path& path, double weight, Colour colour) {
    stroke(path, colour, weight * outline());
}

}  // namespace assetgen::prisoners
