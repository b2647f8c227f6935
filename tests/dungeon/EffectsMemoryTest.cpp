// A thousand presses and releases with each tool leave the dungeon's layers as they were:
// nothing left in the display tree, no tool timer pending, no tween running.

#include <gtest/gtest.h>

#include <string>

#include "DungeonFixture.hpp"
#include "action/view/components/gameview/GameView.hpp"
#include "action/view/components/gameview/actors/AbstractActor.hpp"
#include "action/view/components/gameview/effects/AbstractEffect.hpp"
#include "action/view/components/gameview/effects/EffectsManager.hpp"
#include "action/view/components/gameview/emmiters/EmmitersManager.hpp"
#include "action/view/components/navigation/LowerBar.hpp"
#include "action/view/components/navigation/LowerBarMenu.hpp"
#include "action/view/components/navigation/LowerBarMenuBtn.hpp"
#include "action/view/components/navigation/LowerBarSelectorBtn.hpp"
#include "platform/app/Runtime.hpp"
#include "platform/display/Stage.hpp"
#include "platform/tween/Tweens.hpp"

namespace tantrum::dungeon {
namespace {

// High enough that one object left behind per press would show up as a difference of a thousand.
constexpr int CYCLES = 1000;

// Counts the node itself and everything below it. A leaf gives 1; a node with two children, one of
// which has a child, gives 4.
std::size_t treeSize(const platform::DisplayObject& node) {
    std::size_t n = 1;
    if (const auto* c = dynamic_cast<const platform::DisplayObjectContainer*>(&node))
        for (const auto& child : c->children())
            n += treeSize(*child);
    return n;
}

/// Selector side and menu item of each tool.
struct MemoryCase {
    const char* fx;
    bool left;
    std::size_t item;
};

class EffectsMemoryTest : public DungeonFixture, public ::testing::WithParamInterface<MemoryCase> {
  protected:
    // Goes through the panel like a player; the test then checks that the expected tool is active.
    void choose(const MemoryCase& tool) { chooseTool(tool.left, tool.item); }
};

TEST_P(EffectsMemoryTest, AThousandTreatmentsLeaveTheLayersAsTheyWere) {
    const MemoryCase tool = GetParam();
    startToMenu(800, 1280, 5);
    enterDungeon(0);
    choose(tool);
    ASSERT_EQ(dungeon().currentFx(), std::optional<std::string>(tool.fx));
    platform::Stage& stage = run().stage();
    // Both baselines are taken with the tool already chosen, so the machine's own objects belong
    // to them and only what the presses add can differ.
    const std::size_t tree = treeSize(stage);
    const std::size_t tweens = stage.runtime().tweens.count();
    const platform::Point p = torso();

    for (int cycle = 0; cycle < CYCLES; ++cycle) {
        run().down(p.x, p.y);
        // The treatment starts with the first of these frames, so two frames of the block have
        // passed at the release. The wait below covers the rest, which keeps the cycle as short as
        // the block allows.
        frames(3);
        ASSERT_TRUE(dungeon().effectsRunning()) << cycle;
        run().up(p.x, p.y);
        // The next press may start only when the block of this one has ended.
        run().advance(GameView::EFFECTS_BLOCK_TIME - 2 * FRAME_MS);
        ASSERT_NE(dungeon().actor(), nullptr);
        // Reaching the end would take the tool away, and the following presses would test nothing.
        ASSERT_FALSE(dungeon().actor()->deadNow()) << cycle;
    }
    // Lets the last particles go; a flame needs two seconds after its end.
    run().advance(3000);

    EXPECT_EQ(treeSize(stage), tree);
    EXPECT_EQ(dungeon().emmitersManager()->numChildren(), 0u);
    // Timers do not appear in the display tree, so they are asked for one by one.
    EXPECT_FALSE(dungeon().emmitersManager()->puffPending());
    EXPECT_FALSE(dungeon().emmitersManager()->boltPending());
    EXPECT_FALSE(dungeon().effectsRunningBlock());
    EXPECT_FALSE(dungeon().screamLoopOn());
    EXPECT_FALSE(dungeon().actor()->shaking());
    EXPECT_FALSE(dungeon().actor()->flickering());
    for (const auto& c : dungeon().effectsManager()->current()->containers())
        EXPECT_FALSE(c->looping());
    // Compared with the baseline and not with zero, since other tweens may belong to the resting
    // screen.
    EXPECT_EQ(stage.runtime().tweens.count(), tweens);
}

INSTANTIATE_TEST_SUITE_P(Tools, EffectsMemoryTest,
                         ::testing::Values(MemoryCase{"FxFire", true, 0},
                                           MemoryCase{"FxThunder", true, 1},
                                           MemoryCase{"FxToxic", false, 0},
                                           MemoryCase{"FxSocks", false, 1}),
                         [](const auto& info) { return std::string(info.param.fx); });

}  // namespace
}  // namespace tantrum::dungeon
