// The mix a player hears while holding each tool: the game's sound calls of a headless run
// are played again on the SDL_mixer backend, clocked by SDL's disk audio driver, and the
// mixed output the driver writes must never reach full scale.

#include <gtest/gtest.h>

#include <stdlib.h>
#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "DungeonFixture.hpp"
#include "action/model/AssetFiles.hpp"
#include "action/model/vo/SoundCatalogue.hpp"
#include "action/view/components/gameview/GameView.hpp"
#include "platform/audio/FakeAudio.hpp"
#include "platform/audio/MixerAudio.hpp"
#include "platform/time/Clock.hpp"

namespace tantrum::dungeon {
namespace {

using Kind = platform::FakeAudio::Kind;

/// The mixer's own format, which the disk driver writes as it is.
constexpr int RATE = 22050;
constexpr double FULL_SCALE = 32767;
/// Each tool is held 10 s in all: presses of 3.5 s (a press of 5 s would end in a faint
/// or a death), each release letting the prisoner shout its angry line.
constexpr double HELD_MS = 10000;
constexpr double PRESS_MS = 3500;
constexpr double RELEASE_MS = 300;
/// Virtual time is stepped this finely, and each sound call takes the time of its step.
constexpr double STEP_MS = 5;
/// What plays on after the last call (the tails of the last screams).
constexpr double TAIL_MS = 2000;
/// The disk driver sleeps this many ms per buffer of 23 ms: about ten times real time.
constexpr const char* DISK_DELAY_MS = "2";
constexpr auto GIVE_UP = std::chrono::seconds(120);
/// The mix is loud: held tools with screams reach above this share of full scale.
constexpr double LOUD_PEAK = 0.5;

/// A tool as the panel chooses it.
struct Tool {
    const char* fx;
    bool left;
    std::size_t item;
};
constexpr Tool TOOLS[] = {
    {"FxFire", true, 0}, {"FxThunder", true, 1}, {"FxToxic", false, 0}, {"FxSocks", false, 1}};

/// One sound call of the game and the virtual time it was made at.
struct TimedCall {
    double ms;
    platform::FakeAudio::Call call;
};

/// What the disk driver wrote.
struct Mix {
    std::vector<std::int16_t> samples;
    double seconds() const { return static_cast<double>(samples.size()) / RATE; }
    std::size_t clipped() const {
        return static_cast<std::size_t>(std::count_if(samples.begin(), samples.end(), [](auto s) {
            return std::abs(static_cast<int>(s)) >= FULL_SCALE;
        }));
    }
    double peak() const {
        int peak = 0;
        for (const std::int16_t s : samples)
            peak = std::max(peak, std::abs(static_cast<int>(s)));
        return peak / FULL_SCALE;
    }
};

class MixClippingTest : public DungeonFixture, public ::testing::WithParamInterface<int> {
  protected:
    void TearDown() override {
        unsetenv("SDL_DISKAUDIOFILE");
        unsetenv("SDL_DISKAUDIODELAY");
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        DungeonFixture::TearDown();
    }

    /// Runs `ms` of virtual time in small steps, stamping the new sound calls.
    void advance(double ms) {
        const double until = run().clock().now() + ms;
        while (run().clock().now() < until) {
            run().advance(std::min(STEP_MS, until - run().clock().now()));
            stamp();
        }
    }
    /// The calls made since the last stamp get the time of now.
    void stamp() {
        const auto& calls = run().audio().calls();
        for (; seen_ < calls.size(); ++seen_)
            schedule_.push_back({run().clock().now(), calls[seen_]});
    }

    /// Plays the schedule on the SDL_mixer backend and reads what the disk driver wrote.
    Mix mixOnTheDiskDriver() {
        const std::filesystem::path dir =
            std::filesystem::path(TANTRUM_TEST_OUTPUT_DIR) / "mix-clipping";
        std::filesystem::create_directories(dir);
        const std::filesystem::path output =
            dir / ("prisoner" + std::to_string(GetParam()) + ".raw");
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", DISK_DELAY_MS, 1);
        {
            platform::MixerAudio mixer;
            const AssetFiles files(TANTRUM_ASSET_DIR);
            for (const auto& name : allRecordingNames())
                mixer.load(name, files.sound(name));
            replay(mixer, output);
        }
        std::ifstream in(output, std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
        Mix mix;
        mix.samples.resize(bytes.size() / sizeof(std::int16_t));
        std::memcpy(mix.samples.data(), bytes.data(), mix.samples.size() * sizeof(std::int16_t));
        return mix;
    }

    /// Makes each call when as much sound has been written as had played by its time.
    void replay(platform::MixerAudio& mixer, const std::filesystem::path& output) {
        const double start = schedule_.front().ms;
        const double end = schedule_.back().ms - start + TAIL_MS;
        std::map<int, std::shared_ptr<platform::Channel>> channels;  // by the fake's number
        std::size_t next = 0;
        const auto giveUp = std::chrono::steady_clock::now() + GIVE_UP;
        for (double played = 0; played < end; played = writtenMs(output)) {
            ASSERT_LT(std::chrono::steady_clock::now(), giveUp) << "the disk driver stalled";
            for (; next < schedule_.size() && schedule_[next].ms - start <= played; ++next)
                make(mixer, channels, schedule_[next].call);
            mixer.pump();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    /// One call of the fake made on the mixer. A loop's later passes and the ends are the
    /// mixer's own doing.
    static void make(platform::MixerAudio& mixer,
                     std::map<int, std::shared_ptr<platform::Channel>>& channels,
                     const platform::FakeAudio::Call& call) {
        auto it = channels.find(call.channel);
        platform::Channel* channel = it == channels.end() ? nullptr : it->second.get();
        switch (call.kind) {
            case Kind::Play:
                if (call.pass == 0)
                    channels[call.channel] =
                        mixer.play(call.name, call.offsetMs, call.volume, call.repeat);
                break;
            case Kind::Stop:
                if (channel)
                    channel->stop();
                break;
            case Kind::Volume:
                if (channel)
                    channel->setVolume(call.volume);
                break;
            case Kind::Finish:
                if (channel)
                    channel->letFinish();
                break;
            case Kind::FadeOut:
                if (channel)
                    channel->fadeOut(call.fadeMs);
                break;
            case Kind::End:
                break;
        }
    }

    static double writtenMs(const std::filesystem::path& output) {
        std::error_code error;
        const auto bytes = std::filesystem::file_size(output, error);
        return error ? 0 : static_cast<double>(bytes / sizeof(std::int16_t)) * 1000 / RATE;
    }

    std::vector<TimedCall> schedule_;
    std::size_t seen_ = 0;
};

TEST_P(MixClippingTest, EveryToolHeldTenSecondsWithScreamsNeverClipsTheMix) {
    startToMenu(800, 1280, 7);
    enterDungeon(GetParam());
    stamp();
    for (const Tool& tool : TOOLS) {
        chooseTool(tool.left, tool.item);
        stamp();
        ASSERT_EQ(dungeon().currentFx(), std::optional<std::string>(tool.fx));
        for (double held = 0; held < HELD_MS; held += PRESS_MS) {
            const platform::Point p = torso();
            run().down(p.x, p.y);
            advance(std::min(PRESS_MS, HELD_MS - held));
            run().up(p.x, p.y);
            advance(RELEASE_MS);
        }
    }
    std::size_t voices = 0;  // the voice recordings are the ones named with a capital
    for (const TimedCall& c : schedule_)
        voices += c.call.kind == Kind::Play && std::isupper(c.call.name.front());
    ASSERT_GT(voices, 4 * HELD_MS / PRESS_MS) << "the prisoner screamed";

    const Mix mix = mixOnTheDiskDriver();
    ASSERT_GE(mix.seconds(), (schedule_.back().ms - schedule_.front().ms) / 1000)
        << "the whole schedule was played";
    RecordProperty("ClippedSamples", std::to_string(mix.clipped()));
    RecordProperty("Peak", std::to_string(mix.peak()));
    EXPECT_EQ(mix.clipped(), 0u) << "samples at full scale in " << mix.seconds() << " s";
    EXPECT_GT(mix.peak(), LOUD_PEAK) << "the mix is not turned down as a whole";
}

INSTANTIATE_TEST_SUITE_P(Prisoners, MixClippingTest, ::testing::Values(0, 1, 2, 3, 4),
                         [](const auto& info) { return "Prisoner" + std::to_string(info.param); });

}  // namespace
}  // namespace tantrum::dungeon
