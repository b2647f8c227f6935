#pragma once
// PNG files, decoded by libpng to 32-bit ARGB surfaces and encoded from them by libpng.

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
    /// Encodes `surface` (ARGB8888, straight alpha) into `file`. Throws std::runtime_error
    /// naming the file when it cannot be written whole; no part of a file is left behind.
    static void write(SDL_Surface* surface, const std::filesystem::path& file);
};

}  // namespace platform
