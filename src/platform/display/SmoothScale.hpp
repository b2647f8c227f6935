#pragma once
// Smoothed scaled copies for the draws of artwork preparation (enlargements, doubling and
// halving), giving exactly the pixels of pixman's bilinear filter with padded edges (its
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

/// Fills every pixel of `dst` from `src` through `sampling` when the sampling enlarges
/// (steps of a pixel or less) or halves exactly; false, leaving `dst` untouched, otherwise.
bool draw(const Pixels& src, const Pixels& dst, const Sampling& sampling);

/// Fills `dst` with the drawing of `src` through `sampling` into width x height pixels,
/// halved as halve() does, when the sampling enlarges (steps of a pixel or less); false,
/// leaving `dst` untouched, otherwise. The drawing is never held whole.
bool drawAndHalve(const Pixels& src, int width, int height, const Pixels& dst,
                  const Sampling& sampling);

/// Halves `src` into `dst` as a smoothed draw at scale 0.5 does: each pixel of `dst` is
/// the four under it, summed per channel and shifted down by 2. `dst` must be at most
/// half as wide and half as high.
void halve(const Pixels& src, const Pixels& dst);

}  // namespace platform::smooth_scale
