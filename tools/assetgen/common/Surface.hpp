#pragma once
// A cairo image surface owned by RAII, with the drawing context that paints on it.

#include <cairo.h>

#include <filesystem>
#include <memory>

namespace assetgen {

/// An ARGB32 cairo surface of a fixed size and a cairo context on it.
class Surface {
  public:
    /// A fully transparent surface of w x h pixels.
    Surface(int w, int h);
    ~Surface();
    Surface(Surface&& other) noexcept;
    Surface& operator=(Surface&& other) noexcept;
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    int width() const { return w_; }
    int height() const { return h_; }
    /// The drawing context (owned by the surface).
    cairo_t* cr() const { return cr_; }
    cairo_surface_t* surface() const { return surface_; }
    /// Writes the pixels as PNG; throws std::runtime_error on failure.
    void writePng(const std::filesystem::path& file) const;
    /// Copies another surface's pixels with their top-left corner at (x, y) (source-over).
    void paint(const Surface& other, double x, double y);

  private:
    int w_, h_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

}  // namespace assetgen
