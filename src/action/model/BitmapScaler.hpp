#pragma once
// Scaling of decoded artwork to the stage by stepwise halving, and the cut of wide
// backgrounds to the stage width.

#include <functional>
#include <memory>
#include <vector>

namespace platform {
class BitmapData;
struct Matrix;
}  // namespace platform

namespace tantrum {

/// One drawing of a reduction: the scale it draws its source at, and its new buffer's size.
struct ScaleStep {
    double scale;
    int width;
    int height;

    bool operator==(const ScaleStep&) const = default;
};

/// Scales a bitmap by the stage ratio, keeping its aspect ratio. Below scale 1 it first
/// draws at the ratio times a power of two, then halves until the ratio is reached, so
/// that no drawing shrinks by more than half. Every buffer is drawn into once, with
/// bilinear smoothing, and released as soon as it has been drawn from.
class BitmapScaler {
  public:
    /// The step factor of the reduction.
    static constexpr double IDEAL_RESIZE_PERCENT = 0.5;
    /// Makes a new fully transparent buffer of w x h pixels.
    using BufferFactory = std::function<std::shared_ptr<platform::BitmapData>(int w, int h)>;

    /// `factory` makes every new buffer (default: a plain transparent BitmapData).
    explicit BitmapScaler(BufferFactory factory = {});

    /// The drawings that scale a w x h bitmap by `ratio`: the first from the bitmap itself,
    /// each later one halving the buffer before it.
    static std::vector<ScaleStep> plan(int w, int h, double ratio);
    /// A new buffer of `decoded` scaled by `ratio`. Releases `decoded` and every buffer in
    /// between. A buffer that cannot be made throws platform::BitmapSizeError with
    /// " Invalid width and height: WxH." appended.
    std::shared_ptr<platform::BitmapData> scale(platform::BitmapData& decoded, double ratio) const;
    /// The same for a buffer the caller gives up: a first drawing at scale 1 to its own size
    /// would be an exact copy, so `decoded` itself stands for it and no second buffer of its
    /// size is made (when the ratio keeps its size, `decoded` is the result).
    std::shared_ptr<platform::BitmapData> scale(std::shared_ptr<platform::BitmapData> decoded,
                                                double ratio) const;
    /// True when scaling a w x h bitmap by `ratio` is one drawing at scale 1 to w x h.
    static bool keepsSize(int w, int h, double ratio);
    /// A new buffer `stageWidth` wide and as high as `scaled`, holding it centred and drawn
    /// without smoothing: wider bitmaps lose equal strips left and right, narrower ones get
    /// transparent strips. Releases `scaled`.
    std::shared_ptr<platform::BitmapData> crop(platform::BitmapData& scaled, int stageWidth) const;

  private:
    /// True when drawing `steps[i]` and the halving after it can be done in one go.
    bool halvesNext(const std::vector<ScaleStep>& steps, std::size_t i) const;
    /// A new w x h buffer (from the factory, if one was given) with `source` drawn into it
    /// through `m`; a size out of range throws as scale() says.
    std::shared_ptr<platform::BitmapData> drawn(int w, int h, const platform::BitmapData& source,
                                                const platform::Matrix& m, bool smoothing) const;
    /// Draws `steps` one after the other from `source`, releasing each buffer drawn from.
    std::shared_ptr<platform::BitmapData> run(platform::BitmapData& source,
                                              const std::vector<ScaleStep>& steps) const;

    BufferFactory factory_;
};

}  // namespace tantrum
