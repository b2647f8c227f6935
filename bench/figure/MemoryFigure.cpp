// Prints the memory the game cannot do without at one stage size: the bytes of its
// prepared bitmaps (the whole catalogue prepared as at start) and of its playable audio
// (every recording's samples in their own format). scripts/memory-peak sets the real
// binary's peak resident memory beside these figures.
// Usage: tantrum_memory_figure --size WxH [--assets DIR]

#include <cstdint>
#include <cstdio>
#include <exception>
#include <iostream>
#include <string>

#include "action/ScreenParams.hpp"
#include "action/model/ArtworkPipeline.hpp"
#include "action/model/AssetFiles.hpp"
#include "action/model/vo/BitmapCatalogue.hpp"
#include "action/model/vo/SoundCatalogue.hpp"
#include "platform/audio/WavInfo.hpp"
#include "platform/display/BitmapData.hpp"

namespace {

/// Bytes of every catalogue bitmap prepared for a stage of w x h pixels.
std::uint64_t preparedBitmapBytes(const tantrum::AssetFiles& files, int w, int h) {
    tantrum::ArtworkPipeline pipeline(files, h / tantrum::ScreenParams::DESIGN_HEIGHT, w,
                                      tantrum::ArtworkPipeline::defaultWorkers());
    std::uint64_t bytes = 0;
    for (std::size_t i = 0; i < tantrum::BITMAP_IDENTITIES.size(); ++i)
        bytes += pipeline.take(i)->byteSize();
    return bytes;
}

/// Bytes of the samples of all the recordings, as their files hold them.
std::uint64_t playableAudioBytes(const tantrum::AssetFiles& files) {
    std::uint64_t bytes = 0;
    for (const auto& recording : tantrum::allRecordingNames())
        bytes += platform::WavInfo::read(files.sound(recording)).sampleBytes();
    return bytes;
}

int usage() {
    std::cerr << "usage: tantrum_memory_figure --size WxH [--assets DIR]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    int w = 0;
    int h = 0;
    std::string assets = TANTRUM_ASSET_DIR;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--size" && std::sscanf(argv[i + 1], "%dx%d", &w, &h) == 2)
            continue;
        if (flag == "--assets") {
            assets = argv[i + 1];
            continue;
        }
        return usage();
    }
    if (argc % 2 == 0 || w < 1 || h < 1)
        return usage();
    try {
        const tantrum::AssetFiles files(assets);
        std::cout << "bitmaps " << preparedBitmapBytes(files, w, h) << "\n";
        std::cout << "audio " << playableAudioBytes(files) << "\n";
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}
