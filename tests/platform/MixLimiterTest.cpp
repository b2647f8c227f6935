// The limiter on the mixed stream: a sound alone comes out as it went in, sums that would
// pass full scale are turned down smoothly and never clip, and the gain recovers.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/audio/MixLimiter.hpp"

using platform::MixLimiter;

namespace {

constexpr int RATE = 22050;
constexpr double FULL_SCALE = 32767;

/// A sine of `amplitude` (share of full scale) at `hz` for `frames`, as the mixer hands it
/// over: at the headroom's share of its level.
std::vector<std::int16_t> mixedSine(double amplitude, double hz, std::size_t frames) {
    std::vector<std::int16_t> out(frames);
    for (std::size_t i = 0; i < frames; ++i)
        out[i] = static_cast<std::int16_t>(std::lround(
            MixLimiter::HEADROOM * amplitude * FULL_SCALE * std::sin(2 * M_PI * hz * i / RATE)));
    return out;
}

/// Runs `in` through a fresh limiter in passes of 512 frames, as the mixer does.
std::vector<std::int16_t> limited(std::vector<std::int16_t> in) {
    MixLimiter limiter(1, RATE);
    for (std::size_t at = 0; at < in.size(); at += 512)
        limiter.process(in.data() + at, std::min<std::size_t>(512, in.size() - at));
    return in;
}

int peakOf(const std::vector<std::int16_t>& s, std::size_t begin, std::size_t end) {
    int peak = 0;
    for (std::size_t i = begin; i < end; ++i)
        peak = std::max(peak, std::abs(static_cast<int>(s[i])));
    return peak;
}

}  // namespace

TEST(MixLimiter, ASoundUnderTheCeilingComesOutAsItWentInALittleLater) {
    const auto in = mixedSine(0.89, 440, RATE);  // a recording peaking at -1 dBFS
    const auto out = limited(in);
    const std::size_t delay = MixLimiter(1, RATE).delayFrames();
    for (std::size_t i = delay; i < out.size(); ++i)
        ASSERT_NEAR(out[i], in[i - delay] / MixLimiter::HEADROOM, 1.0 / MixLimiter::HEADROOM + 1)
            << "frame " << i;
}

TEST(MixLimiter, LoudSumsAreHeldUnderTheCeilingWithoutClipsOrJumps) {
    // Three full-scale sounds together: three times what a sample can hold.
    auto in = mixedSine(1.0, 300, RATE);
    const auto second = mixedSine(1.0, 450, RATE);
    const auto third = mixedSine(1.0, 200, RATE);
    for (std::size_t i = 0; i < in.size(); ++i)
        in[i] = static_cast<std::int16_t>(in[i] + second[i] + third[i]);
    const auto out = limited(in);
    EXPECT_LE(peakOf(out, 0, out.size()), MixLimiter::CEILING * FULL_SCALE + 1);
    EXPECT_GT(peakOf(out, out.size() / 2, out.size()), 0.8 * FULL_SCALE) << "still loud";
    int largestStep = 0;
    for (std::size_t i = 1; i < out.size(); ++i)
        largestStep = std::max(largestStep, std::abs(out[i] - out[i - 1]));
    // A 450 Hz sine at full scale steps by up to 2 pi 450 / 22050 of full scale per frame.
    EXPECT_LT(largestStep, 3 * 2 * M_PI * 450 / RATE * FULL_SCALE) << "the gain jumps";
}

TEST(MixLimiter, TheGainRecoversAfterALoudBurst) {
    auto in = mixedSine(3.0, 300, RATE / 10);  // 0.1 s far too loud
    const auto quiet = mixedSine(0.5, 300, RATE);
    in.insert(in.end(), quiet.begin(), quiet.end());
    const auto out = limited(in);
    const std::size_t lastTenth = out.size() - RATE / 10;
    EXPECT_NEAR(peakOf(out, lastTenth, out.size()), 0.5 * FULL_SCALE, 0.02 * FULL_SCALE)
        << "back to full gain within a second";
}
