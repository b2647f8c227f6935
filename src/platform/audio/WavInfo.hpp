#pragma once
// The length of a WAV recording, read from its header without decoding the samples.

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

  private:
    explicit WavInfo(double lengthMs) : lengthMs_(lengthMs) {}
    double lengthMs_;
};

}  // namespace platform
