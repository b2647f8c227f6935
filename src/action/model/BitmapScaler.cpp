/*
 * Resizes a bitmap through a planned chain of drawings and cuts a result to the stage width. A
 * static planner turns size and ratio into steps; both scaling overloads hand them to one loop, in
 * which each new buffer becomes the source of the next drawing. The only state is the optional
 * buffer factory, which also decides whether two steps may be merged.
 */
#include "action/model/BitmapScaler.hpp"

#include <algorithm>
#include <string>

#include "platform/Errors.hpp"
#include "platform/display/BitmapData.hpp"

namespace tantrum {

namespace {

constexpr bool SMOOTHING = true;

/// value truncated toward zero.
int truncated(double value) {
    return static_cast<int>(value);
}

}  // namespace

BitmapScaler::BitmapScaler(BufferFactory factory) : factory_(std::move(factory)) {}

std::vector<ScaleStep> BitmapScaler::plan(int w, int h, double ratio) {
    // Whole-pixel targets come first and the scales are derived back from them: 1001x500 at 0.5
    // targets 500x250, so sx is about 0.4995, sy is 0.5, and the smaller wins.
    const int tw = truncated(w * ratio);
    const int th = truncated(h * ratio);
    double sx = static_cast<double>(tw) / w;
    double sy = static_cast<double>(th) / h;
    // A side cut to 0 borrows the other's scale, or 1 if both are 0; a scale of 0 would keep the
    // doubling below from ever ending.
    if (tw == 0 && th == 0)
        sx = sy = 1;
    else if (tw == 0)
        sx = sy;
    else if (th == 0)
        sy = sx;
    const double s = std::min(sx, sy);
    if (s >= 1)
        return {{s, truncated(w * s), truncated(h * s)}};

    double f = s;
    while (f < 1)
        f *= 2;
    // Doubling leaves f in [1, 2). From 1000x800, ratio 0.75 starts at 1.5 (1500x1200) and halves
    // once; ratio 0.25 reaches 1, is cut back to 0.5 here (500x400), then halves to 250x200.
    if (s < IDEAL_RESIZE_PERCENT)
        f *= IDEAL_RESIZE_PERCENT;
    std::vector<ScaleStep> steps = {{f, truncated(w * f), truncated(h * f)}};
    // f is s times a power of two, so g meets s exactly and the last halving is not lost to
    // rounding.
    for (double g = f * IDEAL_RESIZE_PERCENT; g >= s; g *= IDEAL_RESIZE_PERCENT) {
        const ScaleStep& last = steps.back();
        steps.push_back({IDEAL_RESIZE_PERCENT, truncated(last.width * IDEAL_RESIZE_PERCENT),
                         truncated(last.height * IDEAL_RESIZE_PERCENT)});
    }
    return steps;
}

std::shared_ptr<platform::BitmapData> BitmapScaler::scale(platform::BitmapData& decoded,
                                                          double ratio) const {
    return run(decoded, plan(decoded.width(), decoded.height(), ratio));
}

std::shared_ptr<platform::BitmapData> BitmapScaler::run(platform::BitmapData& decoded,
                                                        const std::vector<ScaleStep>& steps) const {
    platform::BitmapData* source = &decoded;
    std::shared_ptr<platform::BitmapData> current;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const ScaleStep& step = steps[i];
        std::shared_ptr<platform::BitmapData> next;
        if (halvesNext(steps, i)) {
            next =
                platform::BitmapData::drawnAndHalved(step.width, step.height, *source, step.scale);
            // The merged call has already done the halving step, so it is skipped.
            ++i;
        } else {
            next = drawn(step.width, step.height, *source,
                         platform::Matrix::scaling(step.scale, step.scale), SMOOTHING);
        }
        // Must follow the drawing and precede the reassignment of current, which may hold the last
        // reference to this source.
        source->release();
        current = std::move(next);
        source = current.get();
    }
    return current;
}

std::shared_ptr<platform::BitmapData> BitmapScaler::scale(
    std::shared_ptr<platform::BitmapData> decoded, double ratio) const {
    std::vector<ScaleStep> steps = plan(decoded->width(), decoded->height(), ratio);
    // Ratio 0.5 on 1000x800 plans scale 1, then 0.5; only the halving is left to draw.
    if (steps.front() == ScaleStep{1, decoded->width(), decoded->height()}) {
        steps.erase(steps.begin());  // the copy at scale 1: the buffer is its own copy
        if (steps.empty())
            return decoded;
    }
    return run(*decoded, steps);
}

bool BitmapScaler::keepsSize(int w, int h, double ratio) {
    const std::vector<ScaleStep> steps = plan(w, h, ratio);
    // Also true for ratios that add less than a pixel: 100x100 at 1.001 still targets 100x100.
    return steps.size() == 1 && steps[0] == ScaleStep{1, w, h};
}

std::shared_ptr<platform::BitmapData> BitmapScaler::crop(platform::BitmapData& scaled,
                                                         int stageWidth) const {
    // Width 1000 on a stage of 800 gives 100, shifting the drawing left; width 600 gives -100,
    // shifting it right.
    const double offset = scaled.width() / 2.0 - stageWidth / 2.0;
    auto cut = drawn(stageWidth, scaled.height(), scaled, platform::Matrix::translation(-offset, 0),
                     !SMOOTHING);
    scaled.release();
    return cut;
}

bool BitmapScaler::halvesNext(const std::vector<ScaleStep>& steps, std::size_t i) const {
    // A first drawing at another scale, followed by a halving: the two at once never hold
    // the larger buffer. Buffers from a given factory, or sizes out of range (whose error
    // names the step), go one step at a time.
    if (factory_ || i + 1 >= steps.size() || steps[i].scale == IDEAL_RESIZE_PERCENT ||
        steps[i + 1].scale != IDEAL_RESIZE_PERCENT)
        return false;
    return platform::BitmapData::fits(steps[i].width, steps[i].height) &&
           platform::BitmapData::fits(steps[i + 1].width, steps[i + 1].height);
}

std::shared_ptr<platform::BitmapData> BitmapScaler::drawn(int w, int h,
                                                          const platform::BitmapData& source,
                                                          const platform::Matrix& m,
                                                          bool smoothing) const {
    try {
        if (!factory_)
            return platform::BitmapData::drawn(w, h, source, m, smoothing);
        auto buffer = factory_(w, h);
        buffer->draw(source, m, smoothing);
        return buffer;
    } catch (const platform::BitmapSizeError& e) {
        // Rethrown with the size of the step that failed, which can be an intermediate buffer
        // rather than the final one.
        throw platform::BitmapSizeError(std::string(e.what()) + " Invalid width and height: " +
                                        std::to_string(w) + "x" + std::to_string(h) + ".");
    }
}

}  // namespace tantrum
