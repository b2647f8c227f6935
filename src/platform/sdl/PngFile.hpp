#pragma once
// PNG files, decoded by libpng (the decoder under SDL_image) to 32-bit ARGB surfaces and
// encoded from them through SDL_image.

#include <filesystem>

#include "platform/sdl/SdlHandles.hpp"

namespace platform {

/// Reads and writes PNG files. Safe to use from several threads at once.
class PngFile {
  public:
    /// Decodes `file` into a straight-alpha ARGB8888 surface. Throws AssetError naming the
    /// file, with the decoder's reason, when it is missing or cannot be decoded; nothing is
    /// printed.
    static sdl::SurfacePtr read(const std::filesystem::path& file);
    /// Encodes `surface` into `file`. Throws std::runtime_error naming the file on failure
    /// (always in the web build, which writes no PNG files).
    static void write(SDL_Surface* surface, const std::filesystem::path& file);
};

}  // namespace platform
