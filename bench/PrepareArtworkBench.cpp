// Artwork preparation per stage height: the whole catalogue decoded, scaled and cut as
// the game does it at start, beside a plain copy of the same pixel bytes.

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "action/ScreenParams.hpp"
#include "action/model/ArtworkPipeline.hpp"
#include "action/model/AssetFiles.hpp"
#include "action/model/vo/BitmapCatalogue.hpp"
#include "action/model/vo/BitmapVO.hpp"
#include "platform/display/BitmapData.hpp"

namespace {

using tantrum::ArtworkPipeline;
using tantrum::AssetFiles;
using tantrum::ScreenParams;

/// Portrait 5:8 stage width for a height.
int stageWidthFor(int height) {
    return height * 5 / 8;
}

/// False (and the benchmark marked skipped) when the asset set is not there.
bool assetsPresent(benchmark::State& state) {
    const auto missing = AssetFiles(TANTRUM_ASSET_DIR).missing();
    if (missing.empty())
        return true;
    state.SkipWithError(("the artwork is not built: " + missing.front().string()).c_str());
    return false;
}

/// Every catalogue bitmap prepared for one stage height, `workers` threads ahead.
void prepareAll(int height, unsigned workers) {
    ArtworkPipeline pipeline(AssetFiles(TANTRUM_ASSET_DIR), height / ScreenParams::DESIGN_HEIGHT,
                             stageWidthFor(height), workers);
    for (std::size_t i = 0; i < tantrum::BITMAP_IDENTITIES.size(); ++i)
        benchmark::DoNotOptimize(pipeline.take(i));
}

void BM_PrepareArtwork(benchmark::State& state) {
    if (!assetsPresent(state))
        return;
    const int height = static_cast<int>(state.range(0));
    for (auto _ : state)
        prepareAll(height, ArtworkPipeline::defaultWorkers());
    state.counters["workers"] = ArtworkPipeline::defaultWorkers();
}

/// The same on the calling thread alone, as without workers.
void BM_PrepareArtworkSerial(benchmark::State& state) {
    if (!assetsPresent(state))
        return;
    const int height = static_cast<int>(state.range(0));
    for (auto _ : state)
        prepareAll(height, 0);
}

/// The decoded and the prepared pixels of the catalogue, copied once per iteration.
void BM_PrepareArtworkFloor(benchmark::State& state) {
    if (!assetsPresent(state))
        return;
    const int height = static_cast<int>(state.range(0));
    const AssetFiles files(TANTRUM_ASSET_DIR);
    std::vector<std::shared_ptr<platform::BitmapData>> buffers;
    for (auto identity : tantrum::BITMAP_IDENTITIES) {
        buffers.push_back(platform::BitmapData::loadPng(files.bitmap(identity)));
        buffers.push_back(ArtworkPipeline::prepare(
            files.bitmap(identity), height / ScreenParams::DESIGN_HEIGHT, stageWidthFor(height),
            tantrum::BitmapVO::isCropped(identity)));
    }
    std::vector<std::vector<std::uint8_t>> copies;
    std::size_t bytes = 0;
    for (const auto& buffer : buffers) {
        copies.emplace_back(buffer->byteSize());
        bytes += buffer->byteSize();
    }
    for (auto _ : state) {
        for (std::size_t i = 0; i < buffers.size(); ++i)
            std::memcpy(copies[i].data(), buffers[i]->pixels(), copies[i].size());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

/// The stage heights measured, in milliseconds per run.
void stageHeights(benchmark::internal::Benchmark* bench) {
    for (int height : {640, 960, 1280, 1920, 2560})
        bench->Arg(height);
    bench->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK(BM_PrepareArtwork)->Apply(stageHeights);
BENCHMARK(BM_PrepareArtworkSerial)->Apply(stageHeights);
BENCHMARK(BM_PrepareArtworkFloor)->Apply(stageHeights);

}  // namespace
