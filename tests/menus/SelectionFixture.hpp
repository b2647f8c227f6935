#pragma once
// The selection screen's test fixture: the whole game in-process on a headless runner over
// the built artwork, with a recorder of the events the screen hands to its controller.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Handle.hpp"
#include "platform/Value.hpp"
#include "platform/app/HeadlessRunner.hpp"
#include "platform/display/Geometry.hpp"
#include "support/GameRun.hpp"
#include "support/Waits.hpp"

namespace platform {
class DisplayObject;
}

namespace tantrum {

class AbstractTable;
class CharacterContent;
class CharacterContentTableBox;
class CharacterView;
struct SqlVO;

namespace testing {

/// One screen event heard on the selection screen: its name and value.
struct HeardEvent {
    std::string name;
    platform::Value value;
};

/// Runs the game over the assets of the build (the real pictures and atlases), so the
/// carousel's tables and dolls are those the player sees.
class SelectionFixture : public ::testing::Test {
  protected:
    /// Virtual ms a carousel animation takes, with a frame to spare.
    static constexpr double CHANGE_MS = 640;
    /// Virtual ms a screen slide takes, with a frame to spare.
    static constexpr double SLIDE_MS = waits::SLIDE_MS;
    /// Virtual ms from the start of a run until the menu has slid in.
    static constexpr double TO_MENU_MS = waits::TO_MENU_MS;

    void TearDown() override;

    /// Starts a run (stage 800 x 1280 unless given) and plays it up to the main menu;
    /// `dataDir` keeps the saved state between runs.
    platform::HeadlessRunner& startToMenu(int width = 0, int height = 0,
                                          const std::optional<std::filesystem::path>& dataDir = {});
    /// startToMenu, then the switch to the selection screen, until it has slid in.
    platform::HeadlessRunner& startToSelection(int width = 0, int height = 0);
    /// The running game's runner.
    platform::HeadlessRunner& run() { return game_.runner(); }

    /// Publishes "SwitchView" with {view} as a screen's controller would, then lets the
    /// slide run.
    void switchTo(const std::string& view);
    /// Publishes a notification through the hub (a switch here does not wait).
    static void publish(const std::string& name, const platform::Value& body = {});
    /// The screen name of the application controller's last switch.
    static std::string currentView() { return GameRun::currentView(); }
    /// The stored record.
    static const SqlVO& record() { return GameRun::record(); }

    /// The screen and its parts.
    static CharacterView& view();
    static CharacterContent& content();
    static CharacterContentTableBox& tableBox();
    /// The table of that prisoner; when there is none, fails the test (an exception ends
    /// it, where a null dereference would end the whole run).
    static AbstractTable& table(int prisoner);

    /// Taps the middle of an object where it is on the stage.
    void tapOn(const platform::DisplayObject& object) { game_.tapOn(object); }
    /// The middle of an object in stage pixels.
    static platform::Point middleOf(const platform::DisplayObject& object) {
        return GameRun::centreOf(object);
    }

    /// The events the screen has heard since the last clear (names listed at start).
    const std::vector<HeardEvent>& heard() const { return *heard_; }
    /// The values of the heard events of one name, as texts or numbers.
    std::vector<std::string> heardTexts(const std::string& name) const;
    std::vector<double> heardNumbers(const std::string& name) const;
    void clearHeard() { heard_->clear(); }
    /// The debug log lines from `from` on, and the number of lines so far.
    std::vector<std::string> logFrom(std::size_t from) const { return game_.logFrom(from); }
    std::size_t logSize() const { return game_.logSize(); }

  private:
    void listenToScreen();

    GameRun game_;
    std::shared_ptr<std::vector<HeardEvent>> heard_ = std::make_shared<std::vector<HeardEvent>>();
    std::vector<platform::Handle> listeners_;
};

}  // namespace testing
}  // namespace tantrum
