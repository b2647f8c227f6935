// Screen metrics and the direction of every switch.

#include <gtest/gtest.h>

#include <string>

#include "action/ScreenParams.hpp"
#include "action/view/components/tools/Titles.hpp"
#include "action/view/components/tools/TransitionTypes.hpp"
#include "platform/display/Stage.hpp"

namespace tantrum {
namespace {

// One case: a design length in pixels, the stage height it is converted for, and the whole number
// of pixels expected.
struct Conversion {
    int stageHeight;
    double design;
    int expected;
};

// On a stage 800 high, 44 / (1280 / 800) is 27.5, which gives 27. The negative cases tell
// truncation from rounding down: -27.5 must give -27, not -28.
TEST(ScreenParamsTest, ConvertPixHeightTruncatesTheQuotientTowardZero) {
    const Conversion cases[] = {
        {1280, 44, 44},
        {960, 44, 33},
        {800, 44, 27},
        {640, 44, 22},
        // 40 / (1280 / 928) is 28.999... in double precision: it must not round up.
        {928, 40, 28},
        {1280, -44, -44},
        {800, -44, -27},
    };
    for (const auto& c : cases) {
        // Keeps the 5 : 8 shape of the 800 x 1280 design. Multiplying before dividing keeps the
        // integer arithmetic exact: 928 * 5 / 8 is 580.
        platform::Stage stage(c.stageHeight * 5 / 8, c.stageHeight);
        EXPECT_EQ(ScreenParams::convertPixHeight(stage, c.design), c.expected)
            << c.design << " at " << c.stageHeight;
    }
}

TEST(ScreenParamsTest, ConvertPixWidthFollowsTheStageWidth) {
    // The height is the full design height, so a conversion by height would return 44. By width it
    // is 44 / (800 / 500) = 27.5, cut to 27.
    platform::Stage narrow(500, 1280);
    EXPECT_EQ(ScreenParams::convertPixWidth(narrow, 44), 27);
    platform::Stage design(800, 1280);
    EXPECT_EQ(ScreenParams::convertPixWidth(design, 44), 44);
}

TEST(ScreenParamsTest, RatioIsStageHeightOverDesignHeightUnrounded) {
    // The width stays at 600 throughout, so it cannot influence the ratio. 1000 / 1280 = 0.78125
    // would show up any rounding.
    const std::pair<int, double> cases[] = {{1280, 1.0}, {960, 0.75}, {640, 0.5}, {1000, 0.78125}};
    for (const auto& [height, ratio] : cases) {
        platform::Stage stage(600, height);
        EXPECT_DOUBLE_EQ(ScreenParams::ratio(stage), ratio) << height;
        EXPECT_EQ(ScreenParams::stageW(stage), 600);
        EXPECT_EQ(ScreenParams::stageH(stage), height);
    }
}

// Each screen has a place in a row: going to a higher place slides left, to a lower one right, and
// between equal places there is no slide. The menu lies above settings, credits and help, and
// below the selection and the dungeon.
TEST(TransitionTypesTest, DirectionFollowsTheScreenOrder) {
    struct Switch {
        const char* from;
        const char* to;
        const char* direction;
    };
    const Switch cases[] = {
        {"ViewSplash", "ViewMenu", "transitionLeft"},
        {"ViewMenu", "ViewCharacter", "transitionLeft"},
        {"ViewMenu", "ViewGame", "transitionLeft"},
        {"ViewMenu", "ViewSettings", "transitionRight"},
        {"ViewMenu", "ViewCredits", "transitionRight"},
        {"ViewMenu", "ViewHelp", "transitionRight"},
        {"ViewCharacter", "ViewGame", "transitionLeft"},
        {"ViewGame", "ViewCharacter", "transitionRight"},
        {"ViewCharacter", "ViewMenu", "transitionRight"},
        {"ViewGame", "ViewMenu", "transitionRight"},
        {"ViewSettings", "ViewMenu", "transitionLeft"},
        {"ViewCredits", "ViewMenu", "transitionLeft"},
        {"ViewHelp", "ViewMenu", "transitionLeft"},
        // No screen yet, the help screen and unknown names all count as place 0.
        {"", "ViewSplash", "transitionNone"},
        {"ViewHelp", "ViewSplash", "transitionNone"},
        {"ViewMenu", "ViewMenu", "transitionNone"},
        {"ViewMenu", "Nowhere", "transitionRight"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TransitionTypes::findTransition(c.from, c.to), c.direction)
            << c.from << " -> " << c.to;
}

// The keys are component names such as "GameView", not the names used for switching, such as
// "ViewGame".
TEST(TitlesTest, OnlyTheScreensWithATopBarHaveATitle) {
    EXPECT_EQ(Titles::findTitle("CharacterView"), "Prisoner");
    EXPECT_EQ(Titles::findTitle("GameView"), "Dungeon");
    EXPECT_EQ(Titles::findTitle("SettingsView"), "Settings");
    EXPECT_EQ(Titles::findTitle("HelpView"), "Help");
    EXPECT_EQ(Titles::findTitle("CreditsView"), "Credits");
    EXPECT_EQ(Titles::findTitle("MenuView"), "");
    EXPECT_EQ(Titles::findTitle("SplashView"), "");
}

}  // namespace
}  // namespace tantrum
