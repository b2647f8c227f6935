#pragma once
// Draws a display tree through an SDL renderer: every bitmap as two textured
// triangles under its full transform, alpha as colour modulation, masks as clips.

#include <cstdint>
#include <memory>

struct SDL_Renderer;

namespace platform {

class Stage;

/// Draws a stage with SDL_RenderGeometry. Keeps one texture per bitmap data, uploaded
/// again only when the data's version changes and dropped when the data is gone.
/// Premultiplied pixels blend as premultiplied where the SDL renderer supports custom
/// blend modes, otherwise they are unpremultiplied at upload. Works the same on a
/// window's GPU renderer and on the software renderer of headless screenshots.
class Renderer {
  public:
    /// Borrows `sdl` for its whole life; the caller keeps it alive longer.
    explicit Renderer(SDL_Renderer* sdl);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Clears to black and draws the whole tree (does not present).
    void draw(const Stage& stage);
    /// Number of texture uploads since creation (for tests of the cache).
    std::uint64_t uploads() const;
    /// Textures currently cached.
    std::size_t cachedTextures() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
