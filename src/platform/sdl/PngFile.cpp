#include "platform/sdl/PngFile.hpp"

#include <mutex>
#include <stdexcept>
#include <system_error>

#include <png.h>

// The web build has no SDL_image: it reads PNGs through libpng alone and writes none.
#ifndef __EMSCRIPTEN__
#include <SDL_image.h>
#endif

#include "platform/Errors.hpp"

namespace platform {

namespace {

#ifndef __EMSCRIPTEN__
/// SDL_image initialises its PNG codec lazily and without a lock; do it once up front so
/// that decoding on worker threads never races on that.
void initialiseOnce() {
    static std::once_flag once;
    std::call_once(once, [] { IMG_Init(IMG_INIT_PNG); });
}
#endif

/// The error for `file`, with SDL's message. SDL keeps its error text in storage per thread
/// that it never frees for threads it did not create (the artwork workers), so it is
/// released here once the text is copied.
AssetError decodeError(const std::filesystem::path& file, const std::string& what,
                       const char* sdlMessage) {
    AssetError error(file, what + " (" + sdlMessage + ")");
    SDL_TLSCleanup();
    return error;
}

/// The byte order of SDL's ARGB8888 pixels in memory, as libpng names it.
constexpr png_uint_32 ARGB_IN_MEMORY =
    SDL_BYTEORDER == SDL_BIG_ENDIAN ? PNG_FORMAT_ARGB : PNG_FORMAT_BGRA;

/// The error for a file the decoder refused, with the decoder's own words.
AssetError refused(const std::filesystem::path& file, const png_image& image) {
    return AssetError(file, std::string("cannot be decoded (") + image.message + ")");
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
        throw refused(file, image);
    image.format = ARGB_IN_MEMORY;
    sdl::SurfacePtr argb(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(image.width),
                                                        static_cast<int>(image.height), 32,
                                                        SDL_PIXELFORMAT_ARGB8888));
    if (!argb) {
        png_image_free(&image);
        throw decodeError(file, "cannot be decoded", SDL_GetError());
    }
    if (!png_image_finish_read(&image, nullptr, argb->pixels, argb->pitch, nullptr))
        throw refused(file, image);
    return argb;
}

void PngFile::write(SDL_Surface* surface, const std::filesystem::path& file) {
#ifdef __EMSCRIPTEN__
    (void)surface;
    throw std::runtime_error("Cannot write " + file.string() + ": this build writes no PNG files");
#else
    initialiseOnce();
    if (IMG_SavePNG(surface, file.string().c_str()) != 0)
        throw std::runtime_error("Cannot write " + file.string() + ": " + IMG_GetError());
#endif
}

}  // namespace platform
