#pragma once
// Smoothed scaled copies for the two scales that artwork preparation draws most, doubling
// and halving, giving exactly the pixels of pixman's bilinear filter with padded edges (its
// 7-bit weights, its rounding down) at a fraction of its cost. Other draws are left to
// pixman.

#include <cstdint>

namespace platform::smooth_scale {

/// Premultiplied ARGB32 pixels, rows `stride` bytes apart.
struct Pixels {
    std::uint32_t* data;
    int width, height, stride;
};

/// Where a draw samples its source, in 16.16 fixed point as pixman computes it: the
/// sample point of the first destination pixel (already less half a pixel) and the step
/// from one destination pixel to the next along each axis.
struct Sampling {
    std::int32_t x0, y0, stepX, stepY;
};

/// Fills every pixel of `dst` from `src` through `sampling` when the sampling is an exact
/// doubling or halving that this copy knows; false, leaving `dst` untouched, otherwise.
bool draw(const Pixels& src, const Pixels& dst, const Sampling& sampling);

}  // namespace platform::smooth_scale
