#pragma once
// PNG files through SDL_image, decoded to and encoded from 32-bit ARGB surfaces.

#include <filesystem>

#include "platform/sdl/SdlHandles.hpp"

namespace platform {

/// Reads and writes PNG files. Safe to use from several threads at once.
class PngFile {
  public:
    /// Decodes `file` into a straight-alpha ARGB8888 surface. Throws AssetError naming the
    /// file when it is missing or cannot be decoded.
    static sdl::SurfacePtr read(const std::filesystem::path& file);
    /// Encodes `surface` into `file`. Throws std::runtime_error naming the file on failure.
    static void write(SDL_Surface* surface, const std::filesystem::path& file);
};

}  // namespace platform
