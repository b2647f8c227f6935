// The recording audio fake: calls, lengths from WAV headers, ends on the virtual clock.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "AudioTestFiles.hpp"
#include "TestDirectory.hpp"
#include "platform/Errors.hpp"
#include "platform/audio/FakeAudio.hpp"
#include "platform/time/Clock.hpp"

using namespace platform;
using Kind = FakeAudio::Kind;

namespace {

// The fake is given the clock's address, so `clock` has to be declared before `audio`: members are
// built in this order and destroyed in reverse.
struct FakeAudioTest : ::testing::Test {
    std::filesystem::path dir = testfiles::freshDir("fake-audio");
    Clock clock;
    FakeAudio audio{&clock};
};

}  // namespace

TEST_F(FakeAudioTest, LengthComesFromTheWavHeader) {
    // 500 ms at 22 050 Hz is 11 025 whole frames, so the length read back needs no rounding.
    // writeWav also puts a LIST chunk before the data, which the header reader has to step over.
    audio.load("beep", audiotest::writeWav(dir / "beep.wav", 500));
    EXPECT_TRUE(audio.has("beep"));
    EXPECT_NEAR(audio.lengthMs("beep"), 500, 0.1);
    // A name that was not loaded has length 0; asking for it is not an error.
    EXPECT_EQ(audio.lengthMs("other"), 0);
}

TEST_F(FakeAudioTest, LoadErrorsNameTheFile) {
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is loaded.
    std::ofstream(dir / "junk.wav") << "not a recording at all";
    // Both failures use the name "x", so the check after the loop covers them together: a failed
    // load leaves no entry behind.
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
    // Starting 1500 ms into 2000 leaves 500 ms, so the later channel ends first, at 500, and the
    // full one at 2000.
    auto late = audio.play("loop", 1500, 0.5);
    double lateEnd = -1;
    // The handle has to be kept in a variable, because dropping it takes the notice back.
    auto lateNotice = late->onEnd([&] { lateEnd = clock.now(); });
    // The steps of 499 and 1 put the end between two checks, one just before it and one on it.
    clock.advance(499);
    EXPECT_TRUE(late->playing());
    clock.advance(1);
    EXPECT_NEAR(lateEnd, 500, 0.1);
    EXPECT_FALSE(late->playing());
    EXPECT_TRUE(full->playing());
    clock.advance(1500);
    EXPECT_FALSE(full->playing());
    const auto& calls = audio.calls();
    // Two plays, then the two ends in the order they happened. Channels are numbered from 1 in the
    // order of play, so channel 2 ends before channel 1.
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
    auto musicEnd = music->onEnd([&] { ended = true; });
    music->setVolume(0.04);
    EXPECT_EQ(music->volume(), 0.04);
    music->stop();
    // Stopping again changes nothing and adds no record, so the calls stay at Play, Volume and
    // Stop.
    music->stop();
    // This runs far past the 1000 ms recording; an end still scheduled for the stopped channel
    // would show up here.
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

TEST_F(FakeAudioTest, AFadeOutIsRecordedWithItsLengthAndEndsTheChannelWithoutANotice) {
    audio.setLength("music", 1000);
    auto music = audio.play("music", 0, 0.1, Repeat::Loop);
    bool ended = false;
    auto musicEnd = music->onEnd([&] { ended = true; });
    // The fake ends the channel at the call itself, not 40 ms later: `playing` is false before the
    // clock moves. The length of the fade is only recorded.
    music->fadeOut(40);
    // The channel is already over, so this fade and the stop after it leave no record.
    music->fadeOut(40);
    music->stop();
    EXPECT_FALSE(music->playing());
    clock.advance(5000);
    EXPECT_FALSE(ended);
    const auto& calls = audio.calls();
    ASSERT_EQ(calls.size(), 2u) << "a faded channel takes no more calls";
    EXPECT_EQ(calls[1].kind, Kind::FadeOut);
    EXPECT_EQ(calls[1].fadeMs, 40);
    EXPECT_EQ(calls[1].channel, calls[0].channel);
    EXPECT_TRUE(audio.playingChannels().empty());
}

TEST_F(FakeAudioTest, EndHandlerMayRestartTheLoop) {
    audio.setLength("loop", 300);
    int plays = 0;
    Handle end;
    // The type is spelled out because the lambda names itself, which a variable declared with auto
    // could not do. It runs while a notice is being delivered and overwrites `end`, the handle of
    // that very notice, so delivery has to survive its handle being replaced.
    std::function<void()> start = [&] {
        ++plays;
        // The pointer from `play` is dropped here and the channel plays on: the caller need not
        // hold it to hear the end.
        end = audio.play("loop", 0, 1)->onEnd(start);
    };
    start();
    clock.advance(1000);
    EXPECT_EQ(plays, 4);  // at 0, 300, 600 and 900
    // Each restart is a new channel, so the fourth play is channel 4. It started at 900 and would
    // end at 1200, which is why it is still playing at 1000.
    EXPECT_EQ(audio.playingChannels(), std::vector<int>{4});
}

TEST(FakeAudioWithoutClockTest, AnEndNoticeLastsAsLongAsItsHandle) {
    FakeAudio audio;
    audio.setLength("a", 100);
    int first = 0, second = 0;
    // A dropped handle takes its notice back; a replaced one cannot take the newer one.
    audio.play("a", 0, 1)->onEnd([&] { ++first; }).cancel();
    // The play above took number 1 even though its notice was cancelled, so this is channel 2.
    auto channel = audio.play("a", 0, 1);
    Handle old = channel->onEnd([&] { ++first; });
    // A channel holds one notice. Setting another replaces the first, whose handle turns inactive
    // at once.
    Handle kept = channel->onEnd([&] { ++second; });
    EXPECT_FALSE(old.active());
    EXPECT_TRUE(kept.active());
    // Cancelling the replaced handle must leave the newer notice in place; otherwise `second`
    // would stay 0 below.
    old.cancel();
    audio.finish(1);
    audio.finish(2);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(kept.active());  // delivered
    // An empty handler on a channel that is already over gives an inactive handle.
    EXPECT_FALSE(channel->onEnd(nullptr).active());
}

TEST(FakeAudioWithoutClockTest, ChannelsEndOnlyThroughFinish) {
    FakeAudio audio;
    audio.setLength("a", 100);
    // A refused play gives null and uses up no number, so the next one is channel 1.
    EXPECT_EQ(audio.play("unknown", 0, 1), nullptr);
    int ends = 0;
    auto end = audio.play("a", 0, 1)->onEnd([&] { ++ends; });
    // Without a clock, pumping makes no time pass, so the 100 ms recording does not end by itself.
    audio.pump();
    EXPECT_EQ(ends, 0);
    audio.finish(1);
    // Finishing a channel that has ended, or a number never given out, is ignored: `ends` stays at
    // 1.
    audio.finish(1);
    audio.finish(99);
    EXPECT_EQ(ends, 1);
    // From here a name without a recording gets a channel too, where "unknown" above got null.
    audio.setAcceptUnknown(true);
    auto any = audio.play("anything", 0, 2);
    ASSERT_NE(any, nullptr);
    EXPECT_EQ(any->volume(), 1);  // clamped
    EXPECT_EQ(audio.channel(2), any);
    EXPECT_EQ(audio.channel(3), nullptr);
}

TEST(FakeAudioLifetimeTest, ChannelsOutlivingTheFakeAndItsClockAreSafe) {
    // Declared outside the block so that it outlives both: `audio` is destroyed first, then
    // `clock`. The calls below must work with neither of them left.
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

TEST_F(FakeAudioTest, ALoopRepeatsFromItsOffsetOnTheClockUntilStopped) {
    audio.load("fire", audiotest::writeWav(dir / "fire.wav", 2000));
    // A pass covers only what follows the offset, 2000 - 1500 = 500 ms, and the next one starts at
    // 1500 again, not at the start of the recording.
    auto loop = audio.play("fire", 1500, 1, Repeat::Loop);
    bool ended = false;
    auto loopEnd = loop->onEnd([&] { ended = true; });
    clock.advance(1600);
    // Each pass is recorded as a Play of the same channel, with `pass` counting from 0.
    const auto passes = audio.calls();
    ASSERT_EQ(passes.size(), 4u) << "passes start at 0, 500, 1000 and 1500";
    for (int pass = 0; pass < 4; ++pass) {
        const auto& call = passes[static_cast<std::size_t>(pass)];
        EXPECT_EQ(call.kind, Kind::Play);
        EXPECT_EQ(call.channel, 1);
        EXPECT_EQ(call.offsetMs, 1500);
        EXPECT_EQ(call.repeat, Repeat::Loop);
        EXPECT_EQ(call.pass, pass);
    }
    loop->stop();
    clock.advance(5000);
    EXPECT_FALSE(ended);
    // The stop is the fifth record. The 5000 ms after it add no further pass.
    EXPECT_EQ(audio.calls().size(), 5u);
    EXPECT_EQ(audio.calls().back().kind, Kind::Stop);
}

TEST_F(FakeAudioTest, ALoopToldToFinishEndsAtTheEndOfItsPass) {
    audio.setLength("sock", 300);
    auto loop = audio.play("sock", 0, 1, Repeat::Loop);
    double endedAt = -1;
    auto loopEnd = loop->onEnd([&] { endedAt = clock.now(); });
    // At 450 the loop is in its second pass, which runs from 300 to 600. Being told to finish lets
    // that pass play out and prevents a third.
    clock.advance(450);
    loop->letFinish();
    loop->letFinish();
    // This brings the clock to 599, one millisecond before the pass is over.
    clock.advance(149);
    EXPECT_TRUE(loop->playing());
    clock.advance(1000);
    // One advance went from 599 to 1599, yet the handler read 600: during a notice the clock shows
    // the moment of the end, not the target of the advance.
    EXPECT_EQ(endedAt, 600);
    std::vector<Kind> kinds;
    for (const auto& call : audio.calls())
        kinds.push_back(call.kind);
    // The second `letFinish` leaves no record, so Finish appears once.
    EXPECT_EQ(kinds, (std::vector<Kind>{Kind::Play, Kind::Play, Kind::Finish, Kind::End}));
}

TEST_F(FakeAudioTest, NothingToPlayEndsAFrameLaterAndNeverLoops) {
    audio.load("empty", audiotest::writeEmptyWav(dir / "empty.wav"));
    audio.load("short", audiotest::writeWav(dir / "short.wav", 100));
    struct Case {
        const char* name;
        double offsetMs;
        Repeat repeat;
    };
    // There is nothing left to play in any case: an empty recording, an offset equal to the 100 ms
    // length, and one beyond it. If such a channel ended at the very instant it was played,
    // `again` would restart it without time passing and `advance` would never return.
    for (Case c : {Case{"empty", 0, Repeat::Loop}, Case{"empty", 0, Repeat::Once},
                   Case{"short", 100, Repeat::Loop}, Case{"short", 900, Repeat::Once}}) {
        audio.clearCalls();
        // An end handler that plays again at once, as a naive loop would.
        int plays = 0;
        Handle end;
        std::function<void()> again = [&] {
            ++plays;
            end = audio.play(c.name, c.offsetMs, 1, c.repeat)->onEnd(again);
        };
        again();
        clock.advance(1000);
        // About 30 restarts fit into 1000 ms, so a frame is about 33 ms. The bounds leave room for
        // one more or less.
        EXPECT_LE(plays, 31) << c.name << ": at most once per frame";
        EXPECT_GE(plays, 29) << c.name;
        for (const auto& call : audio.calls())
            EXPECT_EQ(call.pass, 0) << c.name << ": never loops";
        // The last channel has not ended yet and its notice refers to this round's variables, so
        // it is taken back before they go out of scope and the next case moves the clock.
        end.cancel();
    }
}

TEST_F(FakeAudioTest, ALoopShorterThanAFrameRepeatsOncePerFrame) {
    // Taken literally, a 1 ms loop would repeat 1000 times in the second below; passes are held to
    // one per frame.
    audio.setLength("blip", 1);
    audio.play("blip", 0, 1, Repeat::Loop);
    clock.advance(1000);
    EXPECT_GE(audio.played().size(), 30u);  // the first play and one pass per frame
    EXPECT_LE(audio.played().size(), 31u);
}

TEST(FakeAudioWithoutClockTest, FinishingALoopStartsItsNextPassUntilToldToFinish) {
    FakeAudio audio;
    audio.setLength("loop", 100);
    auto loop = audio.play("loop", 20, 0.5, Repeat::Loop);
    int ends = 0;
    auto loopEnd = loop->onEnd([&] { ++ends; });
    // On a loop, `finish` ends a pass and not the channel: two calls give passes 1 and 2 after the
    // first play, with its offset and volume unchanged.
    audio.finish(1);
    audio.finish(1);
    EXPECT_EQ(ends, 0);
    ASSERT_EQ(audio.calls().size(), 3u);
    EXPECT_EQ(audio.calls()[2].pass, 2);
    EXPECT_EQ(audio.calls()[2].offsetMs, 20);
    EXPECT_EQ(audio.calls()[2].volume, 0.5);
    loop->letFinish();
    audio.finish(1);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(loop->playing());
    EXPECT_EQ(audio.calls().back().kind, Kind::End);
}

TEST_F(FakeAudioTest, ARecordingShorterThanOneSampleFrameHasNoLength) {
    // A 44-byte header whose data chunk holds one byte of a two-byte frame.
    auto file = audiotest::writeEmptyWav(dir / "half.wav");
    std::string bytes;
    {
        // The block closes the reader before the same file is opened again for writing.
        std::ifstream in(file, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    // The last four bytes of the 44-byte header, from index 40, hold the data size with its low
    // byte first, so this makes it 1.
    bytes[40] = 1;              // data size
    bytes.append("\x01\0", 2);  // the byte and the pad byte
    std::ofstream(file, std::ios::binary) << bytes;
    audio.load("half", file);
    audio.load("empty", audiotest::writeEmptyWav(dir / "empty.wav"));
    EXPECT_EQ(audio.lengthMs("half"), 0);
    EXPECT_EQ(audio.lengthMs("empty"), 0);
}

TEST_F(FakeAudioTest, WithoutHistoryNothingIsRecordedAndEndedChannelsAreForgotten) {
    audio.setKeepHistory(false);
    audio.setLength("clip", 100);
    audio.setLength("tune", 1000);
    auto music = audio.play("tune", 0, 1, Repeat::Loop);
    int ends = 0;
    // Each clip lasts 100 ms of a 150 ms round, so it ends within its own round, before its handle
    // goes away.
    for (int i = 0; i < 1000; ++i) {
        auto clip = audio.play("clip", 0, 1);
        ASSERT_NE(clip, nullptr);
        auto clipEnd = clip->onEnd([&ends] { ++ends; });
        clock.advance(150);
    }
    // Every clip still ended as it would with history, and the loop plays on...
    EXPECT_EQ(ends, 1000);
    EXPECT_TRUE(music->playing());
    // ...but nothing was kept: no call, and only the channels still playing.
    EXPECT_TRUE(audio.calls().empty());
    audio.play("clip", 0, 1);
    EXPECT_EQ(audio.playingChannels().size(), 2u);
    EXPECT_EQ(audio.channel(1), music);
    // Number 2 was the first clip. It has ended, so asking for it gives null, while the music
    // keeps number 1.
    EXPECT_EQ(audio.channel(2), nullptr);
}
