/*
 * Paints a face in two layers, the body's darkened silhouette and then the body itself, so the
 * painter is called twice for each face.
 */
#include "common/ButtonFace.hpp"

#include "common/Colour.hpp"

namespace assetgen {

ButtonFace::ButtonFace(int w, int h) : w_(w), h_(h) {}

Surface ButtonFace::resting(const ButtonBody& body) const {
    return face(body, false);
}

Surface ButtonFace::pressed(const ButtonBody& body) const {
    return face(body, true);
}

Surface ButtonFace::face(const ButtonBody& body, bool pressed) const {
    Surface s(w_, h_);
    cairo_t* cr = s.cr();
    // For 100 x 60 the body is 92 x 45 at y 4; its shadow lies at y 11 and a pressed body at y 10,
    // one pixel above it.
    const Rect rest{MARGIN, MARGIN, w_ - 2 * MARGIN, h_ - 2 * MARGIN - DEPTH};
    const Rect place = pressed ? Rect{rest.x, rest.y + DEPTH - 1, rest.w, rest.h} : rest;

    // The shadow is the body's own silhouette, dark, at the bottom.
    cairo_push_group(cr);
    body(cr, {rest.x, rest.y + DEPTH, rest.w, rest.h}, pressed);
    // ATOP colours only what the group already holds, so the margin stays transparent.
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    palette::SHADOW.withAlpha(0.85).use(cr);
    cairo_paint(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);

    cairo_push_group(cr);
    body(cr, place, pressed);
    if (pressed) {
        cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
        cairo_set_source_rgba(cr, 0.08, 0.03, 0.06, 0.28);
        cairo_paint(cr);
    }
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
    return s;
}

}  // namespace assetgen
