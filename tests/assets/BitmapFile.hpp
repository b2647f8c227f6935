#pragma once
// A PNG of the built asset set, decoded through cairo, for the bitmap tests.

#include <cairo.h>

#include <filesystem>
#include <memory>
#include <string>

namespace tantrum::test {

/// One decoded picture; `ok()` is false when the file is missing or unreadable.
class BitmapFile {
  public:
    /// Decodes `file`.
    explicit BitmapFile(const std::filesystem::path& file);

    bool ok() const { return ok_; }
    int width() const { return width_; }
    int height() const { return height_; }
    /// Alpha (0..255) of the pixel at (x, y), which must lie inside the picture.
    int alpha(int x, int y) const;
    /// Whether any pixel of the rectangle is not fully transparent.
    bool anyVisible(int x, int y, int w, int h) const;
    /// Whether both pictures have the same size and the same pixels.
    bool samePixels(const BitmapFile& other) const;

  private:
    std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface_;
    bool ok_ = false;
    int width_ = 0, height_ = 0;
};

/// The path of a bitmap of the built set.
std::filesystem::path bitmapPath(const std::string& identity);
/// The path of an atlas file of the built set.
std::filesystem::path atlasPath(const std::string& identity);

}  // namespace tantrum::test
