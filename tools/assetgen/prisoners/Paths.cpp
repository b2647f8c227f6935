/*
 * Turns points, radii and knots into sub-paths on a cairo context and leaves filling or stroking
 * to the caller. The smooth outlines share one chain: a tangent is taken at each knot from its two
 * neighbours, and each pair of knots becomes one cubic Bézier. A mirrored outline first grows its
 * left half from the right one, then goes through the same closed curve.
 */
#include "prisoners/Paths.hpp"

#include <cmath>

namespace assetgen::prisoners {

namespace {

/// Catmull-Rom tangent at knot i (zero at corners), scaled for a cubic Bézier.
Point tangentAt(const std::vector<Knot>& k, size_t prev, size_t i, size_t next) {
    if (k[i].corner)
        return {0, 0};
    // The Catmull-Rom tangent is half the chord between the neighbours and a Bézier handle is a
    // third of the tangent, hence 1/6: neighbours 0.6 apart give a handle of 0.1.
    constexpr double TENSION = 1.0 / 6.0;
    return {(k[next].x - k[prev].x) * TENSION, (k[next].y - k[prev].y) * TENSION};
}

void curveBetween(cairo_t* cr, const Knot& a, Point ta, const Knot& b, Point tb) {
    cairo_curve_to(cr, a.x + ta.x, a.y + ta.y, b.x - tb.x, b.y - tb.y, b.x, b.y);
}

}  // namespace

void circlePath(cairo_t* cr, Point c, double r) {
    // Without a new sub-path, cairo_arc would draw a line from the previous current point to the
    // start of the circle.
    cairo_new_sub_path(cr);
    cairo_arc(cr, c.x, c.y, r, 0, 2 * M_PI);
    cairo_close_path(cr);
}

void ellipsePath(cairo_t* cr, Point c, double rx, double ry) {
    turnedEllipsePath(cr, c, rx, ry, 0);
}

void turnedEllipsePath(cairo_t* cr, Point c, double rx, double ry, double angle) {
    cairo_matrix_t saved;
    cairo_get_matrix(cr, &saved);
    cairo_translate(cr, c.x, c.y);
    cairo_rotate(cr, angle);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_close_path(cr);
    // The path points are already transformed when added, so restoring the matrix keeps the
    // ellipse and spares a later stroke from being stretched.
    cairo_set_matrix(cr, &saved);
}

void capsulePath(cairo_t* cr, Point a, double ra, Point b, double rb) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double d = std::hypot(dx, dy);
    cairo_new_sub_path(cr);
    // One circle lies inside the other, so no common tangent exists and acos would leave its
    // range; this also catches d = 0 before the division.
    if (d <= std::abs(ra - rb)) {
        const bool aBigger = ra >= rb;
        cairo_arc(cr, aBigger ? a.x : b.x, aBigger ? a.y : b.y, aBigger ? ra : rb, 0, 2 * M_PI);
        cairo_close_path(cr);
        return;
    }
    const double beta = std::atan2(dy, dx);
    // Angle from the axis to the radius at the tangent point; equal radii give a quarter turn, so
    // both ends become half circles.
    const double phi = std::acos((ra - rb) / d);
    cairo_arc(cr, b.x, b.y, rb, beta - phi, beta + phi);
    // cairo_arc joins the end of the first arc to this one with a line, which is one side of the
    // limb; closing draws the other.
    cairo_arc(cr, a.x, a.y, ra, beta + phi, beta - phi + 2 * M_PI);
    cairo_close_path(cr);
}

void roundedRectPath(cairo_t* cr, Point c, double halfW, double halfH, double r) {
    r = std::min({r, halfW, halfH});
    const double x0 = c.x - halfW, x1 = c.x + halfW, y0 = c.y - halfH, y1 = c.y + halfH;
    cairo_new_sub_path(cr);
    cairo_arc(cr, x1 - r, y0 + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x1 - r, y1 - r, r, 0, M_PI / 2);
    cairo_arc(cr, x0 + r, y1 - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x0 + r, y0 + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void heartPath(cairo_t* cr, Point c, double size) {
    const double r = size * 0.27, dx = size * 0.23;
    circlePath(cr, {c.x - dx, c.y}, r);
    circlePath(cr, {c.x + dx, c.y}, r);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, c.x - size * 0.49, c.y + size * 0.09);
    cairo_line_to(cr, c.x, c.y + size * 0.6);
    cairo_line_to(cr, c.x + size * 0.49, c.y + size * 0.09);
    cairo_close_path(cr);
}

void smoothClosedPath(cairo_t* cr, const std::vector<Knot>& k) {
    const size_t n = k.size();
    if (n < 3)
        return;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, k[0].x, k[0].y);
    for (size_t i = 0; i < n; ++i) {
        // Indices wrap round: with four knots, i = 3 joins knot 3 to knot 0, using knots 2 and 1
        // as outer neighbours.
        const size_t j = (i + 1) % n;
        const Point ti = tangentAt(k, (i + n - 1) % n, i, j);
        const Point tj = tangentAt(k, i, j, (j + 1) % n);
        curveBetween(cr, k[i], ti, k[j], tj);
    }
    cairo_close_path(cr);
}

void smoothOpenPath(cairo_t* cr, const std::vector<Knot>& k) {
    const size_t n = k.size();
    if (n < 2)
        return;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, k[0].x, k[0].y);
    for (size_t i = 0; i + 1 < n; ++i) {
        // An end knot lacks a neighbour, so its handle is zero; two knots alone give a straight
        // line.
        const Point ti = i == 0 ? Point{} : tangentAt(k, i - 1, i, i + 1);
        const Point tj = i + 2 < n ? tangentAt(k, i, i + 1, i + 2) : Point{};
        curveBetween(cr, k[i], ti, k[i + 1], tj);
    }
}

std::vector<Knot> mirrorKnots(const std::vector<Knot>& knots) {
    std::vector<Knot> out;
    for (auto it = knots.rbegin(); it != knots.rend(); ++it)
        out.push_back({-it->x, it->y, it->corner});
    return out;
}

// Needs at least two knots. The mirrored copy drops its first and last, so five knots give 5 + 3 =
// 8 and the axis points are not doubled.
void mirroredPath(cairo_t* cr, const std::vector<Knot>& rightHalf) {
    std::vector<Knot> all = rightHalf;
    const std::vector<Knot> left = mirrorKnots(rightHalf);
    // The end knots on the axis are shared by both halves.
    all.insert(all.end(), left.begin() + 1, left.end() - 1);
    smoothClosedPath(cr, all);
}

}  // namespace assetgen::prisoners
