// The recording audio fake: calls, lengths from WAV headers, ends on the virtual clock.

#include <gtest/gtest.h>

#include <fstream>

#include "AudioTestFiles.hpp"
#include "TestDirectory.hpp"
#include "platform/Errors.hpp"
#include "platform/audio/FakeAudio.hpp"
#include "platform/time/Clock.hpp"

using namespace platform;
using Kind = FakeAudio::Kind;

namespace {

struct FakeAudioTest : ::testing::Test {
    std::filesystem::path dir = testfiles::freshDir("fake-audio");
    Clock clock;
    FakeAudio audio{&clock};
};

}  // namespace

TEST_F(FakeAudioTest, LengthComesFromTheWavHeader) {
    audio.load("beep", audiotest::writeWav(dir / "beep.wav", 500));
    EXPECT_TRUE(audio.has("beep"));
    EXPECT_NEAR(audio.lengthMs("beep"), 500, 0.1);
    EXPECT_EQ(audio.lengthMs("other"), 0);
}

TEST_F(FakeAudioTest, LoadErrorsNameTheFile) {
    std::ofstream(dir / "junk.wav") << "not a recording at all";
    for (const char* name : {"missing.wav", "junk.wav"}) {
        auto file = dir / name;
        try {
            audio.load("x", file);
            FAIL() << "no error for " << name;
        } catch (const AssetError& e) {
            EXPECT_EQ(e.file(), file);
            EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos);
        }
    }
    EXPECT_FALSE(audio.has("x"));
}

TEST_F(FakeAudioTest, ChannelsEndAfterTheRestOfTheRecordingOnTheClock) {
    audio.load("loop", audiotest::writeWav(dir / "loop.wav", 2000));
    auto full = audio.play("loop", 0, 1);
    auto late = audio.play("loop", 1500, 0.5);
    double lateEnd = -1;
    late->onEnd([&] { lateEnd = clock.now(); });
    clock.advance(499);
    EXPECT_TRUE(late->playing());
    clock.advance(1);
    EXPECT_NEAR(lateEnd, 500, 0.1);
    EXPECT_FALSE(late->playing());
    EXPECT_TRUE(full->playing());
    clock.advance(1500);
    EXPECT_FALSE(full->playing());
    const auto& calls = audio.calls();
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[1].kind, Kind::Play);
    EXPECT_EQ(calls[1].offsetMs, 1500);
    EXPECT_EQ(calls[1].volume, 0.5);
    EXPECT_EQ(calls[1].channel, 2);
    EXPECT_EQ(calls[2].kind, Kind::End);
    EXPECT_EQ(calls[2].channel, 2);
    EXPECT_EQ(calls[3].kind, Kind::End);
    EXPECT_EQ(calls[3].channel, 1);
}

TEST_F(FakeAudioTest, StopAndVolumeAreRecordedAndAStoppedChannelNeverEnds) {
    audio.setLength("music", 1000);
    auto music = audio.play("music", 0, 0.1);
    bool ended = false;
    music->onEnd([&] { ended = true; });
    music->setVolume(0.04);
    EXPECT_EQ(music->volume(), 0.04);
    music->stop();
    music->stop();
    clock.advance(5000);
    EXPECT_FALSE(ended);
    const auto& calls = audio.calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[1].kind, Kind::Volume);
    EXPECT_EQ(calls[1].volume, 0.04);
    EXPECT_EQ(calls[2].kind, Kind::Stop);
    EXPECT_EQ(audio.played(), std::vector<std::string>{"music"});
    EXPECT_TRUE(audio.playingChannels().empty());
}

TEST_F(FakeAudioTest, EndHandlerMayRestartTheLoop) {
    audio.setLength("loop", 300);
    int plays = 0;
    std::function<void()> start = [&] {
        ++plays;
        audio.play("loop", 0, 1)->onEnd(start);
    };
    start();
    clock.advance(1000);
    EXPECT_EQ(plays, 4);  // at 0, 300, 600 and 900
    EXPECT_EQ(audio.playingChannels(), std::vector<int>{4});
}

TEST(FakeAudioWithoutClockTest, ChannelsEndOnlyThroughFinish) {
    FakeAudio audio;
    audio.setLength("a", 100);
    EXPECT_EQ(audio.play("unknown", 0, 1), nullptr);
    int ends = 0;
    audio.play("a", 0, 1)->onEnd([&] { ++ends; });
    audio.pump();
    EXPECT_EQ(ends, 0);
    audio.finish(1);
    audio.finish(1);
    audio.finish(99);
    EXPECT_EQ(ends, 1);
    audio.setAcceptUnknown(true);
    auto any = audio.play("anything", 0, 2);
    ASSERT_NE(any, nullptr);
    EXPECT_EQ(any->volume(), 1);  // clamped
    EXPECT_EQ(audio.channel(2), any);
    EXPECT_EQ(audio.channel(3), nullptr);
}

TEST(FakeAudioLifetimeTest, ChannelsOutlivingTheFakeAndItsClockAreSafe) {
    std::shared_ptr<Channel> kept;
    {
        Clock clock;
        FakeAudio audio(&clock);
        audio.setLength("a", 100);
        kept = audio.play("a", 0, 1);
    }
    kept->setVolume(0.5);
    kept->stop();
    EXPECT_FALSE(kept->playing());
}
