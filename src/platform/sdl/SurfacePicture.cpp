/*
 * Draws a stage on the CPU into a window's SDL surface. draw() blackens the bands around the
 * picture, then takes one of three paths: straight into the surface's pixels, through picture_ and
 * a pixman scale, or through picture_ and an SDL blit that converts the format. The first two
 * write to the pixels themselves and so run under the surface's lock, while the blit needs the
 * lock released. present() fetches the window's surface, calls draw() and shows the result.
 */
#include "platform/sdl/SurfacePicture.hpp"

#include <SDL.h>
#include <pixman.h>

#include <algorithm>

#include "platform/render/PixmanRenderer.hpp"
#include "platform/sdl/SdlHandles.hpp"

namespace platform {

namespace {

constexpr std::uint32_t OPAQUE_BLACK = 0xFF000000;
constexpr std::uint32_t ARGB_RED = 0x00FF0000, ARGB_GREEN = 0x0000FF00, ARGB_BLUE = 0x000000FF;

/// True when the surface's pixels are laid out as pixman's a8r8g8b8 / x8r8g8b8.
bool argb32(const SDL_Surface& s) {
    const SDL_PixelFormat& f = *s.format;
    // An alpha mask of 0 is the x8 layout, which has the same colour positions as a8. Any other
    // depth or channel order is left to the converting blit.
    return f.BytesPerPixel == 4 && f.Rmask == ARGB_RED && f.Gmask == ARGB_GREEN &&
           f.Bmask == ARGB_BLUE && (f.Amask == 0 || f.Amask == OPAQUE_BLACK);
}

// The pitch is in bytes and may be more than w * 4, so the row step is made on a byte pointer and
// only x counts whole pixels.
std::uint32_t* pixelAt(const SDL_Surface& s, int x, int y) {
    return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s.pixels) +
                                            std::ptrdiff_t(y) * s.pitch) +
           x;
}

/// Paints the part of `s` outside the fit's picture black.
void paintBands(SDL_Surface& s, const WindowFit& fit) {
    // Each far edge is clamped from its near edge, so a fit that hangs off the surface gives empty
    // bands, not negative ones. A 375x600 fit at x 212 on an 800x600 surface has left 212 and
    // right 587: side bands 212 and 213 wide, none above or below.
    const int top = std::clamp(fit.y, 0, s.h), bottom = std::clamp(fit.y + fit.h, top, s.h);
    const int left = std::clamp(fit.x, 0, s.w), right = std::clamp(fit.x + fit.w, left, s.w);
    const SDL_Rect bands[] = {{0, 0, s.w, top},
                              {0, bottom, s.w, s.h - bottom},
                              {0, top, left, bottom - top},
                              {right, top, s.w - right, bottom - top}};
    for (const SDL_Rect& band : bands)
        if (band.w > 0 && band.h > 0)
            SDL_FillRect(&s, &band, SDL_MapRGB(s.format, 0, 0, 0));
}

bool liesWithin(const WindowFit& fit, const SDL_Surface& s) {
    return fit.x >= 0 && fit.y >= 0 && fit.x + fit.w <= s.w && fit.y + fit.h <= s.h;
}

/// Scales the stage-size picture `from` into `s` at the fit, clipped to the surface.
void scaleInto(std::uint32_t* from, SDL_Surface& s, const WindowFit& fit) {
    pixman_image_t* source =
        pixman_image_create_bits(PIXMAN_x8r8g8b8, fit.stage.w, fit.stage.h, from, fit.stage.w * 4);
    pixman_image_t* target = pixman_image_create_bits(
        PIXMAN_x8r8g8b8, s.w, s.h, static_cast<std::uint32_t*>(s.pixels), s.pitch);
    pixman_transform_t scale;
    // Pixman's transform maps target positions back to the source, so the factor is stage over
    // fit: a stage 400 wide shown 800 wide gets 0.5.
    pixman_transform_init_scale(&scale, pixman_double_to_fixed(double(fit.stage.w) / fit.w),
                                pixman_double_to_fixed(double(fit.stage.h) / fit.h));
    pixman_image_set_transform(source, &scale);
    pixman_image_set_filter(source, fit.unscaled() ? PIXMAN_FILTER_NEAREST : PIXMAN_FILTER_BILINEAR,
                            nullptr, 0);
    pixman_image_set_repeat(source, PIXMAN_REPEAT_PAD);  // no dark seam at the edges
    pixman_image_composite32(PIXMAN_OP_SRC, source, nullptr, target, 0, 0, 0, 0, fit.x, fit.y,
                             fit.w, fit.h);
    // Both images only borrow their pixels; this frees the wrappers and leaves picture_ and the
    // surface's memory alone.
    pixman_image_unref(target);
    pixman_image_unref(source);
}

/// Blits the stage-size picture `from` into `s` at the fit, converting its pixels.
void convertInto(std::uint32_t* from, SDL_Surface& s, const WindowFit& fit) {
    // This surface borrows `from` without copying it, so the picture must stay in place until the
    // blit is done.
    sdl::SurfacePtr source(SDL_CreateRGBSurfaceWithFormatFrom(
        from, fit.stage.w, fit.stage.h, 32, fit.stage.w * 4, SDL_PIXELFORMAT_RGB888));
    if (!source)
        return;
    SDL_SetSurfaceBlendMode(source.get(), SDL_BLENDMODE_NONE);
    // SDL takes this rectangle as non-const and may change it, so the blit gets a local copy of
    // the fit.
    SDL_Rect place{fit.x, fit.y, fit.w, fit.h};
    SDL_BlitScaled(source.get(), nullptr, &s, &place);
}

}  // namespace

SurfacePicture::SurfacePicture() : renderer_(std::make_unique<PixmanRenderer>()) {}

// Defined here, where PixmanRenderer is a complete type, because the header only declares it and
// unique_ptr must be able to delete it.
SurfacePicture::~SurfacePicture() = default;

// The returned pointer is good only until picture_ is next resized or assigned.
std::uint32_t* SurfacePicture::drawPicture(const Stage& stage, PixelSize size) {
    picture_.resize(std::size_t(size.w) * std::size_t(size.h));
    renderer_->draw(stage, picture_.data(), size.w, size.h, size.w * 4);
    return picture_.data();
}

void SurfacePicture::draw(const Stage& stage, SDL_Surface& surface, const WindowFit& fit) {
    // An empty size would divide by zero in scaleInto(). Returning here leaves the whole surface
    // untouched, bands included.
    if (fit.stage.w < 1 || fit.stage.h < 1 || fit.w < 1 || fit.h < 1)
        return;
    const bool locked = SDL_MUSTLOCK(&surface);
    if (locked && SDL_LockSurface(&surface) != 0)
        return;
    paintBands(surface, fit);
    if (!argb32(surface)) {
        // SDL refuses to blit to a locked surface, so the lock goes before convertInto(), and this
        // path returns without reaching the unlock at the end.
        if (locked)
            SDL_UnlockSurface(&surface);
        convertInto(drawPicture(stage, fit.stage), surface, fit);
        return;
    }
    // The renderer is given only a start pointer, a size and a pitch, so it cannot clip to the
    // surface. An unscaled picture that sticks out goes through scaleInto() instead, which can.
    if (fit.unscaled() && liesWithin(fit, surface)) {
        renderer_->draw(stage, pixelAt(surface, fit.x, fit.y), fit.w, fit.h, surface.pitch);
        picture_ = {};  // a window that was scaled once keeps no stage-size copy
    } else {
        scaleInto(drawPicture(stage, fit.stage), surface, fit);
    }
    if (locked)
        SDL_UnlockSurface(&surface);
}

bool SurfacePicture::present(const Stage& stage, SDL_Window& window, const WindowFit& fit) {
    // Asked for on each call because a resize of the window invalidates the earlier surface.
    SDL_Surface* s = SDL_GetWindowSurface(&window);
    if (!s)
        return false;
    draw(stage, *s, fit);
    SDL_UpdateWindowSurface(&window);
    return true;
}

}  // namespace platform
