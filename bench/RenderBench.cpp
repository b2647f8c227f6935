// Rendering and bitmap scaling against a plain copy of the same pixel bytes.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#include "platform/display/Bitmap.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/display/Stage.hpp"
#include "platform/render/SoftwareCanvas.hpp"

namespace {

using namespace platform;

constexpr int STAGE_W = 800;
constexpr int STAGE_H = 1280;
constexpr int SPRITES = 60;
constexpr int SPRITE_SIDE = 96;
constexpr double SCALE = 0.75;

/// A full-stage picture with a little of everything in it, so no blit can skip work.
std::shared_ptr<BitmapData> background() {
    auto d = std::make_shared<BitmapData>(STAGE_W, STAGE_H);
    // The 16-pixel cells make 50 x 80 tiles. The colour sum peaks at 784 * 77 + 1264 * 31 =
    // 99,552, which fits in 24 bits, so it never disturbs the opaque alpha byte. The cell at x =
    // 16, y = 0 gets 1232, that is 0xFF0004D0.
    for (int y = 0; y < STAGE_H; y += 16)
        for (int x = 0; x < STAGE_W; x += 16)
            d->fillRect({double(x), double(y), 16, 16},
                        0xFF000000u | std::uint32_t(x * 77 + y * 31) % 0xFFFFFFu);
    return d;
}

/// A sprite with transparent corners, as the artwork has.
std::shared_ptr<BitmapData> sprite() {
    auto d = std::make_shared<BitmapData>(SPRITE_SIDE, SPRITE_SIDE);
    // The opaque square covers pixels 16 to 79 both ways. The half-transparent stripe crosses the
    // full width on rows 40 to 55, so drawing a sprite involves blending as well as plain copying.
    d->fillRect({16, 16, SPRITE_SIDE - 32.0, SPRITE_SIDE - 32.0}, 0xFFE04020);
    d->fillRect({0, SPRITE_SIDE / 2.0 - 8, double(SPRITE_SIDE), 16}, 0x80FFFFFF);
    return d;
}

// 4,096,000 bytes for one stage. All three benchmarks report this same amount per iteration, which
// makes their byte rates directly comparable.
std::size_t stageBytes() {
    return std::size_t(STAGE_W) * STAGE_H * 4;
}

void BM_RenderFrameSoftware(benchmark::State& state) {
    auto stage = std::make_shared<Stage>(STAGE_W, STAGE_H);
    stage->addChild(std::make_shared<Bitmap>(background()));
    auto pixels = sprite();
    std::vector<std::shared_ptr<Bitmap>> sprites;
    // All the sprites share one `BitmapData`. They stand in 6 columns and 10 rows, from (60, 80)
    // for the first to (660, 1160) for the last, and the steps of 17 degrees give each its own
    // angle.
    for (int i = 0; i < SPRITES; ++i) {
        auto b = std::make_shared<Bitmap>(pixels, true);
        b->setPosition(60 + (i % 6) * 120, 80 + (i / 6) * 120);
        b->setRotation(i * 17.0);
        stage->addChild(b);
        sprites.push_back(b);
    }
    SoftwareCanvas canvas(STAGE_W, STAGE_H);
    canvas.draw(*stage);  // the textures are uploaded once, before timing
    for (auto _ : state) {
        // Turning every sprite by a degree makes each frame differ from the last, so an unchanged
        // picture cannot be reused. The turning is part of the measured time.
        for (auto& b : sprites)
            b->setRotation(b->rotation() + 1);
        canvas.draw(*stage);
        benchmark::DoNotOptimize(canvas.pixel(STAGE_W / 2, STAGE_H / 2));
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(stageBytes()));
}
BENCHMARK(BM_RenderFrameSoftware)->Unit(benchmark::kMillisecond);

void BM_SmoothScaledDraw(benchmark::State& state) {
    auto src = background();
    for (auto _ : state) {
        // The 600 x 960 target is created afresh in each iteration, so its allocation is timed
        // along with the scaling. The bytes counted below are those of the full-size source, not
        // of this target.
        BitmapData scaled(int(STAGE_W * SCALE), int(STAGE_H * SCALE));
        scaled.draw(*src, Matrix::scaling(SCALE, SCALE), true);
        benchmark::DoNotOptimize(scaled.pixels());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(stageBytes()));
}
BENCHMARK(BM_SmoothScaledDraw)->Unit(benchmark::kMillisecond);

/// The floor of both: one copy of the stage's pixel bytes.
void BM_CopyFloor(benchmark::State& state) {
    // Both vectors are filled on construction, so their memory is already touched before the loop
    // and first-access costs stay out of the timing.
    std::vector<std::uint8_t> from(stageBytes(), 0x5A), to(stageBytes());
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), from.size());
        // Nothing reads `to` afterwards; the barrier makes the compiler treat the copied bytes as
        // needed.
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(stageBytes()));
}
BENCHMARK(BM_CopyFloor)->Unit(benchmark::kMillisecond);

}  // namespace
