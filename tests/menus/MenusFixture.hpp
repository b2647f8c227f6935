#pragma once
// The shared fixture of the menu tests: the whole game running in-process on a headless
// runner over the built artwork, with the notifications the menus publish recorded.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "action/Notification.hpp"
#include "platform/app/HeadlessRunner.hpp"
#include "platform/display/Geometry.hpp"
#include "support/GameRun.hpp"
#include "support/Waits.hpp"

namespace platform {
class DisplayObject;
}

namespace tantrum {
struct SqlVO;
}

namespace tantrum::testing {

/// Runs the game on a HeadlessRunner over the built assets (the real picture sizes). Each
/// test gets a fresh run and a fresh hub; the runner goes after the hub and the screens.
class MenusFixture : public ::testing::Test {
  protected:
    void TearDown() override;

    /// Starts a run (0 x 0: the runner's 800 x 1280), on `dataDir` when given, else on a
    /// fresh temporary directory. Ends a run still going first, as if it were killed.
    platform::HeadlessRunner& start(int width = 0, int height = 0,
                                    std::optional<std::filesystem::path> dataDir = {});
    /// start(), then runs until the main menu has slid in and its buttons work.
    platform::HeadlessRunner& startToMenu(int width = 0, int height = 0,
                                          std::optional<std::filesystem::path> dataDir = {});
    /// Ends the run without the exit path, as a killed process would.
    void kill();
    platform::HeadlessRunner& run() { return game_.runner(); }

    /// Switches to `view` by publishing "SwitchView", then waits for the slide.
    void switchTo(const std::string& view);
    /// Taps the middle of `object` where it is on the stage now.
    void tapOn(const platform::DisplayObject& object) { game_.tapOn(object); }
    /// The middle of `object` on the stage.
    static platform::Point middleOf(const platform::DisplayObject& object) {
        return GameRun::centreOf(object);
    }

    /// The debug log lines from `from` on, and the number of lines so far.
    std::vector<std::string> logFrom(std::size_t from) const { return game_.logFrom(from); }
    std::size_t logSize() const { return game_.logSize(); }
    /// The first of `lines`, or an empty text when there is none.
    static std::string first(const std::vector<std::string>& lines) {
        return lines.empty() ? std::string() : lines.front();
    }
    /// The recorded notifications of that name, in order, with their bodies.
    std::vector<Notification> notes(const std::string& name) const;
    /// The state record of the running game.
    static const SqlVO& record() { return GameRun::record(); }
    /// The screen name of the application controller's last switch.
    static std::string currentView() { return GameRun::currentView(); }

    /// Virtual ms from the start of a run to the switch to the main menu.
    static constexpr double MENU_SWITCH_MS = waits::MENU_SWITCH_MS;
    /// Virtual ms of a slide, with a frame to spare.
    static constexpr double SLIDE_MS = waits::SLIDE_MS;
    /// Virtual ms of one frame.
    static constexpr double FRAME_MS = waits::FRAME_MS;

  private:
    GameRun game_;
    std::shared_ptr<std::vector<Notification>> notes_;
};

}  // namespace tantrum::testing
