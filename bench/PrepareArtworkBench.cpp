// Artwork preparation per stage height: the whole catalogue decoded, scaled and cut as
// the game does it at start, beside a plain copy of the same pixel bytes and beside the
// honest floor of one thread: the same PNGs inflated by libdeflate and the prepared bytes
// copied (BM_PrepareArtworkInflateFloor, to set BM_PrepareArtworkSerial against).

#include <benchmark/benchmark.h>
#include <libdeflate.h>

#include <cstdio>
#include <cstring>
#include <memory>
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

std::uint32_t bigEndian(const std::uint8_t* p) {
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

/// A PNG's joined image stream and the size of its inflated rows (filter bytes included).
struct Stream {
    std::vector<std::uint8_t> zlib;
    std::size_t inflatedSize = 0;
};

/// The stream of an 8-bit RGB or RGBA PNG, read without checks (the artwork is ours).
Stream streamOf(const std::filesystem::path& file) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(file.c_str(), "rb"), std::fclose);
    std::vector<std::uint8_t> bytes;
    std::uint8_t buffer[1 << 16];
    for (std::size_t n; f && (n = std::fread(buffer, 1, sizeof buffer, f.get())) > 0;)
        bytes.insert(bytes.end(), buffer, buffer + n);
    Stream out;
    constexpr std::size_t SIGNATURE = 8, OVERHEAD = 12;
    for (std::size_t at = SIGNATURE; at + OVERHEAD <= bytes.size();) {
        const std::uint8_t* chunk = bytes.data() + at;
        const std::uint32_t length = bigEndian(chunk);
        const std::uint8_t* data = chunk + 8;
        if (!std::memcmp(chunk + 4, "IHDR", 4)) {
            const std::size_t channels = data[9] == 6 ? 4 : 3;
            out.inflatedSize = (bigEndian(data) * channels + 1) * bigEndian(data + 4);
        } else if (!std::memcmp(chunk + 4, "IDAT", 4)) {
            out.zlib.insert(out.zlib.end(), data, data + length);
        }
        at += OVERHEAD + length;
    }
    return out;
}

/// One thread inflating every catalogue PNG with libdeflate and copying the prepared bytes
/// for the stage height: what preparing on one thread cannot go below. Buffers are made
/// ahead, so neither allocation nor page faults are counted.
void BM_PrepareArtworkInflateFloor(benchmark::State& state) {
    if (!assetsPresent(state))
        return;
    const int height = static_cast<int>(state.range(0));
    const AssetFiles files(TANTRUM_ASSET_DIR);
    std::vector<Stream> streams;
    std::vector<std::vector<std::uint8_t>> inflated;
    std::vector<std::shared_ptr<platform::BitmapData>> prepared;
    std::vector<std::vector<std::uint8_t>> copies;
    for (auto identity : tantrum::BITMAP_IDENTITIES) {
        streams.push_back(streamOf(files.bitmap(identity)));
        inflated.emplace_back(streams.back().inflatedSize, 1);
        prepared.push_back(ArtworkPipeline::prepare(
            files.bitmap(identity), height / ScreenParams::DESIGN_HEIGHT, stageWidthFor(height),
            tantrum::BitmapVO::isCropped(identity)));
        copies.emplace_back(prepared.back()->byteSize(), 1);
    }
    std::unique_ptr<libdeflate_decompressor, void (*)(libdeflate_decompressor*)> inflater(
        libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
    for (auto _ : state) {
        for (std::size_t i = 0; i < streams.size(); ++i) {
            if (libdeflate_zlib_decompress(inflater.get(), streams[i].zlib.data(),
                                           streams[i].zlib.size(), inflated[i].data(),
                                           inflated[i].size(), nullptr) != LIBDEFLATE_SUCCESS) {
                state.SkipWithError("a catalogue PNG does not inflate");
                return;
            }
            std::memcpy(copies[i].data(), prepared[i]->pixels(), copies[i].size());
        }
        benchmark::ClobberMemory();
    }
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
BENCHMARK(BM_PrepareArtworkInflateFloor)->Apply(stageHeights);

}  // namespace
