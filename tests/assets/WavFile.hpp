#pragma once
// Reading of RIFF/WAVE files for the checks of the recordings.

#include <cstdint>
#include <filesystem>
#include <vector>

namespace tantrum::test {

/// A WAV file read from disk: the fields of its "fmt " chunk and its samples.
class WavFile {
  public:
    /// Reads `path`. Throws std::runtime_error naming the file when it cannot be read or is
    /// not a RIFF/WAVE file with a "fmt " and a "data" chunk.
    static WavFile read(const std::filesystem::path& path);

    /// The format tag of the "fmt " chunk (1 for integer PCM).
    std::uint16_t formatTag() const { return formatTag_; }
    /// Channels, sample rate (Hz) and bits per sample as the header states them.
    std::uint16_t channels() const { return channels_; }
    std::uint32_t sampleRate() const { return sampleRate_; }
    std::uint16_t bitsPerSample() const { return bitsPerSample_; }
    /// The samples, channels interleaved; empty unless the file is 16-bit integer PCM.
    const std::vector<std::int16_t>& samples() const { return samples_; }

  private:
    std::uint16_t formatTag_ = 0;
    std::uint16_t channels_ = 0;
    std::uint32_t sampleRate_ = 0;
    std::uint16_t bitsPerSample_ = 0;
    std::vector<std::int16_t> samples_;
};

}  // namespace tantrum::test
