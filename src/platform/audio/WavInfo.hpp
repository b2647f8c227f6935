#pragma once
// The length and sample layout of a WAV recording, read from its header without decoding
// the samples.

#include <cstdint>
#include <filesystem>

namespace platform {

/// Reads a RIFF/WAVE file's format and data chunk sizes.
class WavInfo {
  public:
    /// Reads the header of `file`. Throws AssetError naming the file when it is missing
    /// or is not a WAV recording.
    static WavInfo read(const std::filesystem::path& file);

    /// Playing time in milliseconds, of whole sample frames: 0 for a recording without
    /// samples.
    double lengthMs() const { return lengthMs_; }
    /// Bytes of its whole sample frames, in the file's own format: what holding it
    /// ready to play costs without conversion.
    std::uint64_t sampleBytes() const { return sampleBytes_; }

    /// How the samples lie in the file, from `offset` on for sampleBytes().
    struct Layout {
        std::uint64_t offset = 0;
        bool integer = false;  ///< plain PCM (else float samples)
        std::uint16_t bits = 0;
        std::uint16_t channels = 0;
        std::uint32_t rate = 0;
    };
    const Layout& layout() const { return layout_; }

  private:
    WavInfo(double lengthMs, std::uint64_t sampleBytes, Layout layout)
        : lengthMs_(lengthMs), sampleBytes_(sampleBytes), layout_(layout) {}
    double lengthMs_;
    std::uint64_t sampleBytes_;
    Layout layout_;
};

}  // namespace platform
