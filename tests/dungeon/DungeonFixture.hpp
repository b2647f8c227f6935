#pragma once
// The whole game on a headless runner with the built artwork, reaching the dungeon with a
// chosen prisoner state: the fixture of the dungeon tests.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/Handle.hpp"
#include "platform/app/HeadlessRunner.hpp"
#include "platform/display/Geometry.hpp"
#include "support/GameRun.hpp"
#include "support/Waits.hpp"

namespace platform {
class DisplayObject;
}

namespace tantrum {

class AbstractActor;
class GameView;
class LowerBar;

namespace dungeon {

/// What an end of the health brings.
enum class Outcome { Faint, Death };

/// Each test gets a fresh run (seeded) and a fresh hub; the hub and screens go first.
class DungeonFixture : public ::testing::Test {
  protected:
    /// Virtual ms from a run's start until the main menu works.
    static constexpr double MENU_MS = testing::waits::TO_MENU_MS;
    /// Virtual ms of a screen slide, with a frame to spare.
    static constexpr double SLIDE_MS = testing::waits::SLIDE_MS;
    /// One frame at 30 frames per second.
    static constexpr double FRAME_MS = testing::waits::FRAME_MS;

    void TearDown() override;

    /// Starts a run on the built artwork and runs it to the main menu.
    platform::HeadlessRunner& startToMenu(int width = 800, int height = 1280,
                                          std::uint64_t seed = 7);
    /// Stores the prisoner state as the selection screen and a leave would, then switches
    /// to the dungeon and waits for its slide to end (-1: nothing stored).
    void enterDungeon(double prisoner, double health = -1, double clothes = -1);
    /// Publishes "SwitchView" with {view} as a screen's controller would.
    static void switchTo(const std::string& view) { testing::GameRun::switchTo(view); }
    platform::HeadlessRunner& run() { return game_.runner(); }
    GameView& dungeon() const;
    LowerBar& panel() const;

    /// The stage point at the middle of an object's bounds.
    static platform::Point centreOf(const platform::DisplayObject& object) {
        return testing::GameRun::centreOf(object);
    }
    /// A point on the prisoner's torso.
    platform::Point torso() const;
    /// Chooses a tool on the panel as a player does (a tap on the selector for its first
    /// item, a hold and a tap on its menu for the second) and lets its machine move in.
    void chooseTool(bool left, std::size_t item);
    /// Virtual ms for a selector's menu to open, and for a machine to move in.
    static constexpr double MENU_OPEN_MS = 700;
    static constexpr double MACHINE_IN_MS = 1500;
    /// Scripts the run's random source so that the next end of the health brings
    /// `outcome`: the first draw once the health meter stands at 0 or 100 (the screen's
    /// faint-or-death draw) gives it, whatever and however much was drawn before.
    void chooseOutcome(Outcome outcome);
    /// The prisoner on show; when there is none, fails the test (an exception ends it, where a null
    /// dereference would end the whole run).
    AbstractActor& prisonerOnShow() const;
    /// Runs exactly `count` more frames (and whatever falls due before the last).
    void frames(int count);
    /// The debug log lines from `from` on, and how many there are.
    std::vector<std::string> logFrom(std::size_t from) const { return game_.logFrom(from); }
    std::size_t logSize() const { return game_.logSize(); }
    /// The sound identifiers the dungeon screen has raised with "PlaySound" since it was
    /// entered (or since the last clear).
    const std::vector<std::string>& sounds() const { return sounds_; }
    void clearSounds() { sounds_.clear(); }
    /// Writes a screenshot under the test output directory (dungeon/NAME.png).
    std::filesystem::path shot(const std::string& name);

  private:
    testing::GameRun game_;
    std::vector<std::string> sounds_;
    platform::Handle soundListener_;
};

}  // namespace dungeon
}  // namespace tantrum
