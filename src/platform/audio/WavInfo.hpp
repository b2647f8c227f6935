#pragma once
// The length of a WAV recording, read from its header without decoding the samples.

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

  private:
    WavInfo(double lengthMs, std::uint64_t sampleBytes)
        : lengthMs_(lengthMs), sampleBytes_(sampleBytes) {}
    double lengthMs_;
    std::uint64_t sampleBytes_;
};

}  // namespace platform
