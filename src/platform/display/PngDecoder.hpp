#pragma once
// A fast decoder for the PNG kinds the artwork is made of, straight into premultiplied ARGB32.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>

namespace platform {

/// Decodes 8-bit RGB and RGBA PNG files without interlacing (what the asset generator and
/// the screenshots write) in one pass: the image stream is inflated whole by libdeflate, the
/// rows are unfiltered and turned into premultiplied ARGB32 in place, colour rounded down
/// as SDL's premultiplication rounds it. Any other file, and any damaged one, is declined so
/// that the general decoder (PngFile) can take it or report it. Safe to use from several threads.
class PngDecoder {
  public:
    struct FreeDeleter {
        void operator()(void* p) const { std::free(p); }
    };
    /// Decoded pixels: rows of width x 4 bytes back to back; `pixels` is from std::malloc.
    struct Pixels {
        int width = 0, height = 0;
        std::unique_ptr<std::uint32_t[], FreeDeleter> pixels;
    };

    /// The pixels of `file`, or nothing when the file is missing, unreadable, damaged, wider
    /// or higher than `maxSide`, or of a kind this decoder leaves to the general one.
    static std::optional<Pixels> decode(const std::filesystem::path& file, int maxSide);
};

}  // namespace platform
