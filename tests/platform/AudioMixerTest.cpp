// The SDL_mixer backend on SDL's dummy audio driver (which plays at real speed, silently).

#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <stdlib.h>
#include <chrono>
#include <fstream>
#include <thread>

#include "AudioTestFiles.hpp"
#include "TestDirectory.hpp"
#include "platform/Errors.hpp"
#include "platform/audio/MixerAudio.hpp"

using namespace platform;

namespace {

// The limit for waits on real playback. The sounds waited for last 1.5 seconds at most, so it is
// reached only when something hangs.
constexpr auto GIVE_UP = std::chrono::seconds(10);

struct MixerAudioTest : ::testing::Test {
    // SDL reads this variable when it opens the audio device, so it has to be set before the first
    // fixture builds its MixerAudio. The final 1 replaces a value already in the environment.
    static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 1); }

    std::filesystem::path dir = testfiles::freshDir("mixer-audio");
    // Built anew for each test, so recordings and playing channels do not carry over.
    std::unique_ptr<MixerAudio> audio = std::make_unique<MixerAudio>();

    void load(const std::string& name, double ms) {
        audio->load(name, audiotest::writeWav(dir / (name + ".wav"), ms));
    }
    /// Pumps until `done` holds; false when it never does.
    bool pumpUntil(const std::function<bool()>& done) {
        auto until = std::chrono::steady_clock::now() + GIVE_UP;
        while (!done()) {
            if (std::chrono::steady_clock::now() > until)
                return false;
            SDL_Delay(2);
            // End notices are delivered inside `pump`, so sleeping alone would never make a
            // condition that waits for one come true.
            audio->pump();
        }
        return true;
    }
    /// The mixer channels that SDL_mixer says are playing.
    static std::vector<int> mixerPlaying() {
        std::vector<int> on;
        // An argument of -1 asks for the number of mixer channels without changing it.
        for (int i = 0; i < Mix_AllocateChannels(-1); ++i)
            if (Mix_Playing(i))
                on.push_back(i);
        return on;
    }
};

}  // namespace

TEST_F(MixerAudioTest, LoadErrorsNameTheFile) {
    std::ofstream(dir / "junk.wav") << "not a recording";
    for (const char* name : {"missing.wav", "junk.wav"}) {
        auto file = dir / name;
        try {
            audio->load("x", file);
            FAIL() << "no error for " << name;
        } catch (const AssetError& e) {
            EXPECT_EQ(e.file(), file);
            EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos);
        }
    }
    EXPECT_FALSE(audio->has("x"));
    // Playing a name whose load failed gives null; it does not raise the error again.
    EXPECT_EQ(audio->play("x", 0, 1), nullptr);
}

TEST_F(MixerAudioTest, TheMixerRunsInTheRecordingsFormatSoLoadingThemConvertsNothing) {
    int rate = 0, speakers = 0;
    Uint16 format = 0;
    // This asks SDL_mixer for the format it really opened and gives 0 when no device is open. The
    // values expected below are those writeWav puts into its headers.
    ASSERT_NE(Mix_QuerySpec(&rate, &format, &speakers), 0);
    EXPECT_EQ(rate, 22050);
    EXPECT_EQ(speakers, 1);
    EXPECT_EQ(format, AUDIO_S16SYS);
}

TEST_F(MixerAudioTest, LengthIsThatOfTheRecording) {
    load("a", 300);
    EXPECT_NEAR(audio->lengthMs("a"), 300, 1);
}

TEST_F(MixerAudioTest, PlayFromAnOffsetEndsSooner) {
    load("loop", 1500);
    auto full = audio->play("loop", 0, 1);
    // Only 300 of the 1500 ms remain, so this one ends while the full one still has more than a
    // second to go.
    auto late = audio->play("loop", 1200, 1);
    bool fullEnded = false, lateEnded = false;
    auto fullEnd = full->onEnd([&] { fullEnded = true; });
    auto lateEnd = late->onEnd([&] { lateEnded = true; });
    ASSERT_TRUE(pumpUntil([&] { return lateEnded; }));
    EXPECT_FALSE(fullEnded);
    EXPECT_TRUE(full->playing());
    ASSERT_TRUE(pumpUntil([&] { return fullEnded; }));
}

TEST_F(MixerAudioTest, OffsetPastTheEndEndsAtTheNextPump) {
    load("a", 100);
    auto channel = audio->play("a", 5000, 1);
    bool ended = false;
    auto channelEnd = channel->onEnd([&] { ended = true; });
    // Nothing is left to sound, but the channel counts as playing until `pump` has delivered its
    // end. A handler set after `play` is therefore still in time.
    EXPECT_TRUE(channel->playing());
    audio->pump();
    EXPECT_TRUE(ended);
}

TEST_F(MixerAudioTest, EndNoticeArrivesThroughPumpOnTheCallingThread) {
    load("short", 40);
    auto channel = audio->play("short", 0, 1);
    std::thread::id where;
    int ends = 0;
    auto channelEnd = channel->onEnd([&] {
        where = std::this_thread::get_id();
        ++ends;
    });
    // Wait until SDL_mixer has finished it, without pumping: nothing may run yet.
    auto until = std::chrono::steady_clock::now() + GIVE_UP;
    // The deadline keeps a stuck driver from hanging the test; the assertion below tells the two
    // ways out apart.
    while (!mixerPlaying().empty() && std::chrono::steady_clock::now() < until)
        SDL_Delay(2);
    ASSERT_TRUE(mixerPlaying().empty());
    EXPECT_EQ(ends, 0);
    // SDL_mixer has finished, yet `playing` stays true until the end is delivered: the state the
    // caller sees changes in `pump`, not behind its back.
    EXPECT_TRUE(channel->playing());
    audio->pump();
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(where, std::this_thread::get_id());
    EXPECT_FALSE(channel->playing());
    // An end is delivered once, so another pump must not repeat it.
    audio->pump();
    EXPECT_EQ(ends, 1);
}

TEST_F(MixerAudioTest, VolumeChangesApplyToThePlayingChannel) {
    load("music", 3000);
    auto music = audio->play("music", 0, 0.1);
    auto on = mixerPlaying();
    ASSERT_EQ(on.size(), 1u);
    // Passing -1 reads the volume and leaves it as it is. SDL_mixer counts from 0 to 128, and 0.1
    // * 128 = 12.8 becomes 13.
    EXPECT_EQ(Mix_Volume(on[0], -1), 13);  // 0.1 of 128, rounded
    music->setVolume(0.5);
    EXPECT_EQ(Mix_Volume(on[0], -1), 64);
    EXPECT_EQ(music->volume(), 0.5);
    music->stop();
    EXPECT_TRUE(mixerPlaying().empty());
}

TEST_F(MixerAudioTest, StoppedChannelGivesNoEndNotice) {
    load("a", 2000);
    auto channel = audio->play("a", 0, 1);
    bool ended = false;
    auto channelEnd = channel->onEnd([&] { ended = true; });
    channel->stop();
    EXPECT_FALSE(channel->playing());
    audio->pump();
    EXPECT_FALSE(ended);
}

TEST_F(MixerAudioTest, StaleChannelCannotTouchANewerSoundOnTheSameMixerChannel) {
    load("long", 3000);
    load("short", 30);
    // Stale by stop: the next play takes the same mixer channel.
    auto first = audio->play("long", 0, 1);
    // Remembered to prove that the next sound really lands on the same mixer channel; without that
    // the stale calls below would test nothing.
    int slot = mixerPlaying().at(0);
    first->stop();
    auto second = audio->play("long", 0, 0.75);
    ASSERT_EQ(mixerPlaying(), std::vector<int>{slot});
    // `first` no longer owns the slot, so neither its stop nor its volume may reach it: `second`
    // plays on at 0.75 * 128 = 96.
    first->stop();
    first->setVolume(0);
    EXPECT_EQ(mixerPlaying(), std::vector<int>{slot});
    EXPECT_EQ(Mix_Volume(slot, -1), 96);
    second->stop();

    // Stale by its own end, not yet delivered when the mixer channel is reused.
    auto blip = audio->play("short", 0, 1);
    bool blipEnded = false;
    auto blipEnd = blip->onEnd([&] { blipEnded = true; });
    auto until = std::chrono::steady_clock::now() + GIVE_UP;
    // Waiting without pumping leaves the end of `blip` undelivered while its mixer channel is
    // already free for the next play.
    while (!mixerPlaying().empty() && std::chrono::steady_clock::now() < until)
        SDL_Delay(2);
    auto next = audio->play("long", 0, 1);
    blip->stop();  // already over: must not stop `next`
    EXPECT_EQ(mixerPlaying().size(), 1u);
    EXPECT_TRUE(next->playing());
    audio->pump();
    // Stopping wins over an end that has happened but was not yet delivered: the notice is
    // dropped.
    EXPECT_FALSE(blipEnded);  // stopped before its notice was delivered
    EXPECT_TRUE(next->playing());
}

TEST_F(MixerAudioTest, ManySoundsAtOnceGrowTheMixer) {
    load("long", 3000);
    std::vector<std::shared_ptr<Channel>> channels;
    // SDL_mixer's own default is 8 channels, so 40 sounds at once need more to be allocated, and
    // none may be refused or cut off.
    for (int i = 0; i < 40; ++i)
        channels.push_back(audio->play("long", 0, 0.1));
    EXPECT_EQ(mixerPlaying().size(), 40u);
}

TEST_F(MixerAudioTest, NothingToPlayEndsOnceAtTheNextPumpAndNeverLoops) {
    audio->load("empty", audiotest::writeEmptyWav(dir / "empty.wav"));
    load("short", 100);
    struct Case {
        const char* name;
        double offsetMs;
    };
    // An empty recording, an offset exactly at the end and one past it: three ways to have no
    // samples left.
    for (Case c : {Case{"empty", 0}, Case{"short", 100}, Case{"short", 5000}}) {
        // Looping must behave like playing once here, since a pass without samples could otherwise
        // repeat forever.
        for (Repeat repeat : {Repeat::Once, Repeat::Loop}) {
            auto channel = audio->play(c.name, c.offsetMs, 1, repeat);
            int ends = 0;
            auto channelEnd = channel->onEnd([&] { ++ends; });
            // The mixer is never given such a sound; the channel exists only to deliver its end.
            EXPECT_TRUE(mixerPlaying().empty()) << c.name << " from " << c.offsetMs;
            audio->pump();
            audio->pump();
            EXPECT_EQ(ends, 1) << c.name << " from " << c.offsetMs;
            EXPECT_FALSE(channel->playing());
        }
    }
}

TEST_F(MixerAudioTest, ALoopPlaysOnPastItsEndUntilStoppedWithoutAnEndNotice) {
    load("blip", 30);
    auto loop = audio->play("blip", 0, 1, Repeat::Loop);
    bool ended = false;
    auto loopEnd = loop->onEnd([&] { ended = true; });
    // 150 ms is five times the length of the recording, so a sound that did not loop would have
    // ended well before.
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(150);
    while (std::chrono::steady_clock::now() < until) {
        SDL_Delay(5);
        audio->pump();
    }
    EXPECT_EQ(mixerPlaying().size(), 1u);
    EXPECT_TRUE(loop->playing());
    loop->stop();
    // Being told to finish after a stop must neither revive the channel nor produce a late end
    // notice.
    loop->letFinish();
    audio->pump();
    EXPECT_TRUE(mixerPlaying().empty());
    EXPECT_FALSE(ended);
}

TEST_F(MixerAudioTest, LetFinishLeavesASoundThatDoesNotLoopAlone) {
    load("short", 60);
    auto once = audio->play("short", 0, 1);
    bool ended = false;
    auto onceEnd = once->onEnd([&] { ended = true; });
    // There is no next pass to prevent, so the sound plays to its end and still gives its notice.
    once->letFinish();
    ASSERT_TRUE(pumpUntil([&] { return ended; }));
}

TEST_F(MixerAudioTest, ALoadUnderTheSameNameReplacesTheEarlierRecording) {
    const auto loadAs = [this](const char* file, double ms) {
        audio->load("a", audiotest::writeWav(dir / file, ms));
    };
    loadAs("first.wav", 300);
    // The first recording is replaced before it was ever used, the second after its length was
    // asked for. Both have to give way to the newer one.
    loadAs("second.wav", 1200);
    EXPECT_NEAR(audio->lengthMs("a"), 1200, 1);
    loadAs("third.wav", 200);
    ASSERT_NE(audio->play("a", 0, 1), nullptr);
    EXPECT_NEAR(audio->lengthMs("a"), 200, 1);
}

TEST_F(MixerAudioTest, ARecordingInAnotherFormatIsConvertedToTheMixersAndKeepsItsLength) {
    // One second of 44.1 kHz stereo: twice the rate and twice the speakers of the mixer.
    const audiotest::WavFormat stereo{1, 2, 44100, 44100 * 4, 4, 16};
    audio->load("stereo",
                audiotest::writeBytes(dir / "stereo.wav", audiotest::wavBytes(stereo, 44100 * 4)));
    load("mono", 1000);
    EXPECT_NEAR(audio->lengthMs("stereo"), 1000, 1);
    EXPECT_NEAR(audio->lengthMs("mono"), 1000, 1);
}

TEST_F(MixerAudioTest, ARecordingTheMixerCannotDecodeFailsAtItsFirstUseNamingItAndTheOthersStay) {
    // A header the check accepts (64-bit float), samples SDL's decoder refuses.
    const audiotest::WavFormat doubles{3, 1, 22050, 22050 * 8, 8, 64};
    const auto file =
        audiotest::writeBytes(dir / "doubles.wav", audiotest::wavBytes(doubles, 22050 * 8));
    // This load stands outside the try block because it must succeed: only the header is judged
    // here, and the samples fail later.
    audio->load("doubles", file);
    load("good", 300);
    try {
        // The question is about "good", but the first use also brings up the failure of "doubles",
        // which is why the error names the other file.
        audio->has("good");
        FAIL() << "no error for the recording that cannot be decoded";
    } catch (const AssetError& e) {
        EXPECT_EQ(e.file(), file);
    }
    // The same question now gets its answer: the failure is reported once, the bad recording is
    // gone and the good one is kept.
    EXPECT_TRUE(audio->has("good"));
    EXPECT_FALSE(audio->has("doubles"));
    EXPECT_NE(audio->play("good", 0, 1), nullptr);
}
