#pragma once
// A pixel buffer in premultiplied ARGB on pixman: create, fill, copy, draw under a
// transform with or without bilinear smoothing, release.

#include <cstdint>
#include <filesystem>
#include <memory>

#include "platform/display/Geometry.hpp"

namespace platform {

namespace smooth_scale {
struct Sampling;
}

/// Width x height pixels, premultiplied ARGB32 (alpha in the top byte). Colours given to
/// and returned by the pixel functions are straight (not premultiplied) ARGB, as in
/// 0x80FF0000 for half-transparent red. Every change bumps version(), which tells the
/// renderer to upload it again. Buffers may be created and decoded on any thread.
class BitmapData {
  public:
    /// A new buffer filled with `argb` (default: fully transparent). Throws BitmapSizeError
    /// when w or h is below 1 or the buffer would exceed 16384 pixels on a side.
    BitmapData(int w, int h, std::uint32_t argb = 0x00000000);
    ~BitmapData();
    BitmapData(const BitmapData&) = delete;
    BitmapData& operator=(const BitmapData&) = delete;

    /// Decodes a PNG file. Throws AssetError (naming the file) when missing or undecodable.
    static std::shared_ptr<BitmapData> loadPng(const std::filesystem::path& file);
    /// Writes the buffer as a PNG file (straight alpha). Throws std::runtime_error on failure.
    void savePng(const std::filesystem::path& file) const;

    int width() const { return w_; }
    int height() const { return h_; }
    /// Pixels in bytes (0 once released).
    std::size_t byteSize() const;

    /// Straight ARGB of one pixel; 0 outside the buffer or once released.
    std::uint32_t getPixel(int x, int y) const;
    /// Sets one pixel (straight ARGB), replacing it.
    void setPixel(int x, int y, std::uint32_t argb);
    /// Replaces the pixels of `r` (clipped to the buffer) by `argb`.
    void fillRect(const Rect& r, std::uint32_t argb);
    /// Replaces the pixels at `dest` by those of `srcRect` of `src` (clipped; no blending).
    void copyPixels(const BitmapData& src, const Rect& srcRect, Point dest);
    /// Draws `src` over this buffer (source-over) through matrix `m` (src pixels to these
    /// pixels), bilinear when `smoothing`, else nearest. Outside src counts as transparent.
    void draw(const BitmapData& src, const Matrix& m, bool smoothing);
    /// A new w x h buffer holding `src` drawn through `m` over transparent, as a new buffer
    /// and draw() would give it; a buffer the drawing covers wholly is not cleared first.
    /// Throws BitmapSizeError as the constructor does.
    static std::shared_ptr<BitmapData> drawn(int w, int h, const BitmapData& src, const Matrix& m,
                                             bool smoothing);
    /// The same as drawn(w, h, src, scaling(scale), smoothed) halved by a smoothed drawing
    /// into w / 2 x h / 2; an enlargement is never held whole.
    /// Throws BitmapSizeError when either size is out of range (see fits()).
    static std::shared_ptr<BitmapData> drawnAndHalved(int w, int h, const BitmapData& src,
                                                      double scale);
    /// True when a w x h buffer may be made.
    static bool fits(int w, int h);

    /// Frees the pixels at once; the object stays but is 0 x 0-like (no pixels, no drawing).
    void release();
    bool released() const;

    /// Increases on every change of the pixels.
    std::uint64_t version() const { return version_; }
    /// Unique per buffer for the whole run (texture cache key).
    std::uint64_t id() const { return id_; }
    /// Raw premultiplied pixels, row by row, `stride()` bytes apart; nullptr once released.
    const std::uint32_t* pixels() const;
    int stride() const;

  private:
    struct Uncleared {};
    /// A buffer whose pixels are left as the allocator gives them, for drawn().
    BitmapData(Uncleared, int w, int h);
    struct Adopted {};
    /// Wraps w x h pixels from std::malloc, rows w x 4 bytes apart; frees them on release.
    BitmapData(Adopted, int w, int h, std::uint32_t* pixels);
    /// Makes the pixman image on `pixels` (freed with it); frees them and throws on failure.
    void adopt(std::uint32_t* pixels);
    void touch() { ++version_, clear_ = false; }
    /// Draws `src` by an exact copy of pixman's bilinear filter where one applies (see
    /// SmoothScale.hpp); false when none does.
    bool drawExactly(const BitmapData& src, const smooth_scale::Sampling& sampling);
    int w_, h_;
    void* image_ = nullptr;  // pixman_image_t*
    std::uint32_t* bits_ = nullptr;
    std::uint64_t version_ = 1;
    bool clear_ = false;  // every pixel is known to be transparent
    std::uint64_t id_;
};

}  // namespace platform
