// Screenshots of each tool at work on a prisoner, written as test artefacts
// (test-output/dungeon/tool-*.png) and checked for what they must show: the machines'
// layer and the particles' layer each where the tool puts them (found by drawing the
// picture again without the layer).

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
#include "support/Picture.hpp"

namespace tantrum::dungeon {
namespace {

struct ShotCase {
    const char* fx;
    bool left;
    std::size_t item;
    double prisoner;
    double heldMs;             ///< how long the finger has been down when the shot is taken
    platform::Rect machines;   ///< where the machines' layer shows
    platform::Rect particles;  ///< where the particles' layer shows
};

/// How far (px) a layer's edges may stray from where the picture showed it when the test
/// was written.
constexpr double PLACE_TOLERANCE = 4;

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
    ASSERT_GE(dungeon().emmitersManager()->numChildren(), 1u);
    const std::filesystem::path file =
        std::filesystem::path(TANTRUM_TEST_OUTPUT_DIR) / "dungeon" / (std::string("tool-") + c.fx);
    EXPECT_TRUE(testing::boundsNear(
        testing::footprint(run(), *dungeon().effectsManager(), file.string() + "-machines.png"),
        c.machines, PLACE_TOLERANCE));
    EXPECT_TRUE(testing::boundsNear(
        testing::footprint(run(), *dungeon().emmitersManager(), file.string() + "-particles.png"),
        c.particles, PLACE_TOLERANCE));
    run().up(p.x, p.y);
}

INSTANTIATE_TEST_SUITE_P(
    Tools, EffectsScreenshotTest,
    // The side machines reach in from both edges, the sock machine
    // stands over the panel; the flame spans the machines' nozzles.
    ::testing::Values(
        ShotCase{"FxFire", true, 0, 0, 450, {0, 446, 800, 385}, {150, 390, 500, 236}},
        ShotCase{"FxThunder", true, 1, 1, 160, {0, 420, 800, 419}, {120, 484, 544, 76}},
        ShotCase{"FxToxic", false, 0, 2, 700, {0, 365, 800, 453}, {194, 220, 412, 332}},
        ShotCase{"FxSocks", false, 1, 3, 900, {188, 920, 424, 228}, {324, 471, 229, 297}}),
    [](const auto& info) { return std::string(info.param.fx); });

}  // namespace
}  // namespace tantrum::dungeon
