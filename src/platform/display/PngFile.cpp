#include "platform/display/PngFile.hpp"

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

}  // namespace

sdl::SurfacePtr PngFile::read(const std::filesystem::path& file) {
    initialiseOnce();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec))
        throw AssetError(file, "is missing");
    sdl::SurfacePtr decoded(IMG_Load(file.string().c_str()));
    if (!decoded)
        throw AssetError(file, std::string("cannot be decoded (") + IMG_GetError() + ")");
    sdl::SurfacePtr argb(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!argb)
        throw AssetError(file, std::string("cannot be converted (") + SDL_GetError() + ")");
    return argb;
}

void PngFile::write(SDL_Surface* surface, const std::filesystem::path& file) {
    initialiseOnce();
    if (IMG_SavePNG(surface, file.string().c_str()) != 0)
        throw std::runtime_error("Cannot write " + file.string() + ": " + IMG_GetError());
}

}  // namespace platform
