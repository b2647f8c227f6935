// The SDL_mixer backend on SDL's disk audio driver, which writes the mixed output to a
// file: what a player would hear at the seams of a loop.

#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <stdlib.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>

#include "AudioTestFiles.hpp"
#include "TestDirectory.hpp"
#include "platform/audio/MixerAudio.hpp"

using namespace platform;

namespace {

constexpr auto GIVE_UP = std::chrono::seconds(20);
/// Milliseconds the disk driver sleeps per buffer of 1024 frames (23 ms of sound): the
/// output is written about ten times faster than real time.
constexpr const char* DISK_DELAY_MS = "2";
/// A sample frame quieter than this on every speaker is silence (the tone is at 1024).
constexpr int SILENCE_LEVEL = 64;
/// The longest silence allowed inside a sound that should be continuous.
constexpr double MAX_SILENCE_MS = 2;
constexpr int SEAMS = 10;
constexpr std::uint16_t TONE_LEVEL = 1024;
/// A recording at -1 dBFS, as loud as the game's screams.
constexpr std::uint16_t LOUD_LEVEL = 29200;
constexpr int FULL_SCALE = 32767;

/// The mixed output that the disk driver wrote, frame by frame.
struct Recorded {
    std::vector<int> level;  // per frame: the largest magnitude over the speakers
    int rate = 0;

    bool silent(std::size_t frame) const { return level[frame] < SILENCE_LEVEL; }
    /// The first sounding frame and one past the last (both 0 when all is silent).
    std::pair<std::size_t, std::size_t> span() const {
        std::size_t first = 0;
        while (first < level.size() && silent(first))
            ++first;
        std::size_t last = level.size();
        while (last > first && silent(last - 1))
            --last;
        return {first, last};
    }
    double ms(std::size_t frames) const { return static_cast<double>(frames) * 1000 / rate; }
    /// From the first sounding frame to the last.
    double spanMs() const {
        auto [first, last] = span();
        return ms(last - first);
    }
    /// The longest run of silent frames between the first sounding frame and the last.
    double longestSilenceMs() const {
        auto [first, last] = span();
        std::size_t longest = 0;
        std::size_t run = 0;
        for (std::size_t i = first; i < last; ++i) {
            run = silent(i) ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        return ms(longest);
    }
};

struct MixerDiskTest : ::testing::Test {
    std::filesystem::path dir = testfiles::freshDir("mixer-disk");
    std::filesystem::path output = dir / "output.raw";
    std::unique_ptr<MixerAudio> audio;
    int rate = 0;
    int speakers = 0;

    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", DISK_DELAY_MS, 1);
        audio = std::make_unique<MixerAudio>();
        Uint16 format = 0;
        Mix_QuerySpec(&rate, &format, &speakers);
        ASSERT_EQ(format, AUDIO_S16SYS);
    }
    void TearDown() override {
        audio.reset();
        unsetenv("SDL_DISKAUDIOFILE");
        unsetenv("SDL_DISKAUDIODELAY");
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }

    void load(const std::string& name, double ms, double silentMs = 0,
              std::uint16_t level = TONE_LEVEL) {
        audio->load(name, audiotest::writeWav(dir / (name + ".wav"), ms, silentMs, level));
    }
    std::uintmax_t written() const {
        std::error_code error;
        auto size = std::filesystem::file_size(output, error);
        return error ? 0 : size;
    }
    std::uintmax_t bytesFor(double ms) const {
        return static_cast<std::uintmax_t>(ms * rate / 1000) * speakers * sizeof(std::int16_t);
    }
    /// Pumps until `done` holds; false when it never does.
    bool pumpUntil(const std::function<bool()>& done) {
        auto until = std::chrono::steady_clock::now() + GIVE_UP;
        while (!done()) {
            if (std::chrono::steady_clock::now() > until)
                return false;
            SDL_Delay(1);
            audio->pump();
        }
        return true;
    }
    /// Pumps until `ms` more of output have been written.
    bool pumpFor(double ms) {
        auto target = written() + bytesFor(ms);
        return pumpUntil([&] { return written() >= target; });
    }
    /// Closes the device, which writes out the rest, and reads what was played.
    Recorded closeAndRead() {
        audio.reset();
        std::ifstream in(output, std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
        Recorded out;
        out.rate = rate;
        const std::size_t frameBytes = static_cast<std::size_t>(speakers) * sizeof(std::int16_t);
        for (std::size_t at = 0; at + frameBytes <= bytes.size(); at += frameBytes) {
            int level = 0;
            for (int s = 0; s < speakers; ++s) {
                std::int16_t sample = 0;
                std::memcpy(&sample, &bytes[at + static_cast<std::size_t>(s) * 2], 2);
                level = std::max(level, std::abs(static_cast<int>(sample)));
            }
            out.level.push_back(level);
        }
        return out;
    }
};

/// A loop of `toneMs` whose first `silentMs` are silent, played from `offsetMs`.
struct LoopCase {
    const char* what;
    double toneMs;
    double silentMs;
    double offsetMs;
};

void PrintTo(const LoopCase& c, std::ostream* os) {
    *os << c.what;
}

struct MixerDiskLoopTest : MixerDiskTest, ::testing::WithParamInterface<LoopCase> {};

}  // namespace

TEST_P(MixerDiskLoopTest, ALoopRepeatsFromItsOffsetWithNoGapAtItsSeams) {
    const LoopCase& c = GetParam();
    const double passMs = c.toneMs - c.offsetMs;
    load("loop", c.toneMs, c.silentMs);
    auto loop = audio->play("loop", c.offsetMs, 1, Repeat::Loop);
    ASSERT_TRUE(pumpFor((SEAMS + 1.5) * passMs));
    EXPECT_TRUE(loop->playing());
    loop->stop();

    Recorded out = closeAndRead();
    EXPECT_GE(out.spanMs(), SEAMS * passMs) << "the loop went on past ten seams";
    EXPECT_LE(out.longestSilenceMs(), MAX_SILENCE_MS);
}

INSTANTIATE_TEST_SUITE_P(Loops, MixerDiskLoopTest,
                         ::testing::Values(LoopCase{"FromTheStart", 400, 0, 0},
                                           LoopCase{"FromAnOffsetPastASilentStart", 600, 300, 300}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(MixerDiskTest, RestartingFromTheEndNoticeLeavesAGapThatTheMeasureSees) {
    load("tone", 400);
    std::shared_ptr<Channel> channel;
    int plays = 0;
    Handle end;
    std::function<void()> again = [&] {
        ++plays;
        channel = audio->play("tone", 0, 1);
        end = channel->onEnd(again);
    };
    again();
    ASSERT_TRUE(pumpUntil([&] { return plays >= 3; }));
    channel->stop();

    EXPECT_GT(closeAndRead().longestSilenceMs(), MAX_SILENCE_MS);
}

TEST_F(MixerDiskTest, ALoopToldToFinishEndsAtItsNextSeamWithItsEndNotice) {
    const double passMs = 200;
    load("loop", passMs);
    auto loop = audio->play("loop", 0, 1, Repeat::Loop);
    int ends = 0;
    auto loopEnd = loop->onEnd([&] { ++ends; });
    ASSERT_TRUE(pumpFor(3.5 * passMs));
    loop->letFinish();
    ASSERT_TRUE(pumpUntil([&] { return ends > 0; }));
    EXPECT_FALSE(loop->playing());
    ASSERT_TRUE(pumpFor(passMs));  // some output after the end, which must stay silent
    EXPECT_EQ(ends, 1);

    Recorded out = closeAndRead();
    const double passes = out.spanMs() / passMs;
    EXPECT_NEAR(passes, std::round(passes), MAX_SILENCE_MS / passMs) << "ends at a seam";
    EXPECT_GE(std::round(passes), 4) << "the pass under way plays to its end";
    EXPECT_LE(out.longestSilenceMs(), MAX_SILENCE_MS);
}

TEST_F(MixerDiskTest, LoudSoundsTogetherAreTurnedDownInsteadOfClippedAndOneAloneIsNot) {
    load("loud", 300, 0, LOUD_LEVEL);
    audio->play("loud", 0, 1);
    ASSERT_TRUE(pumpFor(400));
    for (int i = 0; i < 3; ++i)
        audio->play("loud", 0, 1);
    ASSERT_TRUE(pumpFor(400));

    Recorded out = closeAndRead();
    auto [first, last] = out.span();
    ASSERT_GT(last, first + out.rate / 2);
    const auto alone =
        std::max_element(out.level.begin() + static_cast<long>(first),
                         out.level.begin() + static_cast<long>(first) + out.rate / 4);
    EXPECT_NEAR(*alone, LOUD_LEVEL, 8) << "one sound keeps its level";
    const int loudest = *std::max_element(out.level.begin(), out.level.end());
    EXPECT_LT(loudest, FULL_SCALE) << "three at once clip";
    EXPECT_GT(loudest, LOUD_LEVEL * 9 / 10) << "three at once are not quieter than one";
}

TEST_F(MixerDiskTest, AFadeOutFallsSilentOverItsLengthWithoutAnEndNotice) {
    const double fadeMs = 40;
    load("tone", 2000);
    auto channel = audio->play("tone", 0, 1);
    int ends = 0;
    auto channelEnd = channel->onEnd([&] { ++ends; });
    ASSERT_TRUE(pumpFor(200));
    channel->fadeOut(fadeMs);
    EXPECT_FALSE(channel->playing()) << "at once";
    ASSERT_TRUE(pumpFor(300));
    EXPECT_EQ(ends, 0);

    Recorded out = closeAndRead();
    const auto [first, last] = out.span();
    // Where the fade begins depends on how far the driver's thread ran ahead of this one;
    // that it ends long before the recording does is what counts.
    EXPECT_LT(out.ms(last - first), 1500) << "it falls silent";
    const auto at = [&](double msBeforeEnd) {
        return out.level[last - static_cast<std::size_t>(msBeforeEnd * out.rate / 1000)];
    };
    EXPECT_GT(at(fadeMs * 3 / 4), TONE_LEVEL * 6 / 10) << "a ramp, not a cut";
    EXPECT_LT(at(fadeMs / 4), TONE_LEVEL * 35 / 100) << "a ramp, not a cut";
}
