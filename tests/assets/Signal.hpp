#pragma once
// Level and shape measures of a recording, for the checks of the recordings.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tantrum::test {

/// The samples of a mono 16-bit recording with the measures the checks need. Levels are in
/// dBFS, relative to a full scale of 32768.
class Signal {
  public:
    /// Takes the samples, played at `rate` Hz.
    Signal(std::vector<std::int16_t> samples, double rate);

    /// Number of samples, length in seconds, and sample i (i < size()).
    std::size_t size() const { return samples_.size(); }
    double seconds() const;
    int at(std::size_t i) const { return samples_[i]; }
    /// Index of the sample `seconds` after the start.
    std::size_t index(double seconds) const;

    /// Peak level of the whole recording (-infinity when silent).
    double peakDb() const;
    /// RMS level of the samples [begin, end) (-infinity when silent or empty).
    double rmsDb(std::size_t begin, std::size_t end) const;
    /// RMS level of the loud part: the frames of `frameSeconds` that are within 20 dB of the
    /// loudest frame, so that pauses do not count.
    double activeDb(double frameSeconds) const;
    /// Index of the first sample whose magnitude reaches `level` dBFS, or size() if none.
    std::size_t firstReaching(double levelDb) const;
    /// Largest difference between neighbouring samples of [begin, end).
    int largestStep(std::size_t begin, std::size_t end) const;
    /// Sign changes per second.
    double crossingRate() const;
    /// RMS of `bins` equal parts of the recording, scaled so that the loudest part is 1.
    std::vector<double> envelope(std::size_t bins) const;
    /// Median pitch in Hz of the voiced frames of the loud part (frames of 40 ms within 20 dB
    /// of the loudest, whose normalised autocorrelation peaks clearly at a lag of 70 to
    /// 600 Hz); 0 when no frame is voiced.
    double pitchHz() const;
    /// Share of the loud part's frames that are voiced in the sense of pitchHz().
    double voicedShare() const;
    /// The longest run of voiced frames of the loud part, in seconds: how long the voice is
    /// held without a break (a consonant, a pause).
    double longestVoicedSeconds() const;
    /// Spectral centroid in Hz of the loud part: the power-weighted mean frequency of its
    /// frames' spectra (Hann-windowed), all frames weighed alike. A measure of brightness.
    double centroidHz() const;

  private:
    /// The first sample of each frame of `length` samples within 20 dB of the loudest.
    std::vector<std::size_t> loudFrames(std::size_t length) const;
    /// The pitch of the frame at `begin` in Hz, 0 when it is not voiced.
    double framePitch(std::size_t begin) const;

    std::vector<std::int16_t> samples_;
    double rate_;
};

}  // namespace tantrum::test
