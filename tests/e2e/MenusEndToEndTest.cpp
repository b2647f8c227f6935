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

#include "BinaryRun.hpp"
#include "action/model/SqlProxy.hpp"
#include "platform/display/BitmapData.hpp"

namespace tantrum::e2e {
namespace {

namespace fs = std::filesystem;

std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// The settings row of a saved-state file as "sounds screams music".
std::string storedSettings(const fs::path& db) {
    sqlite3* file = nullptr;
    std::string row = "no row";
    if (sqlite3_open_v2(db.c_str(), &file, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* query = nullptr;
        if (sqlite3_prepare_v2(file, "SELECT sounds, screams, music FROM settings WHERE id = 0", -1,
                               &query, nullptr) == SQLITE_OK &&
            sqlite3_step(query) == SQLITE_ROW)
            row = std::to_string(sqlite3_column_int(query, 0)) + " " +
                  std::to_string(sqlite3_column_int(query, 1)) + " " +
                  std::to_string(sqlite3_column_int(query, 2));
        sqlite3_finalize(query);
    }
    sqlite3_close(file);
    return row;
}

class MenusEndToEndTest : public ::testing::Test {
  protected:
    void SetUp() override {
        assets_ = fullAssets();
        if (assets_.empty())
            GTEST_SKIP() << "the built assets are incomplete (" << TANTRUM_ASSET_DIR
                         << "): these runs need every bitmap, atlas and recording";
        dir_ = outputDir(::testing::UnitTest::GetInstance()->current_test_info()->name());
    }
    /// Runs `scriptName` on the test's data directory; output and shots go to `name`/.
    BinaryRun play(const std::string& name, const std::string& scriptName) {
        const fs::path runDir = dir_ / name;
        fs::create_directories(runDir);
        return BinaryRun::start(
            runDir, {"--headless", "--seed", "5", "--assets", assets_.string(), "--data-dir",
                     (dir_ / "data").string(), "--script", script(scriptName).string(), "--shots",
                     (dir_ / "shots").string()});
    }
    fs::path shot(const std::string& name) const { return dir_ / "shots" / (name + ".png"); }
    /// Every shot exists and fills the stage.
    void expectShots(const std::vector<std::string>& names) const {
        for (const auto& name : names) {
            ASSERT_TRUE(fs::exists(shot(name))) << shot(name);
            const auto picture = platform::BitmapData::loadPng(shot(name));
            EXPECT_EQ(picture->width(), 800) << name;
            EXPECT_EQ(picture->height(), 1280) << name;
        }
    }
    static bool sent(const BinaryRun& run, const std::string& name) {
        return std::find(run.lines.begin(), run.lines.end(), "Sent " + name) != run.lines.end();
    }

    fs::path assets_;
    fs::path dir_;
};

TEST_F(MenusEndToEndTest, MusicSwitchedOffIsSavedByTheExitDialogAndAppliedAtTheNextStart) {
    const BinaryRun first = play("first", "menu-music-off-exit.txt");
    ASSERT_EQ(first.status, 0) << first.errors;
    for (const char* name : {"SettingsViewShow", "SettingsViewSetSettings", "ViewExit",
                             "ExitBtnClick", "SqlProxySaveAllData"})
        EXPECT_TRUE(sent(first, name)) << name;
    EXPECT_EQ(storedSettings(dir_ / "data" / SqlProxy::DATABASE_FILE), "1 1 0");

    const BinaryRun next = play("next", "menu-next-run.txt");
    ASSERT_EQ(next.status, 0) << next.errors;
    EXPECT_FALSE(sent(next, "SettingsViewSetSettings"));
    expectShots({"menu", "settings-on", "settings-music-off", "exit-dialog", "settings-next-run"});
    // The next run shows the music switch off exactly as it was left.
    EXPECT_EQ(bytesOf(shot("settings-next-run")), bytesOf(shot("settings-music-off")));
    EXPECT_NE(bytesOf(shot("settings-next-run")), bytesOf(shot("settings-on")));
    EXPECT_EQ(storedSettings(dir_ / "data" / SqlProxy::DATABASE_FILE), "1 1 0");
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
