#pragma once
// A PNG of the built asset set, decoded through cairo, for the bitmap tests.

#include <cairo.h>

#include <filesystem>
#include <memory>

#include "action/model/vo/AtlasFrame.hpp"

namespace tantrum::test {

/// One decoded picture; `ok()` is false when the file is missing or unreadable. Rectangles
/// are atlas records (only their position and size count).
class BitmapFile {
  public:
    /// Decodes `file`.
    explicit BitmapFile(const std::filesystem::path& file);

    bool ok() const { return ok_; }
    int width() const { return width_; }
    int height() const { return height_; }
    /// Alpha (0..255) of the pixel at (x, y), which must lie inside the picture.
    int alpha(int x, int y) const;
    /// Whether the rectangle is not empty and lies wholly on the picture.
    bool contains(const AtlasFrame& r) const;
    /// Whether any pixel of the rectangle is not fully transparent.
    bool anyVisible(int x, int y, int w, int h) const;
    /// How many pixels of the rectangle are not fully transparent.
    int visiblePixels(const AtlasFrame& r) const;
    /// Whether the outermost ring of the rectangle's pixels is fully transparent, so nothing
    /// drawn was cut off at its edge.
    bool clearBorder(const AtlasFrame& r) const;
    /// Whether both pictures have the same size and the same pixels.
    bool samePixels(const BitmapFile& other) const;
    /// Whether two rectangles of this picture have the same size and the same pixels.
    bool samePixels(const AtlasFrame& a, const AtlasFrame& b) const;

  private:
    /// The bytes of row y, from column x on.
    const unsigned char* at(int x, int y) const;

    std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface_;
    bool ok_ = false;
    int width_ = 0, height_ = 0;
};

}  // namespace tantrum::test
