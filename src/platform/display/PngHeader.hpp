#pragma once
// The pixel size of a PNG file, read from its header without decoding it.

#include <filesystem>

namespace platform {

/// The width and height a PNG file's header gives.
class PngHeader {
  public:
    /// Reads the signature and the image header of `file`. Throws AssetError naming the
    /// file when it is missing, unreadable or does not start as a PNG does.
    static PngHeader read(const std::filesystem::path& file);

    int width() const { return width_; }
    int height() const { return height_; }

  private:
    PngHeader(int width, int height) : width_(width), height_(height) {}
    int width_;
    int height_;
};

}  // namespace platform
