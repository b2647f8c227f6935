/*
 * Walks the display tree depth first and turns each bitmap or shape into triangles for SDL.
 * Matrix, alpha and clip rectangle are passed down the recursion, so a child is drawn under the
 * combined state of its ancestors. Whether colours are premultiplied is settled once, at
 * construction, and the texture cache, the blend mode and the vertex tint all follow that one
 * answer. SDL's clip rectangle is shared state: a masked node sets it for its subtree and puts the
 * parent's back afterwards.
 */
#include "platform/sdl/Renderer.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/display/Bitmap.hpp"
#include "platform/display/PixelCast.hpp"
#include "platform/display/Shape.hpp"
#include "platform/display/Stage.hpp"
#include "platform/sdl/TextureCache.hpp"

namespace platform {

namespace {

constexpr double SNAP_EPSILON = 1e-9;
// Two triangles sharing the diagonal from corner 0 to corner 2 of the quad.
constexpr int QUAD_INDICES[6] = {0, 1, 2, 0, 2, 3};

/// Colour factors of premultiplied source-over.
SDL_BlendMode premultipliedBlendMode() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

/// Whether the renderer accepts premultiplied blending on its textures.
bool supportsPremultiplied(SDL_Renderer* sdl) {
    // Asks by trying the mode on a throwaway 1 x 1 texture; failing to create that texture also
    // counts as no support.
    sdl::TexturePtr probe(
        SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1));
    return probe && SDL_SetTextureBlendMode(probe.get(), premultipliedBlendMode()) == 0;
}

// Rounds instead of truncating: 0.5 becomes 127.5 and then 128.
Uint8 toByte(double unit) {
    return static_cast<Uint8>(std::lround(unitInterval(unit) * 255.0));
}

SDL_FPoint toScreen(const Matrix& m, Point p) {
    Point q = m.apply(p);
    return {static_cast<float>(q.x), static_cast<float>(q.y)};
}

/// The whole-pixel rectangle nearest to `r`.
SDL_Rect toPixels(const Rect& r) {
    // Rounds the edges, not the size, so rectangles that share an edge still meet without a gap.
    // From 0.4 to 10.6 gives 0 to 11, a width of 11, though the exact width is 10.2.
    int l = nearestInt(r.x), t = nearestInt(r.y);
    int rr = nearestInt(r.right()), b = nearestInt(r.bottom());
    return {l, t, std::max(rr - l, 0), std::max(b - t, 0)};
}

// SDL's yes-or-no result is dropped: rectangles that do not overlap come out with a side of zero
// or less, which drawNode tests for.
SDL_Rect intersect(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect out{0, 0, 0, 0};
    SDL_IntersectRect(&a, &b, &out);
    return out;
}

bool isUnscaledAndUnrotated(const Matrix& m) {
    return std::abs(m.a - 1) < SNAP_EPSILON && std::abs(m.d - 1) < SNAP_EPSILON &&
           std::abs(m.b) < SNAP_EPSILON && std::abs(m.c) < SNAP_EPSILON;
}

}  // namespace

struct Renderer::Impl {
    SDL_Renderer* sdl;
    // Must stay declared before blend and textures, whose initialisers read it.
    bool premultiplied;
    SDL_BlendMode blend;
    TextureCache textures;
    // Set only while draw runs; drawBitmap reads the quality from it.
    const Stage* stage = nullptr;
    std::vector<SDL_Vertex> vertices;  // scratch for shapes

    explicit Impl(SDL_Renderer* r)
        : sdl(r),
          premultiplied(supportsPremultiplied(r)),
          blend(premultiplied ? premultipliedBlendMode() : SDL_BLENDMODE_BLEND),
          textures(r, premultiplied) {}

    /// Draws `obj` and its subtree; `clip` is the current clip rectangle, if any.
    void drawNode(const DisplayObject& obj, const Matrix& parent, double parentAlpha,
                  const std::optional<SDL_Rect>& clip) {
        if (!obj.visible())
            return;
        // Alpha multiplies down the tree: 0.5 inside 0.5 draws at 0.25. At zero the whole subtree
        // is skipped.
        double alpha = parentAlpha * std::clamp(obj.alpha(), 0.0, 1.0);
        if (alpha <= 0)
            return;
        Matrix m = parent * obj.localMatrix();
        std::optional<SDL_Rect> inner = clip;
        if (obj.mask()) {
            // The mask is given in the object's own coordinates. Under a rotation the clip is the
            // mapped rectangle on whole pixels, not the turned shape.
            SDL_Rect r = toPixels(m.mapRect(*obj.mask()));
            inner = clip ? intersect(*clip, r) : r;
            // Returning here needs no restoring, as SDL's clip has not been touched yet.
            if (inner->w <= 0 || inner->h <= 0)
                return;
            SDL_RenderSetClipRect(sdl, &*inner);
        }
        if (auto* bitmap = dynamic_cast<const Bitmap*>(&obj))
            drawBitmap(*bitmap, m, alpha);
        else if (auto* shape = dynamic_cast<const Shape*>(&obj))
            drawShape(*shape, m, alpha);
        else if (auto* container = dynamic_cast<const DisplayObjectContainer*>(&obj))
            for (const auto& child : container->children())
                drawNode(*child, m, alpha, inner);
        // Siblings drawn next must see the parent's clip again, or none if the parent had none.
        if (obj.mask())
            SDL_RenderSetClipRect(sdl, clip ? &*clip : nullptr);
    }

    void drawBitmap(const Bitmap& bitmap, Matrix m, double alpha) {
        const auto& data = bitmap.data();
        if (!data || data->released())
            return;
        auto [texture, opaque] = textures.textureFor(data);
        // The matrix came by value, so snapping moves this bitmap alone: an offset of 10.4 becomes
        // 10.
        if (bitmap.pixelSnapping() && isUnscaledAndUnrotated(m))
            m.tx = std::round(m.tx), m.ty = std::round(m.ty);
        bool smooth = bitmap.smoothing() && stage->quality() == StageQuality::High;
        SDL_SetTextureScaleMode(texture, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        // Premultiplied colour fades by scaling every channel; straight colour by alpha alone.
        Uint8 a = toByte(alpha);
        // Opaque pixels drawn at full alpha replace what is below: no blending needed.
        SDL_SetTextureBlendMode(texture, opaque && a == 255 ? SDL_BLENDMODE_NONE : blend);
        // At half alpha, a is 128: premultiplied pixels get 128 in all four channels, straight
        // ones 255, 255, 255, 128.
        SDL_Color tint = premultiplied ? SDL_Color{a, a, a, a} : SDL_Color{255, 255, 255, a};
        // The shown rectangle of the texture, in texture coordinates.
        const Rect shown = bitmap.shownRect();
        if (shown.empty())
            return;
        // The corners start at 0, 0 and not at shown.x, shown.y, so a cut-out lands on the
        // bitmap's own origin. A part from 50 to 150 of data 200 wide has u from 0.25 to 0.75.
        const double w = shown.w, h = shown.h;
        const float u0 = float(shown.x / data->width()), u1 = float(shown.right() / data->width());
        const float v0 = float(shown.y / data->height()),
                    v1 = float(shown.bottom() / data->height());
        SDL_Vertex quad[4] = {{toScreen(m, {0, 0}), tint, {u0, v0}},
                              {toScreen(m, {w, 0}), tint, {u1, v0}},
                              {toScreen(m, {w, h}), tint, {u1, v1}},
                              {toScreen(m, {0, h}), tint, {u0, v1}}};
        SDL_RenderGeometry(sdl, texture, quad, 4, QUAD_INDICES, 6);
    }

    void drawShape(const Shape& shape, const Matrix& m, double alpha) {
        vertices.clear();
        for (const auto& t : shape.triangles()) {
            // Shape colours stay straight, with only alpha scaled: a top byte of 128 at alpha 0.5
            // gives 64. Without a texture SDL blends them by the renderer's draw blend mode, which
            // draw sets.
            SDL_Color c{static_cast<Uint8>(t.argb >> 16), static_cast<Uint8>(t.argb >> 8),
                        static_cast<Uint8>(t.argb), toByte((t.argb >> 24) / 255.0 * alpha)};
            for (Point p : {t.a, t.b, t.c})
                vertices.push_back({toScreen(m, p), c, {0, 0}});
        }
        if (!vertices.empty())
            SDL_RenderGeometry(sdl, nullptr, vertices.data(), static_cast<int>(vertices.size()),
                               nullptr, 0);
    }
};

Renderer::Renderer(SDL_Renderer* sdl) : impl_(std::make_unique<Impl>(sdl)) {}

Renderer::~Renderer() = default;

void Renderer::draw(const Stage& stage) {
    SDL_Renderer* sdl = impl_->sdl;
    // The root is drawn with no clip, so SDL's own clip must be off as well.
    SDL_RenderSetClipRect(sdl, nullptr);
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
    SDL_RenderClear(sdl);
    impl_->stage = &stage;
    impl_->drawNode(stage, Matrix{}, 1.0, std::nullopt);
    impl_->stage = nullptr;
    SDL_RenderSetClipRect(sdl, nullptr);
    impl_->textures.sweep();
}

std::uint64_t Renderer::uploads() const {
    return impl_->textures.uploads();
}

std::size_t Renderer::cachedTextures() const {
    return impl_->textures.size();
}

}  // namespace platform
