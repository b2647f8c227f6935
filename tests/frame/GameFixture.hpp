#pragma once
// The shared fixture of the frame tests: a tiny but complete asset directory, and the
// whole game running in-process on a headless runner.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/HeadlessRunner.hpp"
#include "support/GameRun.hpp"
#include "support/Waits.hpp"

namespace tantrum::testing {

/// Pixel sizes of the fixture's pictures at the 1280-high design.
struct FixtureSize {
    int w, h;
};

/// An asset directory with every bitmap (small flat-coloured PNGs, each of its own
/// colour), every atlas file and every recording (short quiet WAVs), made once per
/// test program.
class FixtureAssets {
  public:
    /// The directory, made on first use and removed when the program ends.
    static const std::filesystem::path& dir();
    /// The size a fixture bitmap was drawn at.
    static FixtureSize sizeOf(const std::string& identity);
    /// The colour (straight ARGB, opaque) a fixture bitmap is filled with.
    static std::uint32_t colourOf(const std::string& identity);
    /// The length of every fixture recording but the music, in ms.
    static constexpr double SOUND_MS = 200;
    /// The length of the fixture music, in ms.
    static constexpr double MUSIC_MS = 60000;
};

/// Runs the game on a HeadlessRunner over the fixture assets. Each test gets a fresh run
/// and a fresh hub; the runner goes after the hub and the screens are reset.
class GameFixture : public ::testing::Test {
  protected:
    void TearDown() override;

    /// Starts a run on a stage of that size (0 x 0: the runner's 800 x 1280).
    platform::HeadlessRunner& start(int width = 0, int height = 0);
    /// start(), then runs until the main menu has slid in and its controls work.
    platform::HeadlessRunner& startToMenu(int width = 0, int height = 0);
    /// The running game's runner (start() first).
    platform::HeadlessRunner& run() { return game_.runner(); }

    /// The debug log lines from `from` on.
    std::vector<std::string> logFrom(std::size_t from) const { return game_.logFrom(from); }
    /// The number of debug log lines so far.
    std::size_t logSize() const { return game_.logSize(); }
    /// The virtual times (ms) of the debug log lines, in their order.
    const std::vector<double>& logTimes() const { return game_.logTimes(); }
    /// Publishes "SwitchView" with {view} as a screen's controller would.
    static void switchTo(const std::string& view) { GameRun::switchTo(view); }
    /// The screen name of the application controller's last switch.
    static std::string currentView() { return GameRun::currentView(); }

    /// Virtual ms from the menu's switch to the end of its slide, with a frame to spare.
    static constexpr double SLIDE_MS = waits::SLIDE_MS;
    /// Virtual ms from the start of a run to the switch to the main menu.
    static constexpr double MENU_SWITCH_MS = waits::MENU_SWITCH_MS;

  private:
    GameRun game_;
};

}  // namespace tantrum::testing
