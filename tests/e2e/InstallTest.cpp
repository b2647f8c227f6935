// The game installed into a temporary prefix: the files land where Debian's games policy
// keeps them (games/, share/games/tantrum/, the manual page in section 6), and the installed
// program finds its own assets without --assets.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "BinaryRun.hpp"
#include "action/model/AssetFiles.hpp"
#include "frame/StartupLog.hpp"
#include "platform/display/BitmapData.hpp"

namespace tantrum::e2e {
namespace {

namespace fs = std::filesystem;

// Runs a real `cmake --install` into a fresh prefix for each test and judges what lands there.
// SetUp does the install, so a test body starts with a complete tree that it may delete from or
// add to without touching another test's. Two tests inspect the installed files, and the other
// three start the installed program through runInstalled and read its exit status, errors and log.
// Since runInstalled passes no asset directory, those runs show where the program looks for its
// assets by itself.
constexpr int ICON_SIDE = 256;

// A file that cannot be opened gives an empty string, not an error, so a check on its text then
// fails by not finding the words.
std::string readAll(const fs::path& file) {
    std::ifstream in(file);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

class InstallTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (fullAssets().empty())
            GTEST_SKIP() << "the built assets are incomplete (" << TANTRUM_ASSET_DIR
                         << "): installing needs every bitmap, atlas and recording";
        // Each test its own prefix: the tests may run at the same time.
        dir = outputDir(std::string("install-") +
                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
        prefix = dir / "prefix";
        // The single quotes keep paths with spaces in one piece. Both output streams go to
        // install.txt, which is printed if the install fails.
        const std::string command = std::string("'") + TANTRUM_CMAKE_COMMAND + "' --install '" +
                                    TANTRUM_BUILD_DIR + "' --prefix '" + prefix.string() + "' >'" +
                                    (dir / "install.txt").string() + "' 2>&1";
        // A fatal failure in SetUp keeps the test body from running on a half-filled prefix.
        ASSERT_EQ(std::system(command.c_str()), 0) << readAll(dir / "install.txt");
    }

    /// The installed program headless on the start-up script, without --assets.
    BinaryRun runInstalled(const std::string& name) {
        // Saved state, shots and output stay under the run's own directory, so nothing is written
        // into the installed tree.
        const auto runDir = dir / name;
        fs::create_directories(runDir);
        return BinaryRun::startProgram(
            program(), runDir,
            {"--headless", "--log-time", "--seed", "1", "--data-dir", (runDir / "data").string(),
             "--script", script("startup-menu.txt").string(), "--shots",
             (runDir / "shots").string()});
    }

    fs::path program() const { return prefix / "games" / "tantrum"; }
    fs::path assets() const { return prefix / "share" / "games" / "tantrum"; }

    fs::path dir, prefix;
};

TEST_F(InstallTest, PutsTheProgramItsAssetsADesktopEntryAndIconsUnderThePrefix) {
    EXPECT_TRUE(fs::is_regular_file(program()));
    const auto status = fs::status(program());
    EXPECT_NE(status.permissions() & fs::perms::owner_exec, fs::perms::none);
    EXPECT_FALSE(fs::exists(prefix / "bin" / "tantrum"));
    EXPECT_EQ(AssetFiles(assets()).missing().size(), 0u);
    EXPECT_TRUE(fs::is_regular_file(assets() / "icon.png"));
    for (const char* doc : {"copyright", "changelog.gz"})
        EXPECT_TRUE(fs::is_regular_file(prefix / "share" / "doc" / "tantrum" / doc)) << doc;

    const std::string entry = readAll(prefix / "share" / "applications" / "tantrum.desktop");
    // The newlines on both sides pin a whole line: "\nExec=tantrum\n" would not match a line with
    // arguments. Categories is left open at its end, so more categories may follow Game.
    for (const char* line : {"[Desktop Entry]\n", "\nType=Application\n", "\nName=Tantrum\n",
                             "\nExec=tantrum\n", "\nIcon=tantrum\n", "\nCategories=Game;"})
        EXPECT_NE(entry.find(line), std::string::npos) << line << " is not in\n" << entry;

    const auto icon = prefix / "share" / "icons" / "hicolor" / "256x256" / "apps" / "tantrum.png";
    ASSERT_TRUE(fs::exists(icon)) << icon;
    const auto picture = platform::BitmapData::loadPng(icon);
    EXPECT_EQ(picture->width(), ICON_SIDE);
    EXPECT_EQ(picture->height(), ICON_SIDE);
}

TEST_F(InstallTest, TheManualPageIsInstalledAndNamesTheControlsAndTheSave) {
    const auto page = prefix / "share" / "man" / "man6" / "tantrum.6.gz";
    ASSERT_TRUE(fs::is_regular_file(page)) << page;
    const auto text = dir / "man.txt";
    // The fixed locale and width keep line breaks independent of the terminal. `-l` reads this
    // very file instead of searching the manual path, and 2>&1 puts formatting warnings into the
    // text searched at the end.
    const std::string command = "LC_ALL=C.UTF-8 MANWIDTH=100 man --warnings -l '" + page.string() +
                                "' >'" + text.string() + "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << readAll(text);
    const std::string shown = readAll(text);
    for (const char* words :
         {"CONTROLS", "F11", "Escape", "--fullscreen", "--version", "~/.local/share/tantrum/",
          "org.tantrum.game.db", "tantrum " TANTRUM_VERSION})
        EXPECT_NE(shown.find(words), std::string::npos) << words << " is not in\n" << shown;
    EXPECT_EQ(shown.find("warning"), std::string::npos) << shown;
}

TEST_F(InstallTest, TheInstalledProgramRunsToTheMenuOnItsInstalledAssets) {
    const BinaryRun run = runInstalled("run");

    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.errors, "");
    const auto& expected = testing::startupLog();
    // Equal lengths must be certain before the loop indexes run.lines.
    ASSERT_EQ(run.lines.size(), expected.size()) << ::testing::PrintToString(run.lines);
    // Expected times are cut to whole milliseconds before comparing: a time of 3000 gives a line
    // starting "3000 ".
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(run.lines[i],
                  std::to_string(static_cast<long long>(expected[i].ms)) + " " + expected[i].text)
            << "line " << i;
    EXPECT_TRUE(fs::exists(dir / "run" / "shots" / "menu.png"));
}

TEST_F(InstallTest, AMissingInstalledAssetIsNamedAtItsInstalledPlace) {
    const auto gone = AssetFiles(assets()).sound("BossCalm01");
    // remove() returns false for a file that was not there, so this also proves that the recording
    // had been installed.
    ASSERT_TRUE(fs::remove(gone)) << gone;

    const BinaryRun run = runInstalled("missing");

    EXPECT_EQ(run.status, 3) << run.errors;
    EXPECT_NE(run.errors.find(gone.lexically_normal().string()), std::string::npos) << run.errors;
}

TEST_F(InstallTest, AnAssetsDirectoryBesideTheProgramComesFirst) {
    const auto beside = prefix / "games" / "assets";
    // The directory stays empty on purpose: the complete assets under share/ would let the run
    // succeed, so an error naming this directory's bitmaps shows that it was chosen first.
    fs::create_directories(beside);

    const BinaryRun run = runInstalled("beside");

    EXPECT_EQ(run.status, 3) << run.errors;
    EXPECT_NE(run.errors.find((beside / "bitmaps").string()), std::string::npos) << run.errors;
}

}  // namespace
}  // namespace tantrum::e2e
