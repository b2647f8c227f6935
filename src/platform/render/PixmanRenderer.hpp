#pragma once
// Draws a display tree into a pixel buffer with pixman: the software path of screenshots,
// headless runs, tests and benchmarks.

#include <cstdint>
#include <memory>

namespace platform {

class Stage;

/// Draws a stage into a pixel buffer with pixman's compositing, giving the
/// pictures of the SDL Renderer: every bitmap under its full transform (bilinear where the
/// bitmap asks for smoothing and the stage quality is high, else nearest), unscaled and
/// unturned bitmaps snapped to whole pixels, alpha as a uniform mask, masks as clip
/// rectangles on whole pixels, shapes as hard-edged triangles. Opaque bitmaps that cover
/// whole pixels are copied instead of blended; it remembers per data and version which
/// ones are opaque.
class PixmanRenderer {
  public:
    PixmanRenderer();
    ~PixmanRenderer();
    PixmanRenderer(const PixmanRenderer&) = delete;
    PixmanRenderer& operator=(const PixmanRenderer&) = delete;

    /// Clears `width` x `height` premultiplied ARGB32 pixels (rows `stride` bytes apart) to
    /// opaque black and draws the whole tree on them, clipped to them. The result is opaque.
    void draw(const Stage& stage, std::uint32_t* pixels, int width, int height, int stride);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
