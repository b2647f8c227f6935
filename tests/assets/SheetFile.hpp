#pragma once
// A finished sprite sheet as the build wrote it: the PNG and its atlas, for tests.

#include <cairo.h>

#include <filesystem>
#include <memory>
#include <string_view>

#include "action/view/components/tools/AtlasFrame.hpp"

/// One sheet's pixels and atlas, read from <assets>/bitmaps and <assets>/atlases.
class SheetFile {
  public:
    /// Reads <dir>/bitmaps/<identity>.png and <dir>/atlases/<identity>.json; throws
    /// std::runtime_error naming the file that is missing or unreadable.
    SheetFile(const std::filesystem::path& dir, std::string_view identity);

    int width() const { return width_; }
    int height() const { return height_; }
    const tantrum::Atlas& atlas() const { return atlas_; }
    /// The frame of that name; throws std::out_of_range when the atlas lacks it.
    const tantrum::AtlasFrame& frame(std::string_view name) const;
    /// Whether the frame lies wholly on the sheet.
    bool onSheet(const tantrum::AtlasFrame& f) const;
    /// Whether two frames hold the same size and pixels.
    bool samePixels(const tantrum::AtlasFrame& a, const tantrum::AtlasFrame& b) const;
    /// How many pixels of the frame are not fully transparent.
    int visiblePixels(const tantrum::AtlasFrame& f) const;
    /// Whether the outermost ring of the frame's pixels is fully transparent, so nothing
    /// drawn was cut off at the frame's edge.
    bool clearBorder(const tantrum::AtlasFrame& f) const;

  private:
    unsigned alphaAt(int x, int y) const;

    std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> png_;
    int width_ = 0, height_ = 0;
    tantrum::Atlas atlas_;
};
