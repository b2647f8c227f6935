// Screenshots of each tool at work on a prisoner, written as test artefacts
// (test-output/dungeon/tool-*.png): the machines in place and the tool's particles.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "DungeonFixture.hpp"
#include "action/view/components/gameview/GameView.hpp"
#include "action/view/components/gameview/effects/AbstractEffect.hpp"
#include "action/view/components/gameview/effects/EffectsManager.hpp"
#include "action/view/components/gameview/emmiters/EmmitersManager.hpp"
#include "action/view/components/navigation/LowerBar.hpp"
#include "action/view/components/navigation/LowerBarMenu.hpp"
#include "action/view/components/navigation/LowerBarMenuBtn.hpp"
#include "action/view/components/navigation/LowerBarSelectorBtn.hpp"

namespace tantrum::dungeon {
namespace {

// One picture to take: the tool and its place in the menus, the prisoner it works on and the
// moment of the shot. The values are given by position, so FxToxic with false, 0, 2, 700 means
// right side, first item, prisoner 2, shot after 700 ms.
struct ShotCase {
    const char* fx;
    bool left;
    std::size_t item;
    double prisoner;
    double heldMs;  ///< how long the finger has been down when the shot is taken
};

class EffectsScreenshotTest : public DungeonFixture,
                              public ::testing::WithParamInterface<ShotCase> {};

TEST_P(EffectsScreenshotTest, AToolAtWork) {
    const ShotCase c = GetParam();
    startToMenu(800, 1280, 9);
    enterDungeon(c.prisoner);
    chooseTool(c.left, c.item);
    const platform::Point p = torso();
    run().down(p.x, p.y);
    run().advance(c.heldMs);
    ASSERT_TRUE(dungeon().effectsRunning());
    // Both conditions stop the test before the shot, so no picture is written of a tool that isn't
    // running or has no particle in its layer.
    ASSERT_GE(dungeon().emmitersManager()->numChildren(), 1u);
    EXPECT_TRUE(std::filesystem::exists(shot(std::string("tool-") + c.fx)));
    // The finger is lifted only after the shot, because a release would begin to end the
    // treatment.
    run().up(p.x, p.y);
}

// The held times suit each tool's rhythm: bolts change every 100 to 200 ms, while a second puff
// can take up to 600 ms to follow the first.
INSTANTIATE_TEST_SUITE_P(Tools, EffectsScreenshotTest,
                         ::testing::Values(ShotCase{"FxFire", true, 0, 0, 450},
                                           ShotCase{"FxThunder", true, 1, 1, 160},
                                           ShotCase{"FxToxic", false, 0, 2, 700},
                                           ShotCase{"FxSocks", false, 1, 3, 900}),
                         [](const auto& info) { return std::string(info.param.fx); });

}  // namespace
}  // namespace tantrum::dungeon
