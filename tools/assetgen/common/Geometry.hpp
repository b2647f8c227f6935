#pragma once
// Points and rectangles of the artwork, and turning a point.

#include <cmath>

namespace assetgen {

/// A full turn in radians.
inline constexpr double TAU = 6.283185307179586;

struct Point {
    double x = 0, y = 0;
};

/// `v` turned by `degrees` about the origin (clockwise on screen, where y points down).
inline Point turned(Point v, double degrees) {
    const double a = degrees * M_PI / 180.0;
    return {v.x * std::cos(a) - v.y * std::sin(a), v.x * std::sin(a) + v.y * std::cos(a)};
}

struct Rect {
    double x = 0, y = 0, w = 0, h = 0;
    double cx() const { return x + w / 2; }
    double cy() const { return y + h / 2; }
    double right() const { return x + w; }
    double bottom() const { return y + h; }
    /// This rectangle shrunk by d on every side.
    Rect inset(double d) const { return {x + d, y + d, w - 2 * d, h - 2 * d}; }
};

}  // namespace assetgen
