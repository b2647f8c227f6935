#pragma once
// A whole number drawn as seven-segment digits with flat triangles.

#include <cstdint>

#include "platform/display/Shape.hpp"

namespace platform {

/// Shows a whole number (a leading minus for negative ones) as seven-segment digits of
/// `digitHeight` pixels, left-aligned at the origin.
class SegmentNumber : public Shape {
  public:
    /// Digits `digitHeight` pixels high in colour `argb` (straight ARGB), showing 0.
    SegmentNumber(double digitHeight, std::uint32_t argb);
    /// Shows `value` (redrawn only when it changes).
    void setValue(long value);
    /// The number shown.
    long value() const { return value_; }

  private:
    void draw();
    void drawDigit(int segments, double left);
    double height_;
    std::uint32_t argb_;
    long value_ = 0;
};

}  // namespace platform
