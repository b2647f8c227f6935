/*
 * Turns shapes, given as functions that trace a path, into painted layers on a cairo context. Each
 * basic painter saves the context, traces the shape afresh, paints and restores, so colours,
 * widths and clips do not leak out. The combined calls trace a shape once per layer, so it must
 * give the same path each time. Outlines come last, since half of each line lies inside the shape
 * and the shade would darken it.
 */
#include "common/Ink.hpp"

namespace assetgen {

Ink::Ink(cairo_t* cr, double outline) : cr_(cr), outline_(outline) {}

void Ink::fill(const Path& shape, Colour base) const {
    tint(shape, base);
    shade(shape);
    edge(shape);
}

void Ink::flat(const Path& shape, Colour colour) const {
    tint(shape, colour);
    edge(shape);
}

void Ink::tint(const Path& shape, Colour colour) const {
    cairo_save(cr_);
    // Saving the context does not set the current path aside, so leftovers from the caller must be
    // cleared or they would be filled too.
    cairo_new_path(cr_);
    shape(cr_);
    colour.use(cr_);
    cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_WINDING);
    cairo_fill(cr_);
    cairo_restore(cr_);
}

void Ink::edge(const Path& shape, Colour colour) const {
    cairo_save(cr_);
    cairo_new_path(cr_);
    shape(cr_);
    colour.use(cr_);
    cairo_set_line_width(cr_, outline_);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr_);
    cairo_restore(cr_);
}

void Ink::wash(const Path& shape, Colour top, double topStop, Colour bottom,
               double bottomStop) const {
    cairo_save(cr_);
    cairo_new_path(cr_);
    shape(cr_);
    double x0, y0, x1, y1;
    // The extents must be read before the clip, which consumes the path. For a shape from y 100 to
    // 300, a stop of 0.5 lies at 200.
    cairo_fill_extents(cr_, &x0, &y0, &x1, &y1);
    cairo_clip(cr_);
    paintLinearWash(cr_, {0, y0 + (y1 - y0) * topStop}, {0, y0 + (y1 - y0) * bottomStop}, top,
                    bottom);
    cairo_restore(cr_);
}

void Ink::shade(const Path& shape, double depth, double strength) const {
    const Colour dusk{0.1, 0.03, 0.08, 0};
    wash(shape, dusk, 1 - depth, dusk.withAlpha(strength), 1);
}

void Ink::gloss(const Path& shape, double strength) const {
    wash(shape, palette::WHITE.withAlpha(strength), 0, palette::WHITE.withAlpha(0), 0.35);
}

void Ink::stroke(const Path& path, Colour colour, double width) const {
    cairo_save(cr_);
    cairo_new_path(cr_);
    path(cr_);
    colour.use(cr_);
    cairo_set_line_width(cr_, width);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr_);
    cairo_restore(cr_);
}

void Ink::inkedStroke(const Path& path, Colour colour, double width) const {
    // Width 10 with outline 3 puts a 16 px ink line under the colour, leaving 3 px on each side.
    stroke(path, palette::INK, width + 2 * outline_);
    stroke(path, colour, width);
}

void Ink::within(const Path& clip, const std::function<void()>& draw) const {
    cairo_save(cr_);
    cairo_new_path(cr_);
    clip(cr_);
    cairo_clip(cr_);
    draw();
    cairo_restore(cr_);
}

void paintLinearWash(cairo_t* cr, Point from, Point to, Colour start, Colour end) {
    cairo_pattern_t* g = cairo_pattern_create_linear(from.x, from.y, to.x, to.y);
    start.stop(g, 0);
    end.stop(g, 1);
    cairo_save(cr);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_pattern_destroy(g);
}

}  // namespace assetgen
