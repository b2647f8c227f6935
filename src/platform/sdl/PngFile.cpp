#include "platform/sdl/PngFile.hpp"

#include <mutex>
#include <stdexcept>
#include <system_error>

#include <SDL_image.h>

#include "platform/Errors.hpp"

namespace platform {

namespace {

/// SDL_image initialises its PNG codec lazily and without a lock; do it once up front so
/// that decoding on worker threads never races on that.
void initialiseOnce() {
    static std::once_flag once;
    std::call_once(once, [] { IMG_Init(IMG_INIT_PNG); });
}

/// The error for `file`, with SDL's message. SDL keeps its error text in storage per thread
/// that it never frees for threads it did not create (the artwork workers), so it is
/// released here once the text is copied.
AssetError decodeError(const std::filesystem::path& file, const std::string& what,
                       const char* sdlMessage) {
    AssetError error(file, what + " (" + sdlMessage + ")");
    SDL_TLSCleanup();
    return error;
}

}  // namespace

sdl::SurfacePtr PngFile::read(const std::filesystem::path& file) {
    initialiseOnce();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec))
        throw AssetError(file, "is missing");
    sdl::SurfacePtr decoded(IMG_Load(file.string().c_str()));
    if (!decoded)
        throw decodeError(file, "cannot be decoded", IMG_GetError());
    sdl::SurfacePtr argb(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!argb)
        throw decodeError(file, "cannot be converted", SDL_GetError());
    return argb;
}

void PngFile::write(SDL_Surface* surface, const std::filesystem::path& file) {
    initialiseOnce();
    if (IMG_SavePNG(surface, file.string().c_str()) != 0)
        throw std::runtime_error("Cannot write " + file.string() + ": " + IMG_GetError());
}

}  // namespace platform
