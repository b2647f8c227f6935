#pragma once
// A display object of flat-coloured triangles: rectangles, lines, circles.

#include <cstdint>
#include <vector>

#include "platform/display/DisplayObject.hpp"

namespace platform {

/// Vector content as coloured triangles (straight ARGB), drawn without texture.
/// Used for hit areas (a rectangle drawn at alpha 0 still takes the pointer), the
/// physics debug view and the platform check scene.
class Shape : public DisplayObject {
  public:
    struct Triangle {
        Point a, b, c;
        std::uint32_t argb;
    };

    void clear();
    void fillRect(const Rect& r, std::uint32_t argb);
    void fillTriangle(Point a, Point b, Point c, std::uint32_t argb);
    /// A straight line of `thickness` pixels as a thin quad.
    void line(Point a, Point b, double thickness, std::uint32_t argb);
    /// A filled circle approximated by `segments` triangles.
    void fillCircle(Point centre, double radius, std::uint32_t argb, int segments = 32);
    /// A circle outline of `thickness` pixels.
    void strokeCircle(Point centre, double radius, double thickness, std::uint32_t argb,
                      int segments = 32);

    const std::vector<Triangle>& triangles() const { return triangles_; }
    /// Bounds of all triangles.
    Rect contentBounds() const override;

  private:
    std::vector<Triangle> triangles_;
};

}  // namespace platform
