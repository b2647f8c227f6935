/*
 * Keeps one block of pixels that PixmanRenderer fills on each draw and that pixel and savePng then
 * read. The block gets its size at construction and starts opaque black, so both readers also work
 * before the first draw.
 */
#include "platform/render/SoftwareCanvas.hpp"

#include <stdexcept>
#include <string>

#include "platform/render/PixmanRenderer.hpp"
#include "platform/sdl/PngFile.hpp"
#include "platform/sdl/SdlHandles.hpp"

namespace platform {

namespace {

constexpr std::uint32_t OPAQUE_BLACK = 0xFF000000;

// Runs while pixels_ is being initialised, so a bad size throws before the buffer is allocated.
// Each side is widened before the product, which would overflow a 32-bit int at 50000 x 50000.
std::size_t checkedArea(int width, int height) {
    if (width < 1 || height < 1)
        throw std::invalid_argument("A canvas needs a size of at least 1 x 1, not " +
                                    std::to_string(width) + "x" + std::to_string(height));
    return std::size_t(width) * std::size_t(height);
}

}  // namespace

SoftwareCanvas::SoftwareCanvas(int width, int height)
    : width_(width),
      height_(height),
      pixels_(checkedArea(width, height), OPAQUE_BLACK),
      renderer_(std::make_unique<PixmanRenderer>()) {}

SoftwareCanvas::~SoftwareCanvas() = default;

void SoftwareCanvas::draw(const Stage& stage) {
    // The stride is in bytes: four per pixel and no padding, the layout pixel and savePng rely on.
    renderer_->draw(stage, pixels_.data(), width_, height_, width_ * 4);
}

std::uint32_t SoftwareCanvas::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return 0;
    return pixels_[std::size_t(y) * std::size_t(width_) + std::size_t(x)];
}

// The SDL surface borrows pixels_ instead of copying it, so it must not outlive this call.
void SoftwareCanvas::savePng(const std::filesystem::path& file) const {
    // Opaque premultiplied pixels are their straight colours: the PNG takes them as they are.
    sdl::SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(pixels_.data()), width_,
                                           height_, 32, width_ * 4, SDL_PIXELFORMAT_ARGB8888));
    if (!surface)
        throw std::runtime_error("Cannot write " + file.string() + ": " + SDL_GetError());
    PngFile::write(surface.get(), file);
}

}  // namespace platform
