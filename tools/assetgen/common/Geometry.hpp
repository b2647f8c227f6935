#pragma once
// Rectangles of the artwork, in design pixels, and the full turn.

namespace assetgen {

/// A full turn in radians.
inline constexpr double TAU = 6.283185307179586;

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
