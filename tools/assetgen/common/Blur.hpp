#pragma once
// Soft edges for glows, smoke and shadows: a blur of a cairo image surface.

#include <cairo.h>

namespace assetgen {

/// Blurs the ARGB32 image `surface` in place with three box passes of `radius` pixels
/// (close to a Gaussian of that radius).
void blurSurface(cairo_surface_t* surface, int radius);

}  // namespace assetgen
