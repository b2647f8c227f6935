// Every screen's title and every control lies wholly inside the stage at the stage sizes
// phones and tablets give, once the stage is fitted to the tallest shape the screens allow.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "StageLayout.hpp"
#include "platform/app/StageFit.hpp"
#include "platform/display/BitmapData.hpp"

namespace tantrum::testing {
namespace {

/// A browser viewport: CSS pixels and the device pixel ratio.
struct Viewport {
    const char* name;
    double w;
    double h;
    double ratio;
};

/// The phones of today (9:16 to 9:21), the design's own 5:8 and a 3:4 tablet, 1080 device
/// pixels wide, and two phones as their browsers report them.
constexpr Viewport VIEWPORTS[] = {{"aspect_9x21", 1080, 2520, 1},
                                  {"aspect_9x20", 1080, 2400, 1},
                                  {"aspect_9x16", 1080, 1920, 1},
                                  {"aspect_5x8", 1080, 1728, 1},
                                  {"aspect_3x4", 1080, 1440, 1},
                                  {"phone_360x800_at_3", 360, 800, 3},
                                  {"phone_412x915_at_2_625", 412, 915, 2.625}};
/// The stage width the unfitted tall stage is tried at.
constexpr int WIDTH = 1080;

/// The stops a tour must make; a faint on the way is a stop of its own but not sure to come.
const std::set<std::string> STOPS = {"splash",
                                     "menu",
                                     "ViewCharacter",
                                     "ViewCharacterSelected",
                                     "ViewSettings",
                                     "ViewHelp",
                                     "ViewCredits",
                                     "ViewGameEmpty",
                                     "ViewGame",
                                     "ViewGameMenuLeft",
                                     "ViewGameMenuRight",
                                     "ViewGameDied",
                                     "ExitDialog"};

bool containsAll(const std::set<std::string>& found) {
    for (const auto& s : STOPS)
        if (!found.count(s))
            return false;
    return true;
}

class FittedStageLayout : public ::testing::TestWithParam<Viewport> {};

TEST_P(FittedStageLayout, EveryTitleAndControlIsOnTheStage) {
    const Viewport v = GetParam();
    const platform::StageFit fit = platform::fitStage(v.w, v.h, v.ratio);
    const LayoutCheck check = checkStageLayout(fit.width, fit.height);
    EXPECT_TRUE(containsAll(check.states)) << fit.width << "x" << fit.height;
    EXPECT_GT(check.titles, 0);
    EXPECT_GT(check.controls, 0);
    EXPECT_TRUE(check.faults.empty()) << fit.width << "x" << fit.height << "\n"
                                      << describe(check.faults);
}

INSTANTIATE_TEST_SUITE_P(Viewports, FittedStageLayout, ::testing::ValuesIn(VIEWPORTS),
                         [](const auto& info) { return std::string(info.param.name); });

/// The tallest height at `width` whose tour finds nothing outside the stage, by bisection
/// between a height that passes and one that fails (what fits at a height fits at every
/// lower one: the artwork shrinks with the height while the width stays).
int tallestPassing(int width, int passes, int fails) {
    while (fails - passes > 1) {
        const int mid = (passes + fails) / 2;
        (checkStageLayout(width, mid).faults.empty() ? passes : fails) = mid;
    }
    return passes;
}

TEST(StageLayout, TheAspectIsTheTallestRoundFigureThatPasses) {
    // Phones at ratio 1, 2 and 3, and a large tablet.
    for (int width : {360, 720, 1080, 1536}) {
        // From the 3:4 tablet, which passes (FittedStageLayout), to a stage three times as
        // high as wide, which cuts the menus.
        const int tallest = tallestPassing(width, width * 4 / 3, 3 * width);
        const double limit = double(tallest) / width;
        std::printf("%d wide: tallest passing height %d (%.4f)\n", width, tallest, limit);
        EXPECT_LE(std::floor(width * platform::MAX_STAGE_ASPECT), tallest) << width;
        EXPECT_GT(platform::MAX_STAGE_ASPECT, limit - 0.05) << width;
    }
}

// The menu's logo box holds the letters' colour, rim and shadow with little to spare, so the
// check neither misses a cut logo nor fails a whole one.
TEST(StageLayout, TheMenuLogoBoxFitsThePaintedLogo) {
    const auto back =
        platform::BitmapData::loadPng(std::string(TANTRUM_ASSET_DIR) + "/bitmaps/MenuViewBack.png");
    const double middle = back->width() / 2.0;
    int left = back->width(), right = -1;
    for (int y = int(menulogo::TOP); y < int(menulogo::BOTTOM); ++y)
        for (int x = 0; x < back->width(); ++x) {
            // The letters' orange and brass: red well above blue.
            const std::uint32_t p = back->getPixel(x, y);
            const int r = (p >> 16) & 0xff, b = p & 0xff;
            if (r > 120 && r - b > 60) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    ASSERT_GE(right, 0);
    for (const double margin :
         {left - middle - menulogo::LEFT, menulogo::RIGHT - (right + 1 - middle)}) {
        EXPECT_GE(margin, menulogo::MIN_MARGIN);
        EXPECT_LE(margin, menulogo::MAX_MARGIN);
    }
}

// Without the fit the check finds what players of tall phones saw: the logo cut at both sides.
TEST(StageLayout, TallStagesLeftAsTheyAreCutTheScreens) {
    const std::string faults = describe(checkStageLayout(WIDTH, 2400).faults);
    for (const char* cut : {"splash: SplashView logo", "menu: MenuView logo",
                            "ViewCharacterSelected: CharacterContentStartGameBtn",
                            "ViewSettings: SettingsOffBtn", "ViewGame: LowerBarSelectorBtn",
                            "ViewGameMenuRight: LowerBarMenuBtn", "ExitDialog: ExitDialog picture"})
        EXPECT_NE(faults.find(cut), std::string::npos) << cut << " in\n" << faults;
}

}  // namespace
}  // namespace tantrum::testing
