/*
 * Paints the display tree into a caller's pixel buffer with pixman. draw() wraps the buffer,
 * blackens it and starts drawNode() at the stage; the recursion hands each child its parent's
 * matrix, opacity and clip, and bitmaps and shapes are composited in tree order, later ones on
 * top. The target image is borrowed for the length of one draw(), while the record of which bitmap
 * data is opaque lasts between draws and is swept at the end of each.
 */
#include "platform/render/PixmanRenderer.hpp"

#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <new>
#include <unordered_map>
#include <vector>

#include "platform/display/Bitmap.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/display/PixelCast.hpp"
#include "platform/display/Shape.hpp"
#include "platform/display/Stage.hpp"

namespace platform {

namespace {

// Absorbs the rounding that multiplied matrices leave behind: a scale of 1.0000000001 still counts
// as 1.
constexpr double SNAP_EPSILON = 1e-9;
// Also the threshold of allOpaque(): alpha is the top byte, so a pixel below this number has an
// alpha under 255.
constexpr std::uint32_t OPAQUE_BLACK = 0xFF000000;

/// A whole-pixel rectangle, right and bottom exclusive.
struct PixelBox {
    int l, t, r, b;
    // Boxes that do not meet intersect to a reversed one, which counts as empty: 0 to 10 with 20
    // to 30 gives l = 20 and r = 10.
    bool empty() const { return r <= l || b <= t; }
    PixelBox intersected(const PixelBox& o) const {
        return {std::max(l, o.l), std::max(t, o.t), std::min(r, o.r), std::min(b, o.b)};
    }
};

/// The whole-pixel rectangle nearest to `r` (how masks clip).
PixelBox nearestPixels(const Rect& r) {
    return {nearestInt(r.x), nearestInt(r.y), nearestInt(r.right()), nearestInt(r.bottom())};
}

/// The whole pixels `r` touches.
PixelBox coveredPixels(const Rect& r) {
    // Rounds outwards: 2.3 to 5.1 becomes 2 to 6, so pixels 2, 3, 4 and 5 are drawn.
    return {saturatingInt(std::floor(r.x)), saturatingInt(std::floor(r.y)),
            saturatingInt(std::ceil(r.right())), saturatingInt(std::ceil(r.bottom()))};
}

bool isUnscaledAndUnrotated(const Matrix& m) {
    return std::abs(m.a - 1) < SNAP_EPSILON && std::abs(m.d - 1) < SNAP_EPSILON &&
           std::abs(m.b) < SNAP_EPSILON && std::abs(m.c) < SNAP_EPSILON;
}

bool isAxisAligned(const Matrix& m) {
    // Exact, with no tolerance: even a shear of 1e-12 counts as turned, which changes the edge
    // mode in drawBitmap() and rules out the plain copy.
    return m.b == 0 && m.c == 0;
}

bool isWhole(double v) {
    return v == std::floor(v);
}

std::uint16_t toShort(double unit) {
    return static_cast<std::uint16_t>(std::lround(unitInterval(unit) * 65535.0));
}

std::uint8_t toByte(double unit) {
    // Rounds to nearest, so an opacity of 0.999 gives 254.7, hence 255, and drawBitmap() takes its
    // unfaded path.
    return static_cast<std::uint8_t>(std::lround(unitInterval(unit) * 255.0));
}

pixman_fixed_t fixed(double v) {
    // 16.16 fixed point ends just short of 32768, so coordinates are held inside it. NaN needs its
    // own test because std::clamp would pass it through.
    return std::isnan(v) ? 0 : pixman_double_to_fixed(std::clamp(v, -32000.0, 32000.0));
}

/// A pixman image owned for one scope.
struct ImagePtr {
    pixman_image_t* image;
    explicit ImagePtr(pixman_image_t* i) : image(i) {
        // Throwing here means the destructor never runs, so a null image is not unreferenced.
        if (!image)
            throw std::bad_alloc();
    }
    ~ImagePtr() { pixman_image_unref(image); }
    // A copy would drop the same pixman reference twice.
    ImagePtr(const ImagePtr&) = delete;
    ImagePtr& operator=(const ImagePtr&) = delete;
};

/// A pixman view on a buffer's pixels, so that the transform and filter set for one draw
/// stay local to it.
pixman_image_t* viewOf(const BitmapData& data) {
    // pixman asks for a writable pointer, but these views serve only as sources. The caller owns
    // the returned image, and the pixels must outlive it.
    return pixman_image_create_bits(PIXMAN_a8r8g8b8, data.width(), data.height(),
                                    const_cast<std::uint32_t*>(data.pixels()), data.stride());
}

/// A pixman view on the whole-pixel rectangle `r` of a buffer, sharing its pixels.
pixman_image_t* viewOf(const BitmapData& data, const Rect& r) {
    // The stride is in bytes and the pointer counts pixels, hence the division: with a stride of
    // 400, the rectangle at (3, 2) starts 2 * 100 + 3 = 203 pixels in. Starting the view there
    // makes its corner the origin, and edge padding repeats the rectangle's own border rather than
    // its neighbours in the buffer.
    const auto* first = data.pixels() + static_cast<std::ptrdiff_t>(r.y) * (data.stride() / 4) +
                        static_cast<std::ptrdiff_t>(r.x);
    return pixman_image_create_bits(PIXMAN_a8r8g8b8, static_cast<int>(r.w), static_cast<int>(r.h),
                                    const_cast<std::uint32_t*>(first), data.stride());
}

/// A uniform premultiplied colour of straight `argb` faded by `alpha`.
pixman_color_t premultipliedColour(std::uint32_t argb, double alpha) {
    // Colour channels are scaled by the final opacity, as pixman expects. For 0x80FF0000 at alpha
    // 0.5, red and alpha both come to 16448 of 65535, and green and blue to 0.
    const double a = ((argb >> 24) / 255.0) * alpha;
    auto channel = [a](std::uint32_t c) { return toShort(c / 255.0 * a); };
    return {channel((argb >> 16) & 0xFF), channel((argb >> 8) & 0xFF), channel(argb & 0xFF),
            toShort(a)};
}

bool allOpaque(const BitmapData& data) {
    const int rowWords = data.stride() / 4;
    for (int y = 0; y < data.height(); ++y) {
        // Rows are stepped by stride but read only up to the width, so padding at a row's end has
        // no say.
        const std::uint32_t* row = data.pixels() + y * rowWords;
        for (int x = 0; x < data.width(); ++x)
            if (row[x] < OPAQUE_BLACK)
                return false;
    }
    return true;
}

}  // namespace

struct PixmanRenderer::Impl {
    struct Opacity {
        // Weak, so that the record does not keep discarded pixels in memory.
        std::weak_ptr<BitmapData> data;
        std::uint64_t version = 0;
        bool opaque = false;
    };

    pixman_image_t* target = nullptr;
    PixelBox bounds{};
    bool smoothingAllowed = true;
    std::unordered_map<std::uint64_t, Opacity> opacity;
    std::vector<pixman_triangle_t> triangles;  // scratch for shapes

    void drawNode(const DisplayObject& obj, const Matrix& parent, double parentAlpha,
                  const PixelBox& clip) {
        if (!obj.visible())
            return;
        // Opacity multiplies down the tree: 0.5 inside 0.5 draws at 0.25. At zero the whole
        // subtree is skipped.
        const double alpha = parentAlpha * std::clamp(obj.alpha(), 0.0, 1.0);
        if (alpha <= 0)
            return;
        const Matrix m = parent * obj.localMatrix();
        PixelBox inner = clip;
        if (obj.mask()) {
            // The mask is in the object's own coordinates, so it goes through the object's matrix.
            // Nested masks can only narrow the clip, and siblings keep the parent's.
            inner = clip.intersected(nearestPixels(m.mapRect(*obj.mask())));
            if (inner.empty())
                return;
        }
        if (auto* bitmap = dynamic_cast<const Bitmap*>(&obj))
            drawBitmap(*bitmap, m, alpha, inner);
        else if (auto* shape = dynamic_cast<const Shape*>(&obj))
            drawShape(*shape, m, alpha, inner);
        else if (auto* container = dynamic_cast<const DisplayObjectContainer*>(&obj))
            for (const auto& child : container->children())
                drawNode(*child, m, alpha, inner);
    }

    void drawBitmap(const Bitmap& bitmap, Matrix m, double alpha, const PixelBox& clip) {
        const auto& data = bitmap.data();
        if (!data || data->released())
            return;
        // At a scale of 1, a fractional offset would make smoothing blend neighbouring pixels;
        // rounding it keeps them one to one.
        if (bitmap.pixelSnapping() && isUnscaledAndUnrotated(m))
            m.tx = std::round(m.tx), m.ty = std::round(m.ty);
        if (!isFinite(m))
            return;  // a transform that went wrong upstream draws nothing
        const Rect shown = bitmap.shownRect();
        const bool whole = !bitmap.sourceRect();
        const Rect quad = m.mapRect({0, 0, shown.w, shown.h});
        if (quad.empty())
            return;
        const PixelBox area = coveredPixels(quad).intersected(clip);
        if (area.empty())
            return;
        // pixman transforms lead from destination to source, so the matrix is inverted: artwork
        // shown at twice its size is sampled in steps of 0.5.
        const Matrix inv = m.inverted();
        pixman_f_transform ft = {{{inv.a, inv.c, inv.tx}, {inv.b, inv.d, inv.ty}, {0, 0, 1}}};
        pixman_transform_t transform;
        if (!pixman_transform_from_pixman_f_transform(&transform, &ft))
            return;  // beyond pixman's fixed point: too small or too far to show
        const bool smooth = smoothingAllowed && bitmap.smoothing();
        const std::uint8_t a = toByte(alpha);
        ImagePtr source(whole ? viewOf(*data) : viewOf(*data, shown));
        pixman_image_set_transform(source.image, &transform);
        pixman_image_set_filter(
            source.image, smooth ? PIXMAN_FILTER_BILINEAR : PIXMAN_FILTER_NEAREST, nullptr, 0);
        // An upright smoothed picture takes its edge pixels past its edge, as a clamped
        // texture does; a turned one fades to nothing outside.
        pixman_image_set_repeat(
            source.image, smooth && isAxisAligned(m) ? PIXMAN_REPEAT_PAD : PIXMAN_REPEAT_NONE);
        // Guards the plain copy below, which overwrites what lies beneath. It needs every touched
        // pixel fully covered and opaque, and the opacity record speaks for the entire buffer, so
        // a partial source rectangle does not qualify.
        const bool coversWholePixels = isAxisAligned(m) && isWhole(quad.x) && isWhole(quad.y) &&
                                       isWhole(quad.right()) && isWhole(quad.bottom());
        const int w = area.r - area.l, h = area.b - area.t;
        if (a == 255) {
            const pixman_op_t op =
                coversWholePixels && whole && isOpaque(data) ? PIXMAN_OP_SRC : PIXMAN_OP_OVER;
            // The source offset repeats the destination's because the transform expects target
            // coordinates.
            pixman_image_composite32(op, source.image, nullptr, target, area.l, area.t, 0, 0,
                                     area.l, area.t, w, h);
            return;
        }
        // Multiplying by 257 stretches a byte over 16 bits exactly: 255 becomes 65535 and 128
        // becomes 32896.
        const pixman_color_t fade = {0, 0, 0, std::uint16_t(a * 257)};
        ImagePtr mask(pixman_image_create_solid_fill(&fade));
        pixman_image_composite32(PIXMAN_OP_OVER, source.image, mask.image, target, area.l, area.t,
                                 0, 0, area.l, area.t, w, h);
    }

    void drawShape(const Shape& shape, const Matrix& m, double alpha, const PixelBox& clip) {
        // Triangles carry no clip of their own, so it is set on the target; bitmaps are limited by
        // their composite rectangle instead.
        setClip(clip);
        // Runs of triangles of one colour go to pixman at once.
        const auto& all = shape.triangles();
        for (std::size_t i = 0; i < all.size();) {
            const std::uint32_t argb = all[i].argb;
            triangles.clear();
            // Only neighbours in the list are joined, which keeps the painting order: red, red,
            // blue, red makes three runs.
            for (; i < all.size() && all[i].argb == argb; ++i) {
                const auto& t = all[i];
                Point p[3] = {m.apply(t.a), m.apply(t.b), m.apply(t.c)};
                triangles.push_back({{fixed(p[0].x), fixed(p[0].y)},
                                     {fixed(p[1].x), fixed(p[1].y)},
                                     {fixed(p[2].x), fixed(p[2].y)}});
            }
            // Tested after the run is gathered, when i has already moved past it; skipping earlier
            // would repeat the same triangle forever.
            if (argb >> 24 == 0)
                continue;  // a bare hit area draws nothing
            const pixman_color_t colour = premultipliedColour(argb, alpha);
            ImagePtr fill(pixman_image_create_solid_fill(&colour));
            // The one-bit mask takes each pixel wholly or not at all, so triangles sharing an edge
            // show no soft seam between them.
            pixman_composite_triangles(PIXMAN_OP_OVER, fill.image, target, PIXMAN_a1, 0, 0, 0, 0,
                                       int(triangles.size()), triangles.data());
        }
        // Without this reset, the bitmaps drawn next would still be cut to this shape's clip.
        pixman_image_set_clip_region32(target, nullptr);
    }

    void setClip(const PixelBox& clip) {
        pixman_region32_t region;
        // A reversed box is held at zero size, since a negative width turned unsigned would become
        // enormous. pixman copies the region, so it can be freed at once.
        pixman_region32_init_rect(&region, clip.l, clip.t, unsigned(std::max(clip.r - clip.l, 0)),
                                  unsigned(std::max(clip.b - clip.t, 0)));
        pixman_image_set_clip_region32(target, &region);
        pixman_region32_fini(&region);
    }

    bool isOpaque(const std::shared_ptr<BitmapData>& data) {
        Opacity& entry = opacity[data->id()];
        // A new entry has an empty weak pointer, which counts as expired, so the first query scans
        // the pixels. Later ones scan again only when the version has moved.
        if (entry.data.expired() || entry.version != data->version()) {
            entry.data = data;
            entry.version = data->version();
            entry.opaque = allOpaque(*data);
        }
        return entry.opaque;
    }

    /// Forgets the data that is gone or released.
    void sweep() {
        for (auto it = opacity.begin(); it != opacity.end();) {
            auto data = it->second.data.lock();
            // erase() returns the following entry, so the loop must not advance a second time.
            it = !data || data->released() ? opacity.erase(it) : std::next(it);
        }
    }
};

PixmanRenderer::PixmanRenderer() : impl_(std::make_unique<Impl>()) {}

PixmanRenderer::~PixmanRenderer() = default;

void PixmanRenderer::draw(const Stage& stage, std::uint32_t* pixels, int width, int height,
                          int stride) {
    ImagePtr target(pixman_image_create_bits(PIXMAN_a8r8g8b8, width, height, pixels, stride));
    // pixman_fill counts its stride in 32-bit words, whereas the image above takes bytes. The
    // opaque base lets translucent artwork blend over black instead of the previous frame.
    pixman_fill(pixels, stride / 4, 32, 0, 0, width, height, OPAQUE_BLACK);
    impl_->target = target.image;
    impl_->bounds = {0, 0, width, height};
    impl_->smoothingAllowed = stage.quality() == StageQuality::High;
    impl_->drawNode(stage, Matrix{}, 1.0, impl_->bounds);
    impl_->target = nullptr;
    impl_->sweep();
}

}  // namespace platform
