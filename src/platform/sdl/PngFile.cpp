#include "platform/sdl/PngFile.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>
#include <stdexcept>
#include <system_error>
#include <vector>

#include <SDL.h>
#include <png.h>

#include "platform/Errors.hpp"

namespace platform {

namespace {

/// The byte order of SDL's ARGB8888 pixels in memory, as libpng names it.
constexpr png_uint_32 ARGB_IN_MEMORY =
    SDL_BYTEORDER == SDL_BIG_ENDIAN ? PNG_FORMAT_ARGB : PNG_FORMAT_BGRA;

/// Throws the error for a file the decoder refused, with the decoder's own words; memory
/// that ran out is said as such, since the picture itself may be intact.
[[noreturn]] void refused(const std::filesystem::path& file, png_image& image) {
    const std::string message = image.message;
    png_image_free(&image);
    if (message.find("memory") != std::string::npos)
        throw std::bad_alloc();
    throw AssetError(file, "cannot be decoded (" + message + ")");
}

/// Writes `size` bytes to `file`, replacing it; throws std::runtime_error naming the file,
/// and removes what was written, when any of them does not reach it.
void writeWhole(const std::filesystem::path& file, const unsigned char* data, std::size_t size) {
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (!out)
        throw std::runtime_error("the picture " + file.string() + " cannot be written (" +
                                 std::strerror(errno) + ")");
    const bool written = std::fwrite(data, 1, size, out) == size && std::fflush(out) == 0;
    const int writeErrno = errno;
    const bool closed = std::fclose(out) == 0;
    if (written && closed)
        return;
    const std::string why = std::strerror(written ? errno : writeErrno);
    std::error_code ec;
    std::filesystem::remove(file, ec);
    throw std::runtime_error("the picture " + file.string() + " cannot be written (" + why + ")");
}

}  // namespace

sdl::SurfacePtr PngFile::read(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec))
        throw AssetError(file, "is missing");
    // libpng's own reader keeps its complaints in the image record instead of printing
    // them, so a damaged file makes one message: ours.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, file.c_str()))
        refused(file, image);
    image.format = ARGB_IN_MEMORY;
    sdl::SurfacePtr argb(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(image.width),
                                                        static_cast<int>(image.height), 32,
                                                        SDL_PIXELFORMAT_ARGB8888));
    if (!argb) {
        // The size was read from a valid header: only memory can be wanting.
        png_image_free(&image);
        SDL_TLSCleanup();
        throw std::bad_alloc();
    }
    if (!png_image_finish_read(&image, nullptr, argb->pixels, argb->pitch, nullptr))
        refused(file, image);
    return argb;
}

void PngFile::write(SDL_Surface* surface, const std::filesystem::path& file) {
    // Encoded whole in memory first, so that a file that cannot take every byte (a full
    // disk, a size limit) is found out, said, and removed rather than left cut short.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(surface->w);
    image.height = static_cast<png_uint_32>(surface->h);
    image.format = ARGB_IN_MEMORY;
    png_alloc_size_t size = 0;
    if (!png_image_write_get_memory_size(image, size, 0, surface->pixels, surface->pitch, nullptr))
        throw std::runtime_error("the picture " + file.string() + " cannot be encoded (" +
                                 image.message + ")");
    std::vector<unsigned char> bytes(size);
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, surface->pixels, surface->pitch,
                                   nullptr))
        throw std::runtime_error("the picture " + file.string() + " cannot be encoded (" +
                                 image.message + ")");
    writeWhole(file, bytes.data(), size);
}

}  // namespace platform
