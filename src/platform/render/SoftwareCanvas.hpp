#pragma once
// An off-screen drawing of a display tree, for headless screenshots, tests and benchmarks.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace platform {

class PixmanRenderer;
class Stage;

/// An off-screen picture of a stage drawn with pixman (PixmanRenderer): headless
/// screenshots, tests and benchmarks. Gives the pictures of the window's SDL drawing.
class SoftwareCanvas {
  public:
    /// Throws std::invalid_argument for a side below 1.
    SoftwareCanvas(int width, int height);
    ~SoftwareCanvas();
    SoftwareCanvas(const SoftwareCanvas&) = delete;
    SoftwareCanvas& operator=(const SoftwareCanvas&) = delete;

    /// Draws the stage onto the picture (black first).
    void draw(const Stage& stage);
    /// ARGB of one pixel of the last drawing (opaque; 0 outside).
    std::uint32_t pixel(int x, int y) const;
    /// Writes the last drawing as a PNG; throws std::runtime_error when it cannot.
    void savePng(const std::filesystem::path& file) const;

  private:
    int width_, height_;
    std::vector<std::uint32_t> pixels_;  // rows back to back, opaque once drawn
    std::unique_ptr<PixmanRenderer> renderer_;
};

}  // namespace platform
