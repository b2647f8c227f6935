#include "platform/display/BitmapData.hpp"

#include <pixman.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "platform/Errors.hpp"
#include "platform/display/PixelCast.hpp"
#include "platform/display/PixelColor.hpp"
#include "platform/display/PngDecoder.hpp"
#include "platform/display/SmoothScale.hpp"
#include "platform/sdl/PngFile.hpp"

namespace platform {

namespace {

constexpr int MAX_SIDE = 16384;

/// Whole-pixel rectangle: left/top rounded down, sizes truncated (as buffer sizes are).
struct PixelRect {
    int x, y, w, h;
    bool empty() const { return w <= 0 || h <= 0; }
};

PixelRect toPixels(const Rect& r) {
    return {saturatingInt(std::floor(r.x)), saturatingInt(std::floor(r.y)), saturatingInt(r.w),
            saturatingInt(r.h)};
}

/// The part of `r` inside a w x h buffer.
PixelRect clipTo(PixelRect r, int w, int h) {
    int l = std::max(r.x, 0), t = std::max(r.y, 0);
    int rr = std::min(r.x + r.w, w), b = std::min(r.y + r.h, h);
    return {l, t, rr - l, b - t};
}

pixman_image_t* asImage(void* p) {
    return static_cast<pixman_image_t*>(p);
}

void checkSize(int w, int h) {
    if (!BitmapData::fits(w, h))
        throw BitmapSizeError("Bitmap size " + std::to_string(w) + "x" + std::to_string(h) +
                              " is out of range (1 to " + std::to_string(MAX_SIDE) +
                              " pixels a side)");
}

std::uint64_t nextId() {
    static std::atomic<std::uint64_t> counter{0};
    return ++counter;
}

/// A pixman view on another buffer's pixels, so that the state pixman keeps on a source
/// image (transform, filter, cached flags) stays local to one operation: the source may
/// be read by other threads meanwhile.
struct ImageView {
    pixman_image_t* image;
    explicit ImageView(const BitmapData& data)
        : image(pixman_image_create_bits(PIXMAN_a8r8g8b8, data.width(), data.height(),
                                         const_cast<std::uint32_t*>(data.pixels()),
                                         data.stride())) {
        if (!image)
            throw std::bad_alloc();
    }
    ~ImageView() { pixman_image_unref(image); }
    ImageView(const ImageView&) = delete;
    ImageView& operator=(const ImageView&) = delete;
};

/// A private copy of `data`'s pixels, for operations whose source is their destination.
std::unique_ptr<BitmapData> duplicate(const BitmapData& data) {
    auto copy = std::make_unique<BitmapData>(data.width(), data.height());
    copy->copyPixels(data, {0, 0, double(data.width()), double(data.height())}, {0, 0});
    return copy;
}

}  // namespace

BitmapData::BitmapData(int w, int h, std::uint32_t argb) : w_(w), h_(h), id_(nextId()) {
    checkSize(w, h);
    // calloc hands large buffers out as fresh zero pages: transparent without a clearing pass.
    adopt(static_cast<std::uint32_t*>(std::calloc(std::size_t(w) * std::size_t(h), 4)));
    clear_ = true;
    if (argb >> 24 != 0)
        fillRect({0, 0, double(w), double(h)}, argb);
}

BitmapData::BitmapData(Uncleared, int w, int h) : w_(w), h_(h), id_(nextId()) {
    checkSize(w, h);
    adopt(static_cast<std::uint32_t*>(std::malloc(std::size_t(w) * std::size_t(h) * 4)));
}

BitmapData::BitmapData(Adopted, int w, int h, std::uint32_t* pixels) : w_(w), h_(h), id_(nextId()) {
    adopt(pixels);
}

void BitmapData::adopt(std::uint32_t* pixels) {
    if (pixels)
        image_ = pixman_image_create_bits(PIXMAN_a8r8g8b8, w_, h_, pixels, w_ * 4);
    if (!image_) {
        std::free(pixels);
        throw std::bad_alloc();
    }
    pixman_image_set_destroy_function(
        asImage(image_), [](pixman_image_t*, void* data) { std::free(data); }, pixels);
    bits_ = pixels;
}

BitmapData::~BitmapData() {
    release();
}

std::shared_ptr<BitmapData> BitmapData::loadPng(const std::filesystem::path& file) {
    // The artwork's kind of file is decoded straight into place; anything else, and every
    // failure, goes through the general decoder, which also words the error.
    if (auto decoded = PngDecoder::decode(file, MAX_SIDE))
        return std::shared_ptr<BitmapData>(
            new BitmapData(Adopted{}, decoded->width, decoded->height, decoded->pixels.release()));
    sdl::SurfacePtr surface = PngFile::read(file);
    if (surface->w > MAX_SIDE || surface->h > MAX_SIDE)
        throw AssetError(file, "is larger than " + std::to_string(MAX_SIDE) + " pixels a side");
    auto data = std::make_shared<BitmapData>(surface->w, surface->h);
    if (SDL_PremultiplyAlpha(surface->w, surface->h, SDL_PIXELFORMAT_ARGB8888, surface->pixels,
                             surface->pitch, SDL_PIXELFORMAT_ARGB8888, data->bits_,
                             data->stride()) != 0)
        throw AssetError(file, std::string("cannot be converted (") + SDL_GetError() + ")");
    data->touch();
    return data;
}

void BitmapData::savePng(const std::filesystem::path& file) const {
    if (released())
        throw std::runtime_error("Cannot write " + file.string() + ": the bitmap was released");
    sdl::SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, w_, h_, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface)
        throw std::runtime_error("Cannot write " + file.string() + ": " + SDL_GetError());
    for (int y = 0; y < h_; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) +
                                                     y * surface->pitch);
        const std::uint32_t* src = bits_ + y * (stride() / 4);
        for (int x = 0; x < w_; ++x)
            row[x] = pixel::unpremultiply(src[x]);
    }
    PngFile::write(surface.get(), file);
}

std::size_t BitmapData::byteSize() const {
    return released() ? 0 : static_cast<std::size_t>(stride()) * static_cast<std::size_t>(h_);
}

std::uint32_t BitmapData::getPixel(int x, int y) const {
    if (released() || x < 0 || y < 0 || x >= w_ || y >= h_)
        return 0;
    return pixel::unpremultiply(bits_[y * (stride() / 4) + x]);
}

void BitmapData::setPixel(int x, int y, std::uint32_t argb) {
    if (released() || x < 0 || y < 0 || x >= w_ || y >= h_)
        return;
    bits_[y * (stride() / 4) + x] = pixel::premultiply(argb);
    touch();
}

void BitmapData::fillRect(const Rect& r, std::uint32_t argb) {
    if (released())
        return;
    PixelRect p = clipTo(toPixels(r), w_, h_);
    if (p.empty())
        return;
    pixman_fill(bits_, stride() / 4, 32, p.x, p.y, p.w, p.h, pixel::premultiply(argb));
    touch();
}

void BitmapData::copyPixels(const BitmapData& src, const Rect& srcRect, Point dest) {
    if (released() || src.released())
        return;
    if (&src == this) {
        auto copy = duplicate(src);
        copyPixels(*copy, srcRect, dest);
        return;
    }
    PixelRect s = toPixels(srcRect);
    int dx = saturatingInt(std::floor(dest.x)), dy = saturatingInt(std::floor(dest.y));
    // Clip against the source, then shift the same cut onto the destination and clip there.
    PixelRect inSrc = clipTo(s, src.w_, src.h_);
    dx += inSrc.x - s.x, dy += inSrc.y - s.y;
    PixelRect inDst = clipTo({dx, dy, inSrc.w, inSrc.h}, w_, h_);
    if (inDst.empty())
        return;
    int sx = inSrc.x + (inDst.x - dx), sy = inSrc.y + (inDst.y - dy);
    ImageView view(src);
    pixman_image_composite32(PIXMAN_OP_SRC, view.image, nullptr, asImage(image_), sx, sy, 0, 0,
                             inDst.x, inDst.y, inDst.w, inDst.h);
    touch();
}

namespace {

/// How samples beyond the source's edge are taken. A smoothed axis-aligned scale reaches
/// half a pixel past the edge; extending the edge pixels there keeps an opaque picture
/// opaque to its border instead of fading it (prepared backgrounds would show a dark rim).
/// Other draws treat outside as transparent, so a turned picture never smears its edges
/// into the corners of its bounds.
pixman_repeat_t edgeRule(const Matrix& m, bool smoothing) {
    return smoothing && m.b == 0 && m.c == 0 ? PIXMAN_REPEAT_PAD : PIXMAN_REPEAT_NONE;
}

/// `m`'s inverse in pixman's fixed point (pixman maps destination pixels back to the
/// source); false when it is not finite or too large for it.
bool inverseOf(const Matrix& m, pixman_transform_t& fixed) {
    if (!isFinite(m))
        return false;
    const Matrix inv = m.inverted();
    pixman_f_transform ft = {{{inv.a, inv.c, inv.tx}, {inv.b, inv.d, inv.ty}, {0, 0, 1}}};
    return pixman_transform_from_pixman_f_transform(&fixed, &ft);
}

/// The sampling of an axis-aligned scale, found as pixman finds it; false for others.
bool samplingOf(const pixman_transform_t& fixed, smooth_scale::Sampling& sampling) {
    const auto& t = fixed.matrix;
    if (t[0][1] != 0 || t[1][0] != 0 || t[2][0] != 0 || t[2][1] != 0 || t[2][2] != pixman_fixed_1)
        return false;
    pixman_vector_t first = {{pixman_fixed_1 / 2, pixman_fixed_1 / 2, pixman_fixed_1}};
    if (!pixman_transform_point_3d(&fixed, &first))
        return false;
    sampling = {first.vector[0] - pixman_fixed_1 / 2, first.vector[1] - pixman_fixed_1 / 2, t[0][0],
                t[1][1]};
    return true;
}

}  // namespace

bool BitmapData::drawExactly(const BitmapData& src, const smooth_scale::Sampling& sampling) {
    return smooth_scale::draw({src.bits_, src.w_, src.h_, src.stride()}, {bits_, w_, h_, stride()},
                              sampling);
}

std::shared_ptr<BitmapData> BitmapData::drawn(int w, int h, const BitmapData& src, const Matrix& m,
                                              bool smoothing) {
    std::shared_ptr<BitmapData> result(new BitmapData(Uncleared{}, w, h));
    const Rect area = m.mapRect({0, 0, double(src.w_), double(src.h_)});
    const bool coversAll = !src.released() && isFinite(m) && area.x <= 0 && area.y <= 0 &&
                           area.right() >= w && area.bottom() >= h;
    if (!coversAll)
        std::memset(result->bits_, 0, result->byteSize());
    // Either way every pixel is transparent or about to be written: the draw copies.
    result->clear_ = true;
    result->draw(src, m, smoothing);
    return result;
}

bool BitmapData::fits(int w, int h) {
    return w >= 1 && h >= 1 && w <= MAX_SIDE && h <= MAX_SIDE;
}

std::shared_ptr<BitmapData> BitmapData::drawnAndHalved(int w, int h, const BitmapData& src,
                                                       double scale) {
    checkSize(w, h);
    const Matrix m = Matrix::scaling(scale, scale);
    pixman_transform_t fixed;
    smooth_scale::Sampling sampling{};
    if (!src.released() && inverseOf(m, fixed) && samplingOf(fixed, sampling)) {
        std::shared_ptr<BitmapData> result(new BitmapData(Uncleared{}, w / 2, h / 2));
        if (smooth_scale::drawAndHalve({src.bits_, src.w_, src.h_, src.stride()}, w, h,
                                       {result->bits_, result->w_, result->h_, result->stride()},
                                       sampling)) {
            result->touch();
            return result;
        }
    }
    // A first drawing that shrinks (stages under 640 high) is small: the two in turn.
    auto whole = drawn(w, h, src, m, true);
    return drawn(w / 2, h / 2, *whole, Matrix::scaling(0.5, 0.5), true);
}

void BitmapData::draw(const BitmapData& src, const Matrix& m, bool smoothing) {
    if (released() || src.released())
        return;
    if (&src == this) {
        auto copy = duplicate(src);
        draw(*copy, m, smoothing);
        return;
    }
    if (!isFinite(m))
        return;
    Rect area = m.mapRect({0, 0, double(src.w_), double(src.h_)});
    if (area.empty())
        return;  // a zero scale draws nothing
    int l = saturatingInt(std::floor(std::max(area.x, 0.0)));
    int t = saturatingInt(std::floor(std::max(area.y, 0.0)));
    int r = saturatingInt(std::ceil(std::min(area.right(), double(w_))));
    int b = saturatingInt(std::ceil(std::min(area.bottom(), double(h_))));
    if (r <= l || b <= t)
        return;
    pixman_transform_t fixed;
    if (!inverseOf(m, fixed))
        return;  // too large for pixman's fixed point: nothing of it can land here
    smooth_scale::Sampling sampling{};
    if (smoothing && clear_ && l == 0 && t == 0 && r == w_ && b == h_ &&
        samplingOf(fixed, sampling) && drawExactly(src, sampling)) {
        touch();
        return;
    }
    ImageView view(src);
    pixman_image_set_transform(view.image, &fixed);
    pixman_image_set_filter(view.image, smoothing ? PIXMAN_FILTER_BILINEAR : PIXMAN_FILTER_NEAREST,
                            nullptr, 0);
    pixman_image_set_repeat(view.image, edgeRule(m, smoothing));
    // Over a wholly transparent buffer source-over gives the source itself: copy it instead
    // of blending (the first drawing into every new buffer, at a fraction of the cost).
    const pixman_op_t op = clear_ ? PIXMAN_OP_SRC : PIXMAN_OP_OVER;
    pixman_image_composite32(op, view.image, nullptr, asImage(image_), l, t, 0, 0, l, t, r - l,
                             b - t);
    touch();
}

void BitmapData::release() {
    if (!image_)
        return;
    pixman_image_unref(asImage(image_));
    image_ = nullptr;
    bits_ = nullptr;
    w_ = h_ = 0;
    touch();
}

bool BitmapData::released() const {
    return image_ == nullptr;
}

const std::uint32_t* BitmapData::pixels() const {
    return bits_;
}

int BitmapData::stride() const {
    return image_ ? pixman_image_get_stride(asImage(image_)) : 0;
}

}  // namespace platform
