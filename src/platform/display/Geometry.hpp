#pragma once
// Points, rectangles and 2D affine matrices in pixels, y pointing down.

#include <algorithm>
#include <cmath>

namespace platform {

/// A point or a vector in pixels.
struct Point {
    double x = 0;
    double y = 0;
};

/// An axis-aligned rectangle: top-left corner and size, in pixels.
struct Rect {
    double x = 0;
    double y = 0;
    double w = 0;
    double h = 0;

    /// True when the size is zero or negative in either direction.
    bool empty() const { return w <= 0 || h <= 0; }
    double right() const { return x + w; }
    double bottom() const { return y + h; }
    /// True when p lies inside; the left and top edges count, the right and bottom do not.
    bool contains(Point p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
    /// The smallest rectangle holding both; an empty rectangle does not count.
    Rect united(const Rect& o) const {
        if (empty())
            return o;
        if (o.empty())
            return *this;
        double l = std::min(x, o.x), t = std::min(y, o.y);
        return {l, t, std::max(right(), o.right()) - l, std::max(bottom(), o.bottom()) - t};
    }
    /// The overlap of both (empty when they do not overlap).
    Rect intersected(const Rect& o) const {
        double l = std::max(x, o.x), t = std::max(y, o.y);
        double r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
        if (r <= l || b <= t)
            return {l, t, 0, 0};
        return {l, t, r - l, b - t};
    }
};

/// Affine matrix mapping (x, y) to (a x + c y + tx, b x + d y + ty).
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    /// This transform applied after `inner`: (this * inner)(p) = this(inner(p)).
    Matrix operator*(const Matrix& inner) const {
        return {a * inner.a + c * inner.b,        b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,        b * inner.c + d * inner.d,
                a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }
    /// Zero when the transform flattens the plane (a zero scale) and has no inverse.
    double determinant() const { return a * d - b * c; }
    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The inverse; a singular matrix (zero scale) gives the identity.
    Matrix inverted() const {
        double det = determinant();
        if (det == 0)
            return {};
        double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    /// The axis-aligned bounds of r after this transform.
    Rect mapRect(const Rect& r) const {
        Point p[4] = {apply({r.x, r.y}), apply({r.right(), r.y}), apply({r.x, r.bottom()}),
                      apply({r.right(), r.bottom()})};
        double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
        for (const Point& q : p) {
            l = std::min(l, q.x), t = std::min(t, q.y), rr = std::max(rr, q.x),
            bb = std::max(bb, q.y);
        }
        return {l, t, rr - l, bb - t};
    }
    static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Matrix scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    /// Rotation by `degrees`, clockwise on screen (y down).
    static Matrix rotation(double degrees) {
        double r = degrees * M_PI / 180.0, cs = std::cos(r), sn = std::sin(r);
        return {cs, sn, -sn, cs, 0, 0};
    }
};

}  // namespace platform
