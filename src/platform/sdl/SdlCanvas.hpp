#pragma once
// An off-screen drawing of a display tree through SDL's software renderer.

#include <cstdint>
#include <filesystem>
#include <memory>

namespace platform {

class Renderer;
class Stage;

/// An off-screen surface with SDL's software renderer and a Renderer on it: the window's
/// drawing path off screen, for the platform's tests of the Renderer and comparisons with
/// the pixman drawing of SoftwareCanvas. Keeps its texture cache between draws.
class SdlCanvas {
  public:
    /// Throws std::invalid_argument for a side below 1, std::runtime_error when SDL fails.
    SdlCanvas(int width, int height);
    ~SdlCanvas();
    SdlCanvas(const SdlCanvas&) = delete;
    SdlCanvas& operator=(const SdlCanvas&) = delete;

    /// Draws the stage onto the surface.
    void draw(const Stage& stage);
    /// Straight ARGB of one pixel of the last drawing (0 outside).
    std::uint32_t pixel(int x, int y) const;
    /// Writes the last drawing as a PNG; throws std::runtime_error when it cannot.
    void savePng(const std::filesystem::path& file) const;
    /// The Renderer drawing on the surface (its texture cache, for tests).
    Renderer& renderer();

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
