#pragma once
// A whole number drawn as seven-segment digits with flat triangles.

#include <cstdint>

#include "platform/display/Shape.hpp"

namespace platform {

/// Shows a whole number (a leading minus for negative ones) as seven-segment digits of
/// `digitHeight` pixels, left-aligned at the origin.
class SegmentNumber : public Shape {
  public:
    SegmentNumber(double digitHeight, std::uint32_t argb);
    /// Redraws with `value`.
    void setValue(long value);
    long value() const { return value_; }

  private:
    void drawDigit(int segments, double left);
    double height_;
    std::uint32_t argb_;
    long value_ = 0;
};

}  // namespace platform
