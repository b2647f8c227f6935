// Memory over long play, in-process on the real artwork: the dungeon shown and hidden a
// thousand times (a new prisoner built at each show, a tool held in some) and a thousand
// carousel slides leave the resident memory flat after a warm-up; under AddressSanitizer
// the heap in use stays flat the same way and nothing is left behind once the run is over.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "TreeSearch.hpp"
#include "action/ApplicationFacade.hpp"
#include "action/Main.hpp"
#include "action/NotificationNames.hpp"
#include "platform/app/DebugLog.hpp"
#include "platform/app/HeadlessRunner.hpp"
#include "platform/audio/FakeAudio.hpp"
#include "platform/display/Stage.hpp"
#include "support/Waits.hpp"

#if defined(__SANITIZE_ADDRESS__)
#define TANTRUM_ASAN 1
// The sanitizer runtime's own interface (its headers do not come with every compiler).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
extern "C" int __lsan_do_recoverable_leak_check();
#endif

#include <unistd.h>

namespace tantrum::soak {
namespace {

namespace n = names;

constexpr int CYCLES = 1000;
constexpr int WARM_UP = 50;
constexpr long FLAT_BYTES = 1L << 20;
constexpr double TO_MENU_MS = testing::waits::TO_MENU_MS;
constexpr double SWITCH_MS = testing::waits::SLIDE_MS;
constexpr double TOOL_HOLD_MS = 600;
constexpr double SLIDE_CHANGE_MS = 650;
constexpr int PRISONERS = 5;

/// What the process holds: the resident set in release; under the sanitizer the heap in
/// use (its shadow and quarantine make the resident set meaningless).
long memoryInUse() {
#ifdef TANTRUM_ASAN
    return static_cast<long>(__sanitizer_get_current_allocated_bytes());
#else
    long pages = 0, resident = 0;
    std::ifstream statm("/proc/self/statm");
    statm >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE);
#endif
}

/// The growth after the warm-up: the largest sample from WARM_UP on, less the one at WARM_UP.
long growthAfterWarmUp(const std::vector<long>& samples) {
    const long base = samples.at(WARM_UP);
    return *std::max_element(samples.begin() + WARM_UP, samples.end()) - base;
}

void describe(const char* what, const std::vector<long>& samples) {
    std::printf(
        "%s: %.1f MiB at the start, %.1f MiB after %d cycles, %.1f MiB at most after "
        "them, %.1f MiB at the end (%zu cycles)\n",
        what, samples.front() / 1048576.0, samples.at(WARM_UP) / 1048576.0, WARM_UP,
        *std::max_element(samples.begin() + WARM_UP, samples.end()) / 1048576.0,
        samples.back() / 1048576.0, samples.size() - 1);
}

class MemoryCycles : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!std::filesystem::exists(std::filesystem::path(TANTRUM_ASSET_DIR) / "bitmaps"))
            GTEST_SKIP() << "the built assets are missing";
        platform::RunOptions options;
        options.assetDir = TANTRUM_ASSET_DIR;
        options.seed = 7;
        options.quiet = true;
        runner_ = std::make_unique<platform::HeadlessRunner>(options);
        runner_->log().setBodies(true);
        runner_->log().setSink([this](const std::string& text, double) { ++lines_[text]; });
        Main::boot(runner_->runtime());
        // The audio fake keeps no record of its calls, as in the shipped headless game:
        // the record would hide the game's own memory under the harness's.
        runner_->audio().setKeepHistory(false);
        runner_->advance(TO_MENU_MS);
    }
    void TearDown() override { finish(); }

    /// Ends the run: the hub and screens first, then the runner and its services.
    void finish() {
        ApplicationFacade::resetInstances();
        runner_.reset();
    }

    platform::HeadlessRunner& run() { return *runner_; }
    /// How often the debug log has had this line (with its body) so far.
    int logged(const std::string& text) const {
        auto it = lines_.find(text);
        return it == lines_.end() ? 0 : it->second;
    }

    void switchTo(const char* view) {
        ApplicationFacade::getInstance().publish(n::SWITCH_VIEW, platform::Record{{"view", view}});
        runner_->advance(SWITCH_MS);
    }

    /// Stores the prisoner the dungeon builds at its next show, as the selection does.
    void choosePrisoner(int prisoner) {
        ApplicationFacade::getInstance().publish(n::CHARACTER_VIEW_SET_PRISONER,
                                                 platform::Record{{"prisoner", double(prisoner)}});
    }

    /// A tap at the centre of the object's bounds on the stage.
    void tapOn(const platform::DisplayObject& object) {
        const platform::Rect b = object.boundsIn(nullptr);
        runner_->tap(b.x + b.w / 2, b.y + b.h / 2);
    }

    /// Runs `cycles` cycles of `cycle`, sampling the memory before the first and after each.
    std::vector<long> sample(int cycles, const std::function<void(int)>& cycle) {
        std::vector<long> samples{memoryInUse()};
        for (int i = 0; i < cycles; ++i) {
            cycle(i);
            samples.push_back(memoryInUse());
        }
        return samples;
    }

  private:
    std::unique_ptr<platform::HeadlessRunner> runner_;
    std::map<std::string, int> lines_;
};

TEST_F(MemoryCycles, DungeonShowsAndHidesStayFlat) {
    // A prisoner chosen before the first show, or the dungeon asks for one in a dialog that
    // stays (over the panel) until its OK is pressed.
    choosePrisoner(0);
    switchTo(n::VIEW_GAME);
    auto selectors = findAll(run().stage(), "LowerBarSelectorBtn");
    switchTo(n::VIEW_MENU);
    if (selectors.size() != 2)
        GTEST_SKIP() << "the dungeon's control panel is not built";
    std::sort(selectors.begin(), selectors.end(), [](auto* a, auto* b) { return a->x() < b->x(); });
    const double w = run().stage().stageWidth(), h = run().stage().stageHeight();
    const int shows = logged("Sent GameViewShow {\"transition\":\"transitionLeft\"}");
    const int taps = logged("Sent PlaySound \"BtnMetalicSound\"");
    const int fires = logged("Sent PlaySound \"EffectsFireSoundStart\"");

    auto samples = sample(CYCLES, [&](int i) {
        ApplicationFacade::getInstance().publish(
            n::CHARACTER_VIEW_SET_PRISONER, platform::Record{{"prisoner", double(i % PRISONERS)}});
        switchTo(n::VIEW_GAME);
        if (i % 4 == 1) {  // a tool chosen and held on the prisoner
            tapOn(*selectors[(i / 4) % 2]);
            run().down(w / 2, h * 0.45);
            run().advance(TOOL_HOLD_MS);
            run().up(w / 2, h * 0.45);
        }
        switchTo(n::VIEW_MENU);
    });
    describe("dungeon cycles", samples);
    // Every cycle showed the dungeon, and every cycle with a tool chose it on the panel.
    EXPECT_EQ(logged("Sent GameViewShow {\"transition\":\"transitionLeft\"}") - shows, CYCLES);
    EXPECT_EQ(logged("Sent PlaySound \"BtnMetalicSound\"") - taps, CYCLES / 4);
    EXPECT_EQ(logged("Sent PlaySound \"EffectsFireSoundStart\"") - fires, CYCLES / 8);
    EXPECT_LE(growthAfterWarmUp(samples), FLAT_BYTES);
}

TEST_F(MemoryCycles, CarouselSlidesStayFlat) {
    switchTo(n::VIEW_CHARACTER);
    auto* right = findFirst(run().stage(), "CharacterContentNaviRightBtn");
    auto* left = findFirst(run().stage(), "CharacterContentNaviLeftBtn");
    if (!right || !left)
        GTEST_SKIP() << "the selection carousel is not built";

    auto samples = sample(CYCLES, [&](int i) {
        tapOn(i % 3 == 2 ? *left : *right);
        run().advance(SLIDE_CHANGE_MS);
    });
    describe("carousel slides", samples);
    EXPECT_EQ(logged("Sent PlaySound \"TableChangeSound\""), CYCLES);
    EXPECT_LE(growthAfterWarmUp(samples), FLAT_BYTES);
}

#ifdef TANTRUM_ASAN
// A run through every screen, the dungeon with a tool and the carousel, then the end of
// the run: LeakSanitizer finds nothing unreachable.
TEST_F(MemoryCycles, NothingLeftBehindAfterARun) {
    choosePrisoner(2);
    for (int i = 0; i < 3; ++i) {
        for (const char* view : {n::VIEW_CHARACTER, n::VIEW_SETTINGS, n::VIEW_HELP, n::VIEW_CREDITS,
                                 n::VIEW_GAME, n::VIEW_MENU}) {
            switchTo(view);
            auto* arrow = findFirst(run().stage(), "CharacterContentNaviRightBtn");
            if (view == n::VIEW_CHARACTER && arrow) {
                tapOn(*arrow);
                run().advance(SLIDE_CHANGE_MS);
            }
            auto selectors = findAll(run().stage(), "LowerBarSelectorBtn");
            if (view == n::VIEW_GAME && !selectors.empty()) {
                tapOn(*selectors[i % selectors.size()]);
                const double w = run().stage().stageWidth(), h = run().stage().stageHeight();
                run().down(w / 2, h * 0.45);
                run().advance(TOOL_HOLD_MS);
                run().up(w / 2, h * 0.45);
            }
        }
    }
    finish();
    EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0);
}
#endif

}  // namespace
}  // namespace tantrum::soak
