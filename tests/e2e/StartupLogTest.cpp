// The real binary, headless, from its start to the main menu: its timed debug log and
// its screenshots.

#include <gtest/gtest.h>

#include <string>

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

    const BinaryRun run = BinaryRun::start(
        dir, {"--headless", "--log-time", "--seed", "1", "--assets", assets.string(), "--data-dir",
              (dir / "data").string(), "--script", script("startup-menu.txt").string(), "--shots",
              (dir / "shots").string()});

    ASSERT_EQ(run.status, 0) << run.errors;
    const auto& expected = testing::startupLog();
    ASSERT_EQ(run.lines.size(), expected.size()) << ::testing::PrintToString(run.lines);
    for (std::size_t i = 0; i < expected.size(); ++i) {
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

}  // namespace
}  // namespace tantrum::e2e
