#pragma once
// The safety stage on the mixed stream: the mix is made with headroom and brought back
// up here, with its peaks held under full scale.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

/// A look-ahead peak limiter for interleaved signed 16-bit frames. Every sound is mixed at
/// HEADROOM of its level, so that sums of loud sounds do not saturate while they are added
/// up; the limiter multiplies the mix by 1 / HEADROOM again and lowers the gain smoothly,
/// a few milliseconds ahead, wherever that would pass CEILING. One sound alone comes out
/// as it went in; overlapping loud sounds are turned down instead of clipped. The gain
/// falls over the look-ahead and recovers with the release time, and the output is the
/// input delayed by the look-ahead.
class MixLimiter {
  public:
    /// The share of its level at which each sound is mixed.
    static constexpr double HEADROOM = 0.25;
    /// The highest magnitude the limiter lets out, as a share of full scale (about -0.4 dBFS).
    static constexpr double CEILING = 0.95;
    static constexpr double LOOK_AHEAD_MS = 3.0;
    static constexpr double RELEASE_MS = 80.0;

    /// For `speakers` interleaved channels at `rate` frames per second.
    MixLimiter(int speakers, int rate);

    /// Limits `count` samples in place: whole frames of the mix of the HEADROOM-scaled
    /// sounds, speakers interleaved.
    void process(std::int16_t* samples, std::size_t count);
    /// Frames by which the output lags the input.
    std::size_t delayFrames() const { return lookAhead_ - 1; }

  private:
    std::size_t speakers_;
    std::size_t lookAhead_;      // frames; the gain falls over this many
    double recovery_;            // share of the way back to 1 the gain goes per frame
    std::vector<double> delay_;  // lookAhead_ - 1 frames of made-up input, interleaved
    std::vector<double> need_;   // the gain each of the last lookAhead_ frames needs
    std::vector<double> held_;   // the held gain of the last lookAhead_ frames
    std::size_t at_ = 0;         // ring position in need_ and held_
    std::size_t delayAt_ = 0;    // ring position in delay_, in frames
    double heldSum_;             // sum of held_
    double envelope_ = 1.0;      // the held gain with its release
};

}  // namespace platform
