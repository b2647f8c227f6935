/*
 * Turns geometry into cairo paths without painting anything. The plain functions add their outline
 * to the context's current path at once, while those in `paths`, and openPath, return a Path that
 * holds its own copy of the numbers and replays them when called. Smooth shapes go through knots,
 * whose neighbours give the tangents for the Bézier pieces between them. Random shapes draw their
 * numbers while being built, so one Path gives the same outline at each use.
 */
#include "common/Paths.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/Geometry.hpp"
#include "common/Random.hpp"

namespace assetgen {

namespace {

/// Catmull-Rom tangent at knot i (zero at corners), scaled for a cubic Bézier.
Point tangentAt(const std::vector<Knot>& k, size_t prev, size_t i, size_t next) {
    // With a zero tangent the control points fall on the knot itself, so the curve is not rounded
    // through it and can turn sharply there.
    if (k[i].corner)
        return {0, 0};
    // The tangent is half the distance between the neighbours, and a Bézier handle is a third of
    // that, hence a sixth. Neighbours at x 0 and 60 give a handle of 10.
    constexpr double TENSION = 1.0 / 6.0;
    return {(k[next].x - k[prev].x) * TENSION, (k[next].y - k[prev].y) * TENSION};
}

void curveBetween(cairo_t* cr, const Knot& a, Point ta, const Knot& b, Point tb) {
    cairo_curve_to(cr, a.x + ta.x, a.y + ta.y, b.x - tb.x, b.y - tb.y, b.x, b.y);
}

/// A box from (x0, y0) to (x1, y1) with corners rounded by r (at most half its sides).
void roundedBox(cairo_t* cr, double x0, double y0, double x1, double y1, double r) {
    // Without a new sub-path, cairo would join the first arc to the previous current point. The
    // straight sides need no calls, because each arc is linked to the end of the one before.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x1 - r, y0 + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x1 - r, y1 - r, r, 0, M_PI / 2);
    cairo_arc(cr, x0 + r, y1 - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x0 + r, y0 + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

/// A polyline through `points`.
void polylinePath(cairo_t* cr, const std::vector<Point>& points) {
    // `points` must hold at least one point, as the first is read unchecked.
    cairo_move_to(cr, points[0].x, points[0].y);
    for (size_t i = 1; i < points.size(); ++i)
        cairo_line_to(cr, points[i].x, points[i].y);
}

}  // namespace

void circlePath(cairo_t* cr, Point c, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, c.x, c.y, r, 0, 2 * M_PI);
    cairo_close_path(cr);
}

void ellipsePath(cairo_t* cr, Point c, double rx, double ry) {
    turnedEllipsePath(cr, c, rx, ry, 0);
}

void turnedEllipsePath(cairo_t* cr, Point c, double rx, double ry, double angle) {
    cairo_matrix_t saved;
    // cairo transforms points as they are added, so the ellipse keeps its shape when the matrix is
    // put back, and a later stroke has an even width. Both radii must be non-zero for the scale to
    // be valid.
    cairo_get_matrix(cr, &saved);
    cairo_translate(cr, c.x, c.y);
    cairo_rotate(cr, angle);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_close_path(cr);
    cairo_set_matrix(cr, &saved);
}

void capsulePath(cairo_t* cr, Point a, double ra, Point b, double rb) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double d = std::hypot(dx, dy);
    cairo_new_sub_path(cr);
    // One circle lies inside the other, so the larger is the whole outline: radii 10 and 4 at
    // distance 5 give just the first. This also catches equal radii at distance 0, which would
    // divide by zero below.
    if (d <= std::abs(ra - rb)) {
        const bool aBigger = ra >= rb;
        cairo_arc(cr, aBigger ? a.x : b.x, aBigger ? a.y : b.y, aBigger ? ra : rb, 0, 2 * M_PI);
        cairo_close_path(cr);
        return;
    }
    const double beta = std::atan2(dy, dx);
    // Angle between the axis and the points where the straight sides touch the circles. Radii 10
    // and 4 at distance 12 give acos(0.5) = 60 degrees, so `b` gets a 120 degree arc and `a` the
    // other 240. Equal radii give 90 degrees and parallel sides.
    const double phi = std::acos((ra - rb) / d);
    cairo_arc(cr, b.x, b.y, rb, beta - phi, beta + phi);
    cairo_arc(cr, a.x, a.y, ra, beta + phi, beta - phi + 2 * M_PI);
    cairo_close_path(cr);
}

void roundedRectPath(cairo_t* cr, Point c, double halfW, double halfH, double r) {
    roundedBox(cr, c.x - halfW, c.y - halfH, c.x + halfW, c.y + halfH, std::min({r, halfW, halfH}));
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
    // Indices wrap round, and n - 1 is added instead of subtracting 1 because size_t cannot go
    // below zero. The tangent at `j` is computed again as `ti` in the next round, which makes the
    // pieces join smoothly.
    for (size_t i = 0; i < n; ++i) {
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
        // The end knots lack a neighbour on one side and get a zero tangent, so two knots give a
        // straight line.
        const Point ti = i == 0 ? Point{} : tangentAt(k, i - 1, i, i + 1);
        const Point tj = i + 2 < n ? tangentAt(k, i, i + 1, i + 2) : Point{};
        curveBetween(cr, k[i], ti, k[i + 1], tj);
    }
}

std::vector<Knot> mirrorKnots(const std::vector<Knot>& knots) {
    std::vector<Knot> out;
    // Reversed order lets the mirrored side carry on from where the right half ends.
    for (auto it = knots.rbegin(); it != knots.rend(); ++it)
        out.push_back({-it->x, it->y, it->corner});
    return out;
}

// The mirror axis is x = 0, and `rightHalf` must begin and end on it with at least two knots. Four
// knots make a closed outline of six.
void mirroredPath(cairo_t* cr, const std::vector<Knot>& rightHalf) {
    std::vector<Knot> all = rightHalf;
    const std::vector<Knot> left = mirrorKnots(rightHalf);
    // The end knots on the axis are shared by both halves.
    all.insert(all.end(), left.begin() + 1, left.end() - 1);
    smoothClosedPath(cr, all);
}

Path openPath(std::vector<Point> points) {
    return [points = std::move(points)](cairo_t* cr) { polylinePath(cr, points); };
}

namespace paths {

Path roundedRect(double x, double y, double w, double h, double r) {
    // The radius is held to half the shorter side: 20 on a 52 x 14 box becomes 7.
    return
        [=](cairo_t* cr) { roundedBox(cr, x, y, x + w, y + h, std::min(r, std::min(w, h) / 2)); };
}

Path circle(double cx, double cy, double r) {
    return [=](cairo_t* cr) { circlePath(cr, {cx, cy}, r); };
}

Path ellipse(double cx, double cy, double rx, double ry) {
    return [=](cairo_t* cr) { ellipsePath(cr, {cx, cy}, rx, ry); };
}

Path polygon(std::vector<Point> points) {
    return [points = std::move(points)](cairo_t* cr) {
        polylinePath(cr, points);
        cairo_close_path(cr);
    };
}

Path smoothClosed(std::vector<Point> points) {
    std::vector<Knot> knots;
    // Only positions are passed on, so each knot keeps the default for its corner flag.
    for (const Point& p : points)
        knots.push_back({p.x, p.y});
    return [knots = std::move(knots)](cairo_t* cr) { smoothClosedPath(cr, knots); };
}

Path star(double cx, double cy, double outer, double inner, int n, double turn) {
    std::vector<Point> p;
    // Points alternate between outer and inner radius, starting with an outer one at angle `turn`.
    // For n = 5 they are 36 degrees apart.
    for (int i = 0; i < 2 * n; ++i) {
        const double a = turn + i * TAU / (2 * n);
        const double r = i % 2 ? inner : outer;
        p.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return polygon(std::move(p));
}

Path splash(Random& random, double cx, double cy, double r, int spikes) {
    std::vector<Point> p;
    const double start = random.range(0, TAU);
    // Each spike adds four points in order of angle: the valley half a step before it, then three
    // that round off the tip. The tip reaches up to 0.22 radians to each side, so with 14 spikes
    // or fewer it cannot pass the next valley.
    for (int i = 0; i < spikes; ++i) {
        const double a = start + i * TAU / spikes;
        const double arm = r * random.range(1.05, 1.55);
        const double valley = r * random.range(0.62, 0.8);
        const double w = random.range(0.12, 0.22);
        p.push_back({cx + valley * std::cos(a - 0.5 * TAU / spikes),
                     cy + valley * std::sin(a - 0.5 * TAU / spikes)});
        p.push_back({cx + arm * 0.92 * std::cos(a - w), cy + arm * 0.92 * std::sin(a - w)});
        p.push_back({cx + arm * std::cos(a), cy + arm * std::sin(a)});
        p.push_back({cx + arm * 0.92 * std::cos(a + w), cy + arm * 0.92 * std::sin(a + w)});
    }
    return smoothClosed(std::move(p));
}

Path cloud(Random& random, double cx, double cy, double rx, double ry, int n) {
    std::vector<Point> p;
    // Fixed dips at 0.86 of the radii alternate with random bumps halfway between them. Bumps
    // reach up to 1.22 times the radii, so the cloud can be larger than `rx` and `ry` suggest.
    for (int i = 0; i < n; ++i) {
        const double a = i * TAU / n;
        const double bump = random.range(1.0, 1.22);
        const double mid = a + 0.5 * TAU / n;
        p.push_back({cx + rx * 0.86 * std::cos(a), cy + ry * 0.86 * std::sin(a)});
        p.push_back({cx + rx * bump * std::cos(mid), cy + ry * bump * std::sin(mid)});
    }
    return smoothClosed(std::move(p));
}

Path both(Path a, Path b) {
    // Both outlines land in one current path, so a single fill or stroke handles them together.
    return [a = std::move(a), b = std::move(b)](cairo_t* cr) {
        a(cr);
        b(cr);
    };
}

}  // namespace paths
}  // namespace assetgen
