// The menus through the real binary, headless, from a fresh data directory: the music
// switched off and kept through the exit dialog, and a tour of every menu screen whose
// screenshots stay in the test output for review.

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ScriptedRunTest.hpp"
#include "action/model/SqlProxy.hpp"
#include "platform/display/BitmapData.hpp"

namespace tantrum::e2e {
namespace {

namespace fs = std::filesystem;

/// The settings row of a saved-state file as "sounds screams music".
std::string storedSettings(const fs::path& db) {
    return storedRow(db, "SELECT sounds, screams, music FROM settings WHERE id = 0");
}

class MenusEndToEndTest : public ScriptedRunTest {
  protected:
    /// Runs `scriptName` on the test's data directory; its output goes to `name`/.
    BinaryRun play(const std::string& name, const std::string& scriptName) const {
        return ScriptedRunTest::play(scriptName, {"--seed", "5"}, name);
    }
    static bool sent(const BinaryRun& run, const std::string& name) {
        return std::find(run.lines.begin(), run.lines.end(), "Sent " + name) != run.lines.end();
    }
};

TEST_F(MenusEndToEndTest, MusicSwitchedOffIsSavedByTheExitDialogAndAppliedAtTheNextStart) {
    const BinaryRun first = play("first", "menu-music-off-exit.txt");
    ASSERT_EQ(first.status, 0) << first.errors;
    for (const char* name : {"SettingsViewShow", "SettingsViewSetSettings", "ViewExit",
                             "ExitBtnClick", "SqlProxySaveAllData"})
        EXPECT_TRUE(sent(first, name)) << name;
    EXPECT_EQ(storedSettings(database()), "1 1 0");

    const BinaryRun next = play("next", "menu-next-run.txt");
    ASSERT_EQ(next.status, 0) << next.errors;
    EXPECT_FALSE(sent(next, "SettingsViewSetSettings"));
    expectShots({"menu", "settings-on", "settings-music-off", "exit-dialog", "settings-next-run"});
    // The next run shows the music switch off exactly as it was left.
    EXPECT_EQ(bytesOf(shot("settings-next-run")), bytesOf(shot("settings-music-off")));
    EXPECT_NE(bytesOf(shot("settings-next-run")), bytesOf(shot("settings-on")));
    EXPECT_EQ(storedSettings(database()), "1 1 0");
}

TEST_F(MenusEndToEndTest, TourOfTheMenusLogsTheCreditsLinkOnceAndScrollsBothPages) {
    const BinaryRun first = play("tour", "menu-tour.txt");
    ASSERT_EQ(first.status, 0) << first.errors;
    EXPECT_EQ(
        std::count(first.lines.begin(), first.lines.end(), "Open URL https://tantrum.example.org"),
        1);
    // The link leaves the credits on show: the next switch is the back key's.
    const auto link =
        std::find(first.lines.begin(), first.lines.end(), "Open URL https://tantrum.example.org");
    ASSERT_NE(link, first.lines.end());
    EXPECT_EQ(
        *std::find_if(link, first.lines.end(),
                      [](const std::string& l) { return l.find("Show") != std::string::npos; }),
        "Sent MenuViewShow");
    EXPECT_FALSE(sent(first, "ExitBtnClick"));

    expectShots({"settings-off", "settings-on", "help-top", "help-bottom", "credits-top",
                 "credits-bottom", "exit-dialog", "menu-after-cancel"});
    EXPECT_NE(bytesOf(shot("settings-off")), bytesOf(shot("settings-on")));
    EXPECT_NE(bytesOf(shot("help-top")), bytesOf(shot("help-bottom")));
    EXPECT_NE(bytesOf(shot("credits-top")), bytesOf(shot("credits-bottom")));
    EXPECT_NE(bytesOf(shot("exit-dialog")), bytesOf(shot("menu-after-cancel")));
}

}  // namespace
}  // namespace tantrum::e2e
