#pragma once
// The stage's picture on a window's own surface, drawn with pixman where no GPU renders.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/app/WindowSize.hpp"

struct SDL_Surface;
struct SDL_Window;

namespace platform {

class PixmanRenderer;
class Stage;

/// Draws a stage with pixman (PixmanRenderer, the drawing of SoftwareCanvas) onto an SDL
/// surface at a window fit, the bands around the picture black. An unscaled picture that
/// lies wholly on a 32-bit RGB surface is drawn straight into the surface's pixels; a
/// scaled one is drawn at the stage's size first and scaled into its place (bilinear, as
/// the GPU path scales), and other surface formats get a converting blit.
class SurfacePicture {
  public:
    SurfacePicture();
    ~SurfacePicture();
    SurfacePicture(const SurfacePicture&) = delete;
    SurfacePicture& operator=(const SurfacePicture&) = delete;

    /// Draws `stage` onto `surface` with the stage's picture at `fit` (fit.stage is the
    /// stage's size) and black around it. Does not present.
    void draw(const Stage& stage, SDL_Surface& surface, const WindowFit& fit);
    /// Draws `stage` onto `window`'s own surface (see draw) and shows it; false, drawing
    /// nothing, when the window has no surface.
    bool present(const Stage& stage, SDL_Window& window, const WindowFit& fit);

  private:
    /// Draws the stage into picture_ at its own size and returns its pixels.
    std::uint32_t* drawPicture(const Stage& stage, PixelSize size);

    std::unique_ptr<PixmanRenderer> renderer_;
    std::vector<std::uint32_t> picture_;  // the stage-size picture of a scaled fit
};

}  // namespace platform
