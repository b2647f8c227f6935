#pragma once
// An off-screen drawing of a display tree, for headless screenshots, tests and benchmarks.

#include <cstdint>
#include <filesystem>
#include <memory>

namespace platform {

class Renderer;
class Stage;

/// An off-screen surface with SDL's software renderer and a Renderer on it: headless
/// screenshots, tests and benchmarks. Keeps its texture cache between draws.
class SoftwareCanvas {
  public:
    SoftwareCanvas(int width, int height);
    ~SoftwareCanvas();
    SoftwareCanvas(const SoftwareCanvas&) = delete;
    SoftwareCanvas& operator=(const SoftwareCanvas&) = delete;

    /// Draws the stage onto the surface.
    void draw(const Stage& stage);
    /// Straight ARGB of one pixel of the last drawing (0 outside).
    std::uint32_t pixel(int x, int y) const;
    /// Writes the last drawing as a PNG; throws std::runtime_error when it cannot.
    void savePng(const std::filesystem::path& file) const;
    Renderer& renderer();

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
