/*
 * Builds a drawing target in three dependent steps: a 32-bit ARGB surface, an SDL software
 * renderer writing into it, and a Renderer that borrows the SDL renderer. Drawing goes down this
 * chain, while pixel reads and PNG output take the surface directly.
 */
#include "platform/sdl/SdlCanvas.hpp"

#include <stdexcept>
#include <string>

#include "platform/sdl/PngFile.hpp"
#include "platform/sdl/Renderer.hpp"
#include "platform/sdl/SdlHandles.hpp"

namespace platform {

// Destroyed in reverse order: the Renderer goes before the SDL renderer it borrows, and that
// before the surface it draws into.
struct SdlCanvas::Impl {
    sdl::SurfacePtr surface;
    sdl::RendererPtr sdl;
    std::unique_ptr<Renderer> renderer;
};

SdlCanvas::SdlCanvas(int width, int height) : impl_(std::make_unique<Impl>()) {
    if (width < 1 || height < 1)
        throw std::invalid_argument("A canvas needs a size of at least 1 x 1, not " +
                                    std::to_string(width) + "x" + std::to_string(height));
    impl_->surface.reset(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!impl_->surface)
        throw std::runtime_error(std::string("Cannot make a drawing surface: ") + SDL_GetError());
    impl_->sdl.reset(SDL_CreateSoftwareRenderer(impl_->surface.get()));
    if (!impl_->sdl)
        throw std::runtime_error(std::string("Cannot make a software renderer: ") + SDL_GetError());
    impl_->renderer = std::make_unique<Renderer>(impl_->sdl.get());
}

SdlCanvas::~SdlCanvas() = default;

void SdlCanvas::draw(const Stage& stage) {
    impl_->renderer->draw(stage);
    // SDL may queue render commands, so without the flush pixel() and savePng() could read the
    // surface too early.
    SDL_RenderFlush(impl_->sdl.get());
}

std::uint32_t SdlCanvas::pixel(int x, int y) const {
    const SDL_Surface* s = impl_->surface.get();
    if (x < 0 || y < 0 || x >= s->w || y >= s->h)
        return 0;
    // pitch counts bytes and may exceed w * 4, so the row is found in bytes first.
    const auto* row = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch;
    return reinterpret_cast<const std::uint32_t*>(row)[x];
}

void SdlCanvas::savePng(const std::filesystem::path& file) const {
    PngFile::write(impl_->surface.get(), file);
}

Renderer& SdlCanvas::renderer() {
    return *impl_->renderer;
}

}  // namespace platform
