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
constexpr std::array<double, 3> SHADE_STEPS = {0.5, 1.0, 1.6};
}  // namespace

Pen::Pen(cairo_t* cr, double outline) : cr_(cr), outline_(outline) {
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

void Pen::build(const Path& piece) const {
    cairo_new_path(cr_);
    piece(cr_);
}

void Pen::fill(const std::vector<Path>& pieces, Colour base, double shadeDepth) {
    cairo_save(cr_);
    INK.use(cr_);
    cairo_set_line_width(cr_, 2 * outline_);
    for (const Path& p : pieces) {
        build(p);
        cairo_stroke(cr_);
    }
    base.use(cr_);
    for (const Path& p : pieces) {
        build(p);
        cairo_fill(cr_);
    }
    cairo_restore(cr_);
    if (shadeDepth > 0)
        shadeRim(pieces, shadeDepth);
    cairo_new_path(cr_);
}

void Pen::fill(const Path& piece, Colour base, double shadeDepth) {
    fill(std::vector<Path>{piece}, base, shadeDepth);
}

void Pen::flat(const Path& piece, Colour colour) {
    fill(std::vector<Path>{piece}, colour, 0);
}

void Pen::shadeRim(const std::vector<Path>& pieces, double depth) {
    for (double step : SHADE_STEPS) {
        cairo_push_group(cr_);
        SHADE.use(cr_);
        for (const Path& p : pieces) {
            build(p);
            cairo_fill(cr_);
        }
        cairo_set_operator(cr_, CAIRO_OPERATOR_DEST_OUT);
        for (const Path& p : pieces) {
            cairo_save(cr_);
            cairo_translate(cr_, LIGHT_X * depth * step, LIGHT_Y * depth * step);
            build(p);
            cairo_restore(cr_);
            cairo_fill(cr_);
        }
        cairo_pop_group_to_source(cr_);
        cairo_paint_with_alpha(cr_, SHADE_ALPHA / SHADE_STEPS.size());
    }
    cairo_new_path(cr_);
}

void Pen::tint(const Path& piece, Colour colour) {
    build(piece);
    colour.use(cr_);
    cairo_fill(cr_);
}

void Pen::line(const Path& path, double weight, Colour colour) {
    stroke(path, colour, weight * outline_);
}

void Pen::ribbon(const Path& path, Colour colour, double width) {
    stroke(path, INK, width + 2 * outline_);
    stroke(path, colour, width);
}

void Pen::stroke(const Path& path, Colour colour, double width) {
    build(path);
    colour.use(cr_);
    cairo_set_line_width(cr_, width);
    cairo_stroke(cr_);
}

void Pen::within(const Path& clip, const std::function<void()>& draw) {
    cairo_save(cr_);
    build(clip);
    cairo_clip(cr_);
    draw();
    cairo_restore(cr_);
}

}  // namespace assetgen::prisoners
