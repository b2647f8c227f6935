// The real binary, headless, from its start to the main menu: its timed debug log and
// its screenshots.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BinaryRun.hpp"
#include "frame/StartupLog.hpp"
#include "platform/display/BitmapData.hpp"

namespace tantrum::e2e {
namespace {

TEST(StartupLogTest, HeadlessRunReachesTheMenuWithTheStartupLogAndItsTimes) {
    const auto assets = fullAssets();
    if (assets.empty())
        GTEST_SKIP() << "the built assets are incomplete (" << TANTRUM_ASSET_DIR
                     << "): this test needs every bitmap, atlas and recording";
    const auto dir = outputDir("startup-log");

    // The run gets its own data directory under the test's output and a fixed seed. The log is
    // compared with exact times, so the options here and the expected table belong together.
    const BinaryRun run = BinaryRun::start(
        dir, {"--headless", "--log-time", "--seed", "1", "--assets", assets.string(), "--data-dir",
              (dir / "data").string(), "--script", script("startup-menu.txt").string(), "--shots",
              (dir / "shots").string()});

    ASSERT_EQ(run.status, 0) << run.errors;
    const auto& expected = testing::startupLog();
    // The loop below indexes run.lines by the expected count, so unequal counts must end the test
    // before it reads past the end. The whole log is printed to show where the two part.
    ASSERT_EQ(run.lines.size(), expected.size()) << ::testing::PrintToString(run.lines);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // A logged time is a whole number: the cast drops any fraction and does not round, so 33.9
        // would be expected as "33".
        const std::string line =
            std::to_string(static_cast<long long>(expected[i].ms)) + " " + expected[i].text;
        EXPECT_EQ(run.lines[i], line) << "line " << i;
    }
    for (const char* shot : {"splash", "menu"}) {
        const auto file = dir / "shots" / (std::string(shot) + ".png");
        ASSERT_TRUE(std::filesystem::exists(file)) << file;
        const auto picture = platform::BitmapData::loadPng(file);
        EXPECT_EQ(picture->width(), 800);
        EXPECT_EQ(picture->height(), 1280);
    }
}

TEST(StartupLogTest, LogBodiesAddsEachBodyAsJsonAndOtherwiseLeavesTheLogAsItIs) {
    const auto assets = fullAssets();
    if (assets.empty())
        GTEST_SKIP() << "the built assets are incomplete (" << TANTRUM_ASSET_DIR << ")";
    // Both runs go through this one helper so that they differ only in directory and extra flags.
    // Separate data directories keep the second run from starting on state saved by the first.
    auto runWith = [&](const std::string& name, std::vector<std::string> extra) {
        const auto dir = outputDir(name);
        std::vector<std::string> args = {"--headless",
                                         "--seed",
                                         "1",
                                         "--assets",
                                         assets.string(),
                                         "--data-dir",
                                         (dir / "data").string(),
                                         "--script",
                                         script("log-bodies.txt").string()};
        args.insert(args.end(), extra.begin(), extra.end());
        return BinaryRun::start(dir, args);
    };
    const BinaryRun plain = runWith("log-plain", {});
    const BinaryRun bodies = runWith("log-bodies", {"--log-bodies"});
    ASSERT_EQ(plain.status, 0) << plain.errors;
    ASSERT_EQ(bodies.status, 0) << bodies.errors;

    // Looks for a line anywhere in the flagged log; the position is not checked here, since the
    // comparison at the end goes line by line.
    auto has = [&](const std::string& line) {
        return std::find(bodies.lines.begin(), bodies.lines.end(), line) != bodies.lines.end();
    };
    // The samples cover the shapes a line can take: no body, a bare number, a record as an object
    // and a quoted string.
    for (const char* line : {"Sent ApplicationFacadeStartUp", "Sent ResizeBitmaps",
                             "Sent AllowMusic 1", "Sent SwitchView {\"view\":\"ViewMenu\"}",
                             "Sent MenuViewShow {\"transition\":\"transitionLeft\"}",
                             "Sent PlaySound \"BtnWoodenSound\"", "Sent ViewExit"})
        EXPECT_TRUE(has(line)) << line << " in " << ::testing::PrintToString(bodies.lines);

    // Without the flag each line is the flagged one up to its body, and nothing else.
    ASSERT_EQ(plain.lines.size(), bodies.lines.size());
    for (std::size_t i = 0; i < plain.lines.size(); ++i) {
        const std::string& full = bodies.lines[i];
        // The search starts at 5, just past "Sent ", and so stops at the space after the name. In
        // "Sent AllowMusic 1" that is position 15, which leaves "Sent AllowMusic". A line without
        // a body has no such space; find gives npos and substr keeps the whole line.
        EXPECT_EQ(plain.lines[i], full.substr(0, full.find(' ', 5))) << "line " << i;
    }
}

}  // namespace
}  // namespace tantrum::e2e
