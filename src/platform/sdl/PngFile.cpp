#include "platform/sdl/PngFile.hpp"

#include <mutex>
#include <new>
#include <stdexcept>
#include <system_error>

#include <SDL_image.h>
#include <png.h>

#include "platform/Errors.hpp"

namespace platform {

namespace {

/// SDL_image initialises its PNG codec lazily and without a lock; do it once up front so
/// that decoding on worker threads never races on that.
void initialiseOnce() {
    static std::once_flag once;
    std::call_once(once, [] { IMG_Init(IMG_INIT_PNG); });
}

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
    initialiseOnce();
    if (IMG_SavePNG(surface, file.string().c_str()) != 0)
        throw std::runtime_error("Cannot write " + file.string() + ": " + IMG_GetError());
}

}  // namespace platform
