#pragma once
// PNG encoding of a cairo surface, tuned for fast decoding at start-up.

#include <cairo.h>

#include <filesystem>

namespace assetgen {

/// Writes an ARGB32 or RGB24 cairo surface as an 8-bit PNG with the same pixels cairo's own
/// writer gives (straight RGBA, or RGB when every pixel is opaque), but with every row left
/// unfiltered and the strongest deflate level: on flat-coloured artwork that is no larger than
/// adaptive filtering, and the game skips the costly unfiltering of every row when it decodes.
class PngWriter {
  public:
    /// Encodes `surface` (flushed) into `file`. Throws std::runtime_error naming the file on
    /// failure or for a surface format other than ARGB32 and RGB24.
    static void write(cairo_surface_t* surface, const std::filesystem::path& file);
};

}  // namespace assetgen
