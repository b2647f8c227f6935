/*
 * Builds every figure from triangles appended to one list, which contentBounds() scans afresh on
 * each call. Methods that change the list call invalidate() afterwards; strokeCircle() leaves that
 * to line().
 */
#include "platform/display/Shape.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

void Shape::clear() {
    // Clearing an empty shape changes nothing, so it skips invalidate().
    if (triangles_.empty())
        return;
    triangles_.clear();
    invalidate();
}

void Shape::fillRect(const Rect& r, std::uint32_t argb) {
    Point tl{r.x, r.y}, tr{r.right(), r.y}, bl{r.x, r.bottom()}, br{r.right(), r.bottom()};
    triangles_.push_back({tl, tr, br, argb});
    triangles_.push_back({tl, br, bl, argb});
    invalidate();
}

void Shape::fillTriangle(Point a, Point b, Point c, std::uint32_t argb) {
    triangles_.push_back({a, b, c, argb});
    invalidate();
}

void Shape::line(Point a, Point b, double thickness, std::uint32_t argb) {
    double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
    // Coinciding ends give no direction, and the division by len below would fail.
    if (len == 0)
        return;
    // Half the thickness, at right angles to the line: from (0, 0) to (10, 0) with thickness 4
    // this is (0, 2), so the quad spans y -2 to 2.
    double nx = -dy / len * thickness / 2, ny = dx / len * thickness / 2;
    Point p1{a.x + nx, a.y + ny}, p2{b.x + nx, b.y + ny}, p3{b.x - nx, b.y - ny},
        p4{a.x - nx, a.y - ny};
    triangles_.push_back({p1, p2, p3, argb});
    triangles_.push_back({p1, p3, p4, argb});
    invalidate();
}

void Shape::fillCircle(Point centre, double radius, std::uint32_t argb, int segments) {
    // Fewer than three corners would enclose no area.
    segments = std::max(segments, 3);
    for (int i = 0; i < segments; ++i) {
        // Each slice ends at the angle where the next begins, so neighbours share an edge; four
        // segments put corners at 0, 90, 180 and 270 degrees.
        double a0 = 2 * M_PI * i / segments, a1 = 2 * M_PI * (i + 1) / segments;
        triangles_.push_back({centre,
                              {centre.x + radius * std::cos(a0), centre.y + radius * std::sin(a0)},
                              {centre.x + radius * std::cos(a1), centre.y + radius * std::sin(a1)},
                              argb});
    }
    invalidate();
}

void Shape::strokeCircle(Point centre, double radius, double thickness, std::uint32_t argb,
                         int segments) {
    segments = std::max(segments, 3);
    for (int i = 0; i < segments; ++i) {
        double a0 = 2 * M_PI * i / segments, a1 = 2 * M_PI * (i + 1) / segments;
        // Each side is a separate quad centred on the chord, half its thickness inside and half
        // outside. With radius 0 line() adds nothing.
        line({centre.x + radius * std::cos(a0), centre.y + radius * std::sin(a0)},
             {centre.x + radius * std::cos(a1), centre.y + radius * std::sin(a1)}, thickness, argb);
    }
}

Rect Shape::contentBounds() const {
    Rect r;
    for (const auto& t : triangles_) {
        double l = std::min({t.a.x, t.b.x, t.c.x}), u = std::min({t.a.y, t.b.y, t.c.y});
        double rr = std::max({t.a.x, t.b.x, t.c.x}), bb = std::max({t.a.y, t.b.y, t.c.y});
        // united() ignores empty rectangles, so the initial r does not pull the bounds to the
        // origin, and triangles without width or height do not count.
        r = r.united({l, u, rr - l, bb - u});
    }
    return r;
}

}  // namespace platform
