// Sound playback on the recording fake: switches, draws, the voice priority, machine
// loops and music.

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>

#include "ModelFixtures.hpp"
#include "action/ApplicationFacade.hpp"
#include "action/model/AssetFiles.hpp"
#include "action/model/SoundProxy.hpp"
#include "action/model/vo/SoundCatalogue.hpp"
#include "platform/Errors.hpp"
#include "platform/app/HeadlessRunner.hpp"
#include "platform/app/Random.hpp"
#include "platform/audio/FakeAudio.hpp"

namespace tantrum {
namespace {

using Kind = platform::FakeAudio::Kind;

/// The recordings are written once for the whole suite.
class SoundProxyTest : public ::testing::Test {
  protected:
    // Runs once, before the first test of the suite. The tests share this directory and only read
    // it; a test that needs a damaged set writes a directory of its own.
    static void SetUpTestSuite() {
        assets.emplace(test::tempDir());
        test::writeAllRecordings(assets->path());
    }
    // Emptying the optional destroys the directory here, at the end of the suite, instead of
    // leaving it to static destruction at program exit.
    static void TearDownTestSuite() { assets.reset(); }
    // A new proxy for each test starts with no voice, loop or music running and with its draw
    // history unused. Nothing here switches effects or voices on, so the tests that play at once
    // rely on both being allowed from creation.
    void SetUp() override { sound = std::make_unique<SoundProxy>(audio, random, assets->path()); }
    // The proxy goes first, so it no longer exists when the facade's instances are reset for the
    // next test.
    void TearDown() override {
        sound.reset();
        ApplicationFacade::resetInstances();
    }

    /// Calls of one kind since the last clearCalls.
    std::vector<platform::FakeAudio::Call> calls(Kind kind) const {
        // The copies keep the order in which the calls were made, so an index in a test is a
        // position in time. A list taken earlier also stays unchanged while the fake's own log
        // grows.
        std::vector<platform::FakeAudio::Call> found;
        for (const auto& call : audio.calls())
            if (call.kind == kind)
                found.push_back(call);
        return found;
    }
    /// The last channel played.
    int lastChannel() const { return calls(Kind::Play).back().channel; }
    /// Plays a voice family and lets it end; returns the recording drawn (empty: none).
    std::string screamToEnd(const std::string& family) {
        // With the log emptied, a play found below can only come from this request and not from an
        // earlier one.
        audio.clearCalls();
        sound->playScream(family);
        const auto plays = calls(Kind::Play);
        if (plays.empty())
            return {};
        // Ending the channel frees the voice. Without this a calm talk would still be playing at
        // the next call, and that call would be dropped and return an empty name.
        audio.finish(plays.back().channel);
        return plays.back().name;
    }

    // An optional, because the directory must not exist before SetUpTestSuite asks for it.
    static std::optional<platform::TempPath> assets;
    platform::FakeAudio audio;
    // The fixed seed gives each test the same sequence of draws on every run, so the tests that
    // count variants cannot fail by chance.
    platform::Random random{7};
    // Declared after the fake and the generator it is given, so it is destroyed before them.
    std::unique_ptr<SoundProxy> sound;
};

std::optional<platform::TempPath> SoundProxyTest::assets;

/// The draw index of a numbered recording: its trailing number minus one.
int indexOf(const std::string& recording) {
    // The last character that is no digit marks where the number starts. For "GirlThunder06" that
    // is the r at position 10, so the digits begin at 11 and "06" gives index 5. A name without a
    // trailing number makes stoi throw.
    std::size_t digits = recording.find_last_not_of("0123456789") + 1;
    return std::stoi(recording.substr(digits)) - 1;
}

TEST_F(SoundProxyTest, LoadsEveryRecordingAtCreation) {
    for (const auto& name : allRecordingNames())
        EXPECT_TRUE(audio.has(name)) << name;
}

TEST_F(SoundProxyTest, AMissingRecordingStopsTheCreationWithTheFileNamed) {
    // The recording is removed from a private copy, since the shared directory has to stay
    // complete for the other tests.
    const auto partial = test::tempDir();
    test::writeAllRecordings(partial.path());
    const auto file = AssetFiles(partial.path()).sound("GirlThunder06");
    std::filesystem::remove(file);
    platform::FakeAudio other;
    try {
        // The constructor has to throw, so the next line is reached only when it accepted the
        // incomplete set. An error of another type passes the handler and fails the test as well.
        SoundProxy broken(other, random, partial.path());
        FAIL() << "no error for " << file;
    } catch (const platform::AssetError& e) {
        EXPECT_EQ(e.file(), file);
    }
}

TEST_F(SoundProxyTest, EffectsPlayOnceAtFullVolumeAndOverlap) {
    sound->playSound("BtnWoodenSound");
    sound->playSound("DialogSound");
    sound->playSound("EffectsSmokeSound");

    const auto plays = calls(Kind::Play);
    ASSERT_EQ(plays.size(), 3u);
    EXPECT_EQ(plays[0].name, "btnWoodenSound");
    // The requested name is not always the recording's name: "DialogSound" plays
    // "tableSelectedSound".
    EXPECT_EQ(plays[1].name, "tableSelectedSound");
    EXPECT_EQ(plays[2].name, "effectsSmokeSound");
    for (const auto& play : plays) {
        EXPECT_EQ(play.offsetMs, 0);
        EXPECT_EQ(play.volume, 1);
    }
    // No channel was finished in between, so the absence of stops shows that all three effects
    // sound together.
    EXPECT_TRUE(calls(Kind::Stop).empty());
}

TEST_F(SoundProxyTest, SwitchesAreOnExactlyForOne) {
    // The values 2, 0.5 and -1 would count as true in a plain truth test, so they show that the
    // switch compares with 1. The log is never cleared in the loop, because it has to stay empty
    // throughout.
    for (double value : {0.0, -1.0, 2.0, 0.5}) {
        sound->allowSounds(value);
        sound->allowScreams(value);
        sound->playSound("BtnWoodenSound");
        sound->playSound("EffectsFireSoundStart");
        sound->playSound("EffectsFireSoundStop");
        sound->playScream("ScreamYellBossPress");
        sound->playScream("TalkAngryBossPress");
        EXPECT_TRUE(audio.calls().empty()) << value;
    }
    sound->allowSounds(1);
    sound->allowScreams(1);
    sound->playSound("BtnWoodenSound");
    sound->playScream("ScreamYellBossPress");
    // One effect and one voice: neither displaces the other.
    EXPECT_EQ(calls(Kind::Play).size(), 2u);
}

TEST_F(SoundProxyTest, TurningEffectsOffLeavesARunningLoopAlone) {
    sound->playSound("EffectsFireSoundStart");
    sound->allowSounds(0);
    // The stop request passes through the same switch as the other effects, so it is ignored while
    // effects are off.
    sound->playSound("EffectsFireSoundStop");
    EXPECT_TRUE(calls(Kind::Stop).empty());
    audio.finish(lastChannel());
    EXPECT_EQ(calls(Kind::Play).size(), 2u) << "the loop goes on restarting";
}

TEST_F(SoundProxyTest, SharedPreviousIndexNeverRepeatsAcrossFamilies) {
    const std::vector<std::string> families = {"ScreamYellBossPress", "ScreamChokeGirlPress",
                                               "ScreamThunderMotherPress"};
    // For each recording family, the set of indices that came up.
    std::map<std::string, std::set<int>> seen;
    int previous = 0;  // the first draw of a run is never index 0 either
    // Even turns press the table and odd turns play a voice, so neighbouring draws come from
    // different families. On odd turns i / 2 steps through the three families: i = 1, 3, 5, 7
    // picks 0, 1, 2, 0.
    for (int i = 0; i < 600; ++i) {
        std::string drawn;
        if (i % 2 == 0) {
            audio.clearCalls();
            sound->playSound("TablePressSound");
            drawn = calls(Kind::Play).back().name;
            EXPECT_EQ(drawn.rfind("tablePressSound", 0), 0u) << drawn;
        } else {
            drawn = screamToEnd(families[static_cast<std::size_t>(i / 2) % families.size()]);
        }
        const int index = indexOf(drawn);
        // The comparison is by index and not by name: after "tablePressSound3" a "BossFire03" is
        // refused too, as both have index 2.
        EXPECT_NE(index, previous) << "draw " << i << ": " << drawn;
        previous = index;
        // The key is the name without its last two characters. That removes the two digits of
        // "BossFire07", but from "tablePressSound3" it also takes the d, hence the odd key
        // "tablePressSoun" below.
        seen[drawn.substr(0, drawn.size() - 2)].insert(index);
    }
    EXPECT_EQ(seen["tablePressSoun"].size(), 5u) << "every table press comes up";
    EXPECT_EQ(seen["BossFire"].size(), 13u);
    EXPECT_EQ(seen["GirlSmoke"].size(), 5u);
    EXPECT_EQ(seen["MotherThunder"].size(), 10u);
}

TEST_F(SoundProxyTest, TheFirstSharedDrawOfARunSkipsIndexZero) {
    // The first draw among five gives index 0; the redraws come from the sequence.
    platform::Random zeroFirst(1);
    zeroFirst.script([first = true]() mutable -> std::optional<double> {
        if (!first)
            return std::nullopt;
        first = false;
        return 0.0;
    });
    platform::FakeAudio fresh;
    SoundProxy proxy(fresh, zeroFirst, assets->path());

    proxy.playSound("TablePressSound");

    ASSERT_EQ(fresh.played().size(), 1u);
    EXPECT_NE(fresh.played()[0], "tablePressSound1");
}

TEST_F(SoundProxyTest, TalkPlaysEveryVariantOncePerCycle) {
    for (int cycle = 0; cycle < 20; ++cycle) {
        std::set<std::string> variants;
        // Six plays can fill a set of six names only if none repeats. The outer loop shows that
        // this still holds each time the variants are used up and dealt again.
        for (int i = 0; i < 6; ++i)
            variants.insert(screamToEnd("TalkCalmBossPress"));
        EXPECT_EQ(variants, (std::set<std::string>{"BossCalm01", "BossCalm02", "BossCalm03",
                                                   "BossCalm04", "BossCalm05", "BossCalm06"}))
            << "cycle " << cycle;
    }
}

TEST_F(SoundProxyTest, TheGirlsAngryTalkSkipsItsSecondRecording) {
    std::set<std::string> variants;
    // Five plays make a full cycle here, one fewer than for the boss's calm talk, since
    // "GirlAngry02" is not among the variants.
    for (int i = 0; i < 5; ++i)
        variants.insert(screamToEnd("TalkAngryGirlPress"));
    EXPECT_EQ(variants, (std::set<std::string>{"GirlAngry01", "GirlAngry03", "GirlAngry04",
                                               "GirlAngry05", "GirlAngry06"}));
}

TEST_F(SoundProxyTest, ACalmVoiceDropsFurtherScreamsUntilItEnds) {
    sound->playScream("TalkCalmTeacherPress");
    const int talk = lastChannel();
    EXPECT_TRUE(sound->screaming());
    // Both requests are lost, not queued: neither another family nor the same one gets past a calm
    // voice, and the play count stays at 1.
    sound->playScream("ScreamYellTeacherPress");
    sound->playScream("TalkCalmTeacherPress");
    EXPECT_EQ(calls(Kind::Play).size(), 1u);

    audio.finish(talk);
    EXPECT_FALSE(sound->screaming());
    sound->playScream("ScreamYellTeacherPress");
    EXPECT_EQ(calls(Kind::Play).size(), 2u);
}

TEST_F(SoundProxyTest, AngryTalkCutsAScreamAndAnyScreamCutsAngryTalk) {
    sound->playScream("ScreamChokeBoyPress");
    const int scream = lastChannel();

    sound->playScream("TalkAngryBoyPress");
    const int angry = lastChannel();
    ASSERT_EQ(calls(Kind::Stop).size(), 1u);
    EXPECT_EQ(calls(Kind::Stop)[0].channel, scream);
    EXPECT_EQ(calls(Kind::Play).back().name.rfind("BoyAngry", 0), 0u);
    // Angry talk plays without counting as screaming, which is why the next scream may cut it.
    EXPECT_FALSE(sound->screaming());

    sound->playScream("ScreamThunderBoyPress");
    ASSERT_EQ(calls(Kind::Stop).size(), 2u);
    EXPECT_EQ(calls(Kind::Stop)[1].channel, angry);
    EXPECT_TRUE(sound->screaming());
}

TEST_F(SoundProxyTest, StopScreamEndsTheVoiceAtOnce) {
    sound->playScream("ScreamYellMotherPress");
    const int scream = lastChannel();
    sound->stopScream();

    ASSERT_EQ(calls(Kind::Stop).size(), 1u);
    EXPECT_EQ(calls(Kind::Stop)[0].channel, scream);
    EXPECT_FALSE(sound->screaming());
    // If the proxy still believed the stopped voice was playing, this second scream would be
    // dropped.
    sound->playScream("ScreamYellMotherPress");
    EXPECT_EQ(calls(Kind::Play).size(), 2u);
}

TEST_F(SoundProxyTest, MachineLoopsRestartFromTheirEndUntilStopped) {
    sound->playSound("EffectsFireSoundStart");
    sound->playSound("EffectsThunderSoundStart");
    const auto first = calls(Kind::Play);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0].name, "effectsFireSoundLoop");
    EXPECT_EQ(first[0].offsetMs, 1500);
    EXPECT_EQ(first[1].name, "effectsThunderSoundLoop");
    EXPECT_EQ(first[1].offsetMs, 0);

    // Finishing a channel on the fake stands for the recording reaching its end, which is when the
    // proxy starts the next pass.
    audio.finish(first[0].channel);
    audio.finish(first[1].channel);
    const auto restarts = calls(Kind::Play);
    ASSERT_EQ(restarts.size(), 4u);
    EXPECT_EQ(restarts[2].name, "effectsFireSoundLoop");
    EXPECT_EQ(restarts[2].offsetMs, 1500) << "every restart of the fire loop skips its start";
    EXPECT_EQ(restarts[3].offsetMs, 0);

    sound->playSound("EffectsFireSoundStop");
    ASSERT_EQ(calls(Kind::Stop).size(), 1u);
    // The stop must reach the channel of the restart, not the first one, so the proxy has to note
    // the new channel at every pass.
    EXPECT_EQ(calls(Kind::Stop)[0].channel, restarts[2].channel);
    audio.finish(restarts[2].channel);
    EXPECT_EQ(calls(Kind::Play).size(), 4u);
}

TEST_F(SoundProxyTest, StartingARunningLoopAgainLetsTheOldOnePlayOut) {
    sound->playSound("EffectsSockSoundStart");
    const int old = lastChannel();
    sound->playSound("EffectsSockSoundStart");
    const int current = lastChannel();
    EXPECT_TRUE(calls(Kind::Stop).empty()) << "the old channel is not stopped";

    // The old channel ends first, while the new one is running. Its end must be recognised as
    // stale, or two copies of the loop would go on side by side.
    audio.finish(old);
    EXPECT_EQ(calls(Kind::Play).size(), 2u) << "the old channel is not restarted";
    audio.finish(current);
    EXPECT_EQ(calls(Kind::Play).size(), 3u);
    EXPECT_EQ(calls(Kind::Play).back().name, "effectsSockSoundLoop");
}

TEST_F(SoundProxyTest, MusicWaitsForTheMenuControllerAndForPermission) {
    sound->allowMusic(1);
    sound->playMusic();
    EXPECT_TRUE(audio.calls().empty()) << "no menu controller yet";

    sound->onMenuRegistered();
    sound->allowMusic(0);
    sound->playMusic();
    EXPECT_TRUE(audio.calls().empty()) << "music not allowed";

    // No playMusic is needed here: giving permission starts the music by itself once the menu
    // controller is registered.
    sound->allowMusic(1);
    const auto plays = calls(Kind::Play);
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].name, "musicSound");
    EXPECT_EQ(plays[0].offsetMs, 0);
    EXPECT_EQ(plays[0].volume, 0.1);
    EXPECT_TRUE(sound->musicPlaying());
}

TEST_F(SoundProxyTest, MusicFollowsItsSwitchVolumeAndEnd) {
    sound->onMenuRegistered();
    sound->quietMusic();
    sound->allowMusic(1);
    EXPECT_EQ(calls(Kind::Play).back().volume, 0.04) << "music starts at the last volume set";

    sound->allowMusic(1);
    sound->playMusic();
    EXPECT_EQ(calls(Kind::Play).size(), 1u) << "playing music is not restarted";

    sound->loudMusic();
    ASSERT_EQ(calls(Kind::Volume).size(), 1u);
    EXPECT_EQ(calls(Kind::Volume)[0].volume, 0.1);

    audio.finish(lastChannel());
    ASSERT_EQ(calls(Kind::Play).size(), 2u) << "the music loops";
    EXPECT_EQ(calls(Kind::Play).back().offsetMs, 0);
    EXPECT_EQ(calls(Kind::Play).back().volume, 0.1);

    const int music = lastChannel();
    sound->allowMusic(0);
    ASSERT_EQ(calls(Kind::FadeOut).size(), 1u) << "switching the music off fades it";
    EXPECT_EQ(calls(Kind::FadeOut)[0].channel, music);
    EXPECT_GE(calls(Kind::FadeOut)[0].fadeMs, 20);
    EXPECT_LE(calls(Kind::FadeOut)[0].fadeMs, 80) << "a few tens of milliseconds";
    EXPECT_TRUE(calls(Kind::Stop).empty()) << "not cut";
    EXPECT_FALSE(sound->musicPlaying());
    sound->playMusic();
    EXPECT_EQ(calls(Kind::Play).size(), 2u);

    sound->allowMusic(1);
    sound->stopMusic();
    sound->playMusic();
    EXPECT_EQ(calls(Kind::Play).size(), 4u) << "stopped music starts again from its beginning";
}

TEST_F(SoundProxyTest, LoopsAndMusicUseTheMixersLoopingAndOtherSoundsPlayOnce) {
    sound->onMenuRegistered();
    sound->playSound("EffectsFireSoundStart");
    sound->playSound("EffectsThunderSoundStart");
    sound->playSound("EffectsSockSoundStart");
    sound->allowMusic(1);
    sound->playSound("BtnWoodenSound");
    sound->playSound("TablePressSound");
    sound->playScream("ScreamYellBossPress");
    sound->playScream("TalkAngryBossPress");

    const auto plays = calls(Kind::Play);
    // The angry talk cuts the scream, but both were started, so both are in the log. The three
    // machine loops and the music were started first and take positions 0 to 3.
    ASSERT_EQ(plays.size(), 8u);
    for (std::size_t i = 0; i < plays.size(); ++i)
        EXPECT_EQ(plays[i].repeat, i < 4 ? platform::Repeat::Loop : platform::Repeat::Once)
            << plays[i].name;
}

TEST_F(SoundProxyTest, ALoopStartedAgainFinishesThePassOfTheOldOne) {
    sound->playSound("EffectsFireSoundStart");
    const int old = lastChannel();
    sound->playSound("EffectsFireSoundStart");

    // The old channel gets a finish call and no stop: it loops in the mixer, so it has to be told
    // to end after its current pass.
    const auto finishes = calls(Kind::Finish);
    ASSERT_EQ(finishes.size(), 1u);
    EXPECT_EQ(finishes[0].channel, old);
    EXPECT_EQ(calls(Kind::Play).back().offsetMs, 1500);
    // Both channels sound until the old pass is over; the fake gave the second start the next
    // channel number.
    EXPECT_EQ(audio.playingChannels(), (std::vector<int>{old, old + 1}));
    audio.finish(old);
    EXPECT_EQ(audio.playingChannels(), std::vector<int>{old + 1});
}

TEST_F(SoundProxyTest, RecordingsWithoutSamplesNeverSpinAHeadlessRun) {
    const auto broken = test::tempDir();
    test::writeAllRecordings(broken.path());
    // The length is given because the text contains zero bytes, and a string built from the
    // pointer alone would end at the first of them.
    const std::string noSamples(
        "RIFF\x24\0\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x22\x56\0\0"
        "\x44\xAC\0\0\x02\0\x10\0data\0\0\0\0",
        44);
    for (const char* loop : {"musicSound", "effectsFireSoundLoop", "effectsThunderSoundLoop"})
        test::writeBytes(AssetFiles(broken.path()).sound(loop), noSamples);
    platform::HeadlessRunner runner(platform::RunOptions{});
    SoundProxy proxy(runner.runtime().audio, random, broken.path());
    proxy.onMenuRegistered();

    proxy.allowMusic(1);
    proxy.playSound("EffectsFireSoundStart");
    proxy.playSound("EffectsThunderSoundStart");
    // A recording without samples ends at the moment it starts. If each end led to a restart, the
    // virtual clock could never move on and this call would not return.
    runner.advance(60000);  // returns: nothing restarts at the same virtual moment

    EXPECT_EQ(runner.audio().played(),
              (std::vector<std::string>{"musicSound", "effectsFireSoundLoop",
                                        "effectsThunderSoundLoop"}));
    EXPECT_TRUE(runner.audio().playingChannels().empty());
    // The end of the empty recording is noted, so the proxy does not take the music for still
    // playing and the request below is not ignored.
    EXPECT_FALSE(proxy.musicPlaying());
    proxy.playMusic();
    EXPECT_EQ(runner.audio().played().size(), 4u) << "asked again, it plays again";
}

}  // namespace
}  // namespace tantrum
