// The machines: opening sequences, working loops, resting frames, moves in and out.

#include <gmock/gmock.h>

#include <tuple>

#include "ToolsFixture.hpp"
#include "action/view/components/gameview/effects/AbstractContainer.hpp"
#include "action/view/components/gameview/effects/AbstractEffect.hpp"
#include "action/view/components/gameview/effects/EffectsManager.hpp"
#include "action/view/components/tools/AtlasSheet.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/BitmapData.hpp"
#include "support/CaseName.hpp"

namespace tantrum::tools {
namespace {

using ::testing::ElementsAreArray;

/// The frame an opening step k (1 ...) shows: the first one for introDelay + 1 steps,
/// then one more per step up to the resting frame 10.
int openingFrame(int k, int introDelay) {
    // With a delay of 7, steps 1 to 8 show frame 1, step 9 shows frame 2, and step 17 reaches
    // frame 10, where min() holds it.
    return std::min(10, 1 + std::max(0, k - 1 - introDelay));
}

class MachineTest : public ToolsFixture {
  protected:
    void SetUp() override { start(); }

    // The pointer is dereferenced unchecked, so the index must be one that has a machine: 0, 1, 2
    // or 5. For 3 the manager returns null.
    AbstractEffect& machine(int index) const { return *effects().machine(index); }

    /// Shows a tool and runs until its machine stands and rests.
    AbstractEffect& shown(int index) {
        // 45 frames cover the delay before the move, the move itself and the opening sequence.
        effects().show(index);
        frames(45);
        return machine(index);
    }

    /// The frames a container shows, one per frame, from the first frame it is visible on,
    /// for `count` frames.
    std::vector<int> openingSeen(const AbstractContainer& c, int count) {
        std::vector<int> seen;
        // Frames before the container turns visible are skipped, so callers need not know the
        // exact delay. The limit of 60 frames ends the wait for a container that never shows; the
        // list then comes back short and the caller's comparison fails.
        for (int f = 0; f < 60 && static_cast<int>(seen.size()) < count; ++f) {
            frames(1);
            if (c.back()->visible())
                seen.push_back(frameOn(c));
        }
        return seen;
    }
};

TEST_F(MachineTest, SideMachineOpensStepByStepAndRestsOnFrameTen) {
    effects().show(EffectsManager::FX_FIRE_INDEX);
    AbstractEffect& fire = machine(EffectsManager::FX_FIRE_INDEX);
    frames(8);  // within the 0.3 s delay: not a step yet
    EXPECT_FALSE(fire.left().back()->visible());
    EXPECT_EQ(fire.left().x(), fire.left().hiddenPosition());

    std::vector<int> expected;
    // Frame 10 is reached at step 17, so the last five of the 22 steps also check that the opening
    // stops there.
    for (int k = 1; k <= 22; ++k)
        expected.push_back(openingFrame(k, 7));
    EXPECT_THAT(openingSeen(fire.left(), 22), ElementsAreArray(expected));
    // The right part was not sampled, but must have come to the same frame by now.
    EXPECT_EQ(frameOn(fire.right()), 10);

    frames(20);
    EXPECT_EQ(fire.left().x(), fire.left().shownPosition());
    EXPECT_EQ(fire.right().x(), fire.right().shownPosition());
    EXPECT_EQ(frameOn(fire.left()), 10);
    EXPECT_FALSE(fire.left().moving());
    // This machine is made of its two sides only; its centre has no frames to show.
    EXPECT_FALSE(fire.centre().back()->visible());
}

// The socks use the centre container alone, which moves along y instead of x. With an opening
// delay of 4, frame 10 comes at step 14, and the remaining four steps check that it holds.
TEST_F(MachineTest, SockMachineRisesWithItsShorterOpening) {
    effects().show(EffectsManager::FX_SOCKS_INDEX);
    AbstractEffect& socks = machine(EffectsManager::FX_SOCKS_INDEX);
    std::vector<int> expected;
    for (int k = 1; k <= 18; ++k)
        expected.push_back(openingFrame(k, 4));
    EXPECT_THAT(openingSeen(socks.centre(), 18), ElementsAreArray(expected));
    frames(20);
    EXPECT_EQ(socks.centre().y(), socks.centre().shownPosition());
    EXPECT_FALSE(socks.left().back()->visible());
    EXPECT_FALSE(socks.right().back()->visible());
}

/// Tool index and the length of its working loop from frame 11.
class MachineLoopTest : public MachineTest,
                        public ::testing::WithParamInterface<std::tuple<int, int>> {};

TEST_P(MachineLoopTest, WorkingLoopCyclesFromFrameElevenAndStopsOnFrameTen) {
    const auto [index, length] = GetParam();
    AbstractEffect& m = shown(index);
    // Kept to compare after the loop: working frames must come from the same bitmap object, not
    // from a new one for each frame.
    const auto sheet = m.left().back()->data();
    effects().runEmmiters();
    std::vector<int> seen, expected;
    // Two full cycles and three frames more, so the wrap is seen twice. With a length of 5 the
    // frames run 11 to 15, and f = 5 gives 11 again.
    for (int f = 0; f < 2 * length + 3; ++f) {
        frames(1);
        seen.push_back(frameOn(m.left()));
        expected.push_back(11 + f % length);
        EXPECT_EQ(frameOn(m.right()), seen.back());
    }
    EXPECT_THAT(seen, ElementsAreArray(expected));
    EXPECT_EQ(m.left().back()->data(), sheet) << "the frames are shown from the shared sheet";

    effects().stopEmmiters();
    // Checked before any frame passes: stopping puts the resting frame back at once, and the next
    // five frames must not move it on.
    EXPECT_EQ(frameOn(m.left()), 10);
    frames(5);
    EXPECT_EQ(frameOn(m.left()), 10);
    EXPECT_FALSE(m.left().looping());

    effects().runEmmiters();
    frames(1);
    EXPECT_EQ(frameOn(m.left()), 11);
    // The first frame after the restart shows 11 again and the second 12. A loop that merely went
    // on would show 13, and a second loop running beside the first would also move too far.
    effects().runEmmiters();  // a restart begins the cycle again, one loop only
    frames(2);
    EXPECT_EQ(frameOn(m.left()), 12);
}

// The lengths are the frames left after the ten of the opening: 15 - 10 = 5 and 21 - 10 = 11.
INSTANTIATE_TEST_SUITE_P(SideMachines, MachineLoopTest,
                         ::testing::Values(std::make_tuple(EffectsManager::FX_FIRE_INDEX, 5),
                                           std::make_tuple(EffectsManager::FX_TOXIC_INDEX, 5),
                                           std::make_tuple(EffectsManager::FX_THUNDER_INDEX, 11)),
                         [](const auto& info) {
                             return "Index" + std::to_string(std::get<0>(info.param));
                         });

// The sock machine's list ends at frame 10, so starting the emitters has no working frames to run
// through and must leave the resting frame alone.
TEST_F(MachineTest, SockMachineHasNoWorkingLoop) {
    AbstractEffect& socks = shown(EffectsManager::FX_SOCKS_INDEX);
    effects().runEmmiters();
    frames(10);
    EXPECT_EQ(frameOn(socks.centre()), 10);
    EXPECT_FALSE(socks.centre().looping());
    effects().stopEmmiters();
    EXPECT_EQ(frameOn(socks.centre()), 10);
}

TEST_F(MachineTest, ChoosingTheShownToolAgainKeepsTheMachineInPlace) {
    AbstractEffect& fire = shown(EffectsManager::FX_FIRE_INDEX);
    // An unchanged counter shows that the opening was not played again, which the resting frame
    // alone could not prove once the steps were over.
    const int counter = fire.left().counter();
    effects().show(EffectsManager::FX_FIRE_INDEX);
    EXPECT_FALSE(fire.left().moving());
    for (int f = 0; f < 30; ++f) {
        frames(1);
        ASSERT_EQ(frameOn(fire.left()), 10);
    }
    EXPECT_EQ(fire.left().counter(), counter);
    EXPECT_EQ(fire.left().x(), fire.left().shownPosition());
}

// After 15 frames the left part is on its way in, with x growing towards the shown position. A
// second show() that restarted the move would hold x still or throw it back, so x must grow on the
// very next frame.
TEST_F(MachineTest, ChoosingAgainWhileMovingInDoesNotRestartTheMove) {
    effects().show(EffectsManager::FX_TOXIC_INDEX);
    frames(15);
    AbstractEffect& gas = machine(EffectsManager::FX_TOXIC_INDEX);
    const double x = gas.left().x();
    effects().show(EffectsManager::FX_TOXIC_INDEX);
    frames(1);
    EXPECT_GT(gas.left().x(), x) << "the move goes on without a new delay";
    frames(30);
    EXPECT_EQ(gas.left().x(), gas.left().shownPosition());
    EXPECT_EQ(frameOn(gas.left()), 10);
}

class MachineNoToolTest : public MachineTest, public ::testing::WithParamInterface<int> {};

// An index without a machine still has to clear the current one and send the visible machine out.
// Halfway through, the part is at neither end; after twelve frames it is hidden and its counter is
// back at 0.
TEST_P(MachineNoToolTest, AnIndexWithoutMachineMovesEveryMachineOut) {
    AbstractEffect& fire = shown(EffectsManager::FX_FIRE_INDEX);
    effects().show(GetParam());
    EXPECT_EQ(effects().current(), nullptr);
    frames(6);  // a sixth of the way out
    EXPECT_NE(fire.left().x(), fire.left().shownPosition());
    EXPECT_NE(fire.left().x(), fire.left().hiddenPosition());
    frames(6);
    for (const auto& c : fire.containers()) {
        EXPECT_EQ(c->position(), c->hiddenPosition());
        EXPECT_FALSE(c->back()->visible());
        EXPECT_EQ(c->counter(), 0);
    }
    // With no current machine the emitters have nothing to drive, so starting and stopping them
    // must neither begin a loop nor show a container.
    effects().runEmmiters();
    frames(3);
    effects().stopEmmiters();
    for (int index : {0, 1, 2, 5})
        for (const auto& c : machine(index).containers()) {
            EXPECT_FALSE(c->looping());
            EXPECT_FALSE(c->back()->visible());
        }
}

INSTANTIATE_TEST_SUITE_P(Indices, MachineNoToolTest, ::testing::Values(3, 4, -1),
                         [](const auto& info) {
                             // GoogleTest allows no minus sign in a case name, so -1 can't be
                             // added as plain digits.
                             return "Index" + tantrum::testing::caseName(info.param);
                         });

TEST_F(MachineTest, AnotherToolLeavesWhileTheNewOneWaitsItsDelay) {
    AbstractEffect& fire = shown(EffectsManager::FX_FIRE_INDEX);
    effects().show(EffectsManager::FX_THUNDER_INDEX);
    AbstractEffect& thunder = machine(EffectsManager::FX_THUNDER_INDEX);
    EXPECT_EQ(effects().current(), &thunder);
    // The chosen machine becomes the last child, which is drawn above its siblings, the leaving
    // machine among them.
    EXPECT_EQ(effects().childIndex(&thunder), static_cast<int>(effects().numChildren()) - 1);
    frames(5);
    EXPECT_LT(fire.left().x(), fire.left().shownPosition());
    EXPECT_EQ(thunder.left().x(), thunder.left().hiddenPosition()) << "still waiting";
    // Ten frames after the choice the old machine is fully out while the new one has yet to
    // arrive, so the two moves overlap only in part.
    frames(5);
    EXPECT_EQ(fire.left().x(), fire.left().hiddenPosition());
    EXPECT_FALSE(fire.left().back()->visible());
    EXPECT_LT(thunder.left().x(), thunder.left().shownPosition());
    frames(30);
    EXPECT_EQ(thunder.left().x(), thunder.left().shownPosition());
    EXPECT_EQ(frameOn(thunder.left()), 10);
}

// The reset comes during a move and after the emitters were started, so it has both a move and a
// loop request to cancel. The state is checked before another frame runs, which rules out a
// gradual exit.
TEST_F(MachineTest, ResetMidMoveHidesEverythingAtOnce) {
    effects().show(EffectsManager::FX_TOXIC_INDEX);
    frames(20);
    AbstractEffect& gas = machine(EffectsManager::FX_TOXIC_INDEX);
    ASSERT_TRUE(gas.left().moving());
    effects().runEmmiters();
    effects().reset();
    EXPECT_EQ(effects().current(), nullptr);
    for (int index : {0, 1, 2, 5})
        for (const auto& c : machine(index).containers()) {
            EXPECT_EQ(c->position(), c->hiddenPosition());
            EXPECT_FALSE(c->back()->visible());
            EXPECT_FALSE(c->moving());
            EXPECT_FALSE(c->looping());
            EXPECT_EQ(c->counter(), 0);
        }
    // Long enough for a whole move in, so a move or delay that survived the reset would bring the
    // machine back into view.
    frames(40);
    EXPECT_EQ(gas.left().x(), gas.left().hiddenPosition());
    EXPECT_FALSE(gas.left().back()->visible());
}

// Every machine is shown, worked and stopped in turn, and after each one the containers of all
// four are checked, since a call for one machine could turn on an empty container of another.
TEST_F(MachineTest, ContainersWithoutFramesStayInvisible) {
    for (int index : {0, 1, 2, 5}) {
        effects().show(index);
        frames(40);
        effects().runEmmiters();
        frames(3);
        effects().stopEmmiters();
        // For the socks the left container has no frames, so this direct update also covers an
        // empty frame list.
        machine(index).left().update();
        for (int other : {0, 1, 2, 5}) {
            for (const auto& c : machine(other).containers()) {
                if (c->frames().empty()) {
                    EXPECT_FALSE(c->back()->visible()) << index << " " << other;
                }
            }
        }
    }
}

TEST_F(MachineTest, ContainersHaveTheirCanvasesAndFrameLists) {
    const AbstractEffect& fire = machine(EffectsManager::FX_FIRE_INDEX);
    // Sizes are halved and the fraction dropped: 84.5 becomes 84, and 491 x 0.5 = 245.5 becomes
    // 245. The socks' 488 x 254 halves evenly to 244 x 127.
    EXPECT_EQ(fire.left().frameWidth(), 84);  // 169 x 0.5, cut
    EXPECT_EQ(fire.left().frameHeight(), 245);
    // Ten opening frames and five working ones; the 21 of the thunder machine are ten and eleven,
    // and the socks have the opening ten alone.
    EXPECT_EQ(fire.left().frames().size(), 15u);
    EXPECT_EQ(fire.left().frames().front().name, "MechanismFire1");
    EXPECT_TRUE(fire.left().hasSheet());
    EXPECT_TRUE(fire.centre().frames().empty());
    EXPECT_EQ(machine(EffectsManager::FX_THUNDER_INDEX).right().frames().size(), 21u);
    const AbstractEffect& socks = machine(EffectsManager::FX_SOCKS_INDEX);
    EXPECT_EQ(socks.centre().frameWidth(), 244);
    EXPECT_EQ(socks.centre().frameHeight(), 127);
    EXPECT_EQ(socks.centre().frames().size(), 10u);
    EXPECT_TRUE(socks.left().frames().empty());
    EXPECT_EQ(effects().machine(3), nullptr);
}

TEST_F(MachineTest, EveryFrameShownFromTheSheetIsWhatACopyIntoTheFrameCanvasHeld) {
    // The picture a container shows is the frame's rectangle of the shared sheet, cut to
    // the container's frame size: the pixels a copy into a canvas of that size held.
    for (const int index : {EffectsManager::FX_FIRE_INDEX, EffectsManager::FX_THUNDER_INDEX,
                            EffectsManager::FX_TOXIC_INDEX, EffectsManager::FX_SOCKS_INDEX}) {
        AbstractEffect& m = shown(index);
        for (AbstractContainer* c : {&m.left(), &m.centre(), &m.right()}) {
            if (c->frames().empty())
                continue;
            const auto& sheet = c->back()->data();
            ASSERT_TRUE(sheet);
            // An independent reference: it draws the same frames from the same sheet at the same
            // scale of 0.5, but by copying pixels into a canvas.
            AtlasSheet copier(sheet, c->frames(), 0.5);
            for (const AtlasFrame& frame : c->frames()) {
                c->doBlitting(frame.name);
                platform::BitmapData canvas(c->frameWidth(), c->frameHeight(), 0);
                ASSERT_TRUE(copier.drawInto(frame.name, canvas));
                // doBlitting() only moves this rectangle over the sheet, so its size must match
                // the canvas before the pixels are compared one by one from its top left corner.
                const platform::Rect shown = c->back()->shownRect();
                ASSERT_EQ(shown.w, canvas.width()) << frame.name;
                ASSERT_EQ(shown.h, canvas.height()) << frame.name;
                int differing = 0;
                for (int y = 0; y < canvas.height(); ++y)
                    for (int x = 0; x < canvas.width(); ++x)
                        differing += canvas.getPixel(x, y) !=
                                     sheet->getPixel(int(shown.x) + x, int(shown.y) + y);
                EXPECT_EQ(differing, 0) << frame.name;
            }
        }
        // Sends the machine out and waits until it is gone, so each machine is tested with no
        // other one on the stage.
        effects().show(EffectsManager::FX_NONE_INDEX);
        frames(45);
    }
}

TEST_F(MachineTest, DoBlittingDrawsANamedFrameAndIgnoresAnUnknownName) {
    AbstractContainer& left = machine(EffectsManager::FX_FIRE_INDEX).left();
    left.doBlitting("MechanismFire7");
    EXPECT_EQ(frameOn(left), 7);
    // A frame name of another machine is unknown to this container, which must go on showing frame
    // 7 rather than go blank or fail.
    left.doBlitting("MechanismGas3");
    EXPECT_EQ(frameOn(left), 7);
}

/// Stage size, then the expected left hidden, left shown, right hidden, right shown,
/// side y, centre x, centre hidden y and centre shown y.
using Positions = std::tuple<int, int, std::array<double, 8>>;
// Built on ToolsFixture and not on MachineTest, whose SetUp() would already start the stage at the
// default size.
class MachinePositionTest : public ToolsFixture, public ::testing::WithParamInterface<Positions> {};

TEST_P(MachinePositionTest, ContainersStandWhereTheStageSizeSays) {
    const auto& [w, h, p] = GetParam();
    start(w, h);
    const AbstractEffect& fire = *effects().machine(EffectsManager::FX_FIRE_INDEX);
    const AbstractEffect& socks = *effects().machine(EffectsManager::FX_SOCKS_INDEX);
    EXPECT_DOUBLE_EQ(fire.left().hiddenPosition(), p[0]);
    EXPECT_DOUBLE_EQ(fire.left().shownPosition(), p[1]);
    EXPECT_DOUBLE_EQ(fire.right().hiddenPosition(), p[2]);
    EXPECT_DOUBLE_EQ(fire.right().shownPosition(), p[3]);
    EXPECT_DOUBLE_EQ(fire.left().y(), p[4]);
    EXPECT_DOUBLE_EQ(fire.right().y(), p[4]);
    EXPECT_DOUBLE_EQ(socks.centre().x(), p[5]);
    EXPECT_DOUBLE_EQ(socks.centre().hiddenPosition(), p[6]);
    EXPECT_DOUBLE_EQ(socks.centre().shownPosition(), p[7]);
    // No tool has been shown yet, so both containers must stand at their hidden positions from the
    // start.
    EXPECT_DOUBLE_EQ(fire.left().x(), p[0]);
    EXPECT_DOUBLE_EQ(socks.centre().y(), p[6]);
    EXPECT_EQ(fire.right().scaleX(), -1) << "the right part is mirrored";
}

// The right side mirrors the left: -169 and -8 become 800 + 169 and 800 + 8. The side y of 350 is
// (1280 - 491) / 2 less the lift of 44, with the fraction cut, and the centre x is (800 - 488) / 2
// = 156. The hidden centre starts at the stage's bottom edge and rises by its own height plus
// 0.091 of the stage height, to 909.52 on the larger stage.
INSTANTIATE_TEST_SUITE_P(
    Stages, MachinePositionTest,
    ::testing::Values(
        // 800 x 1280: canvases 169 x 491 and 488 x 254; lift 44.
        Positions{800, 1280, {-169, -8, 969, 808, 350, 156, 1280, 1280 - 254 - 0.091 * 1280}},
        // 400 x 640: canvases 84 x 245 and 244 x 127; lift 22.
        Positions{400, 640, {-84, -4, 484, 404, 175, 78, 640, 640 - 127 - 0.091 * 640}}),
    [](const auto& info) {
        return std::to_string(std::get<0>(info.param)) + "x" +
               std::to_string(std::get<1>(info.param));
    });

}  // namespace
}  // namespace tantrum::tools
