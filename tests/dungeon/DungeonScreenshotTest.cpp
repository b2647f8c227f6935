// The dungeon drawn with the built artwork in the moments a player sees, written as
// pictures for review under the test output directory, and checked for what they must
// show: each layer where it belongs (found by drawing the picture again without it) and
// the colour of the dungeon's wall.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DungeonFixture.hpp"
#include "action/view/components/gameview/GameView.hpp"
#include "action/view/components/gameview/actors/AbstractActor.hpp"
#include "action/view/components/gameview/actors/ActorBlueprint.hpp"
#include "action/view/components/gameview/blood/BloodManager.hpp"
#include "action/view/components/gameview/dialogs/DialogManager.hpp"
#include "action/view/components/navigation/LowerBar.hpp"
#include "action/view/components/navigation/LowerBarLeverage.hpp"
#include "action/view/components/navigation/LowerBarMenu.hpp"
#include "action/view/components/navigation/LowerBarSelectorBtn.hpp"
#include "support/Picture.hpp"

namespace tantrum::dungeon {
namespace {

using testing::boundsNear;
using testing::colourNear;
using testing::footprint;
using testing::Picture;

/// How far (px) a layer's edges may stray from where the picture showed it when the test
/// was written: room for a pixel of resampling, none for a layer moved or lost.
constexpr double PLACE_TOLERANCE = 4;

class DungeonScreenshotTest : public DungeonFixture {
  protected:
    static std::filesystem::path file(const std::string& name) {
        return std::filesystem::path(TANTRUM_TEST_OUTPUT_DIR) / "dungeon" / (name + ".png");
    }
    /// Presses the torso with the left tool chosen until the prisoner faints or dies.
    void holdFireUntilTheEnd() {
        const platform::Point s = centreOf(*panel().selectorLeft);
        run().tap(s.x, s.y);
        const platform::Point p = torso();
        run().down(p.x, p.y);
        while (!dungeon().blockMouseDown())
            frames(1);
        run().up(p.x, p.y);
    }
    /// The sprites of the prisoner's surviving parts.
    std::vector<platform::DisplayObject*> prisonerSprites() const {
        std::vector<platform::DisplayObject*> sprites;
        for (std::size_t i = 0; i < ACTOR_PART_COUNT; ++i)
            if (const auto& sprite = prisonerOnShow().spriteOf(static_cast<ActorPart>(i)))
                sprites.push_back(sprite.get());
        return sprites;
    }
};

struct HangCase {
    const char* name;
    platform::Rect prisoner;
};

TEST_F(DungeonScreenshotTest, EachPrisonerHangsOnTheWallAboveThePanel) {
    const std::vector<HangCase> cases = {
        {"boss", {176, 286, 432, 575}},       {"teacher", {176, 271, 432, 590}},
        {"girlfriend", {176, 292, 432, 575}}, {"boyfriend", {176, 286, 432, 576}},
        {"mother", {176, 283, 432, 583}},
    };
    for (std::size_t prisoner = 0; prisoner < cases.size(); ++prisoner) {
        SCOPED_TRACE(cases[prisoner].name);
        startToMenu();
        enterDungeon(static_cast<double>(prisoner));
        frames(30);
        const std::string name = std::string("prisoner-") + cases[prisoner].name;
        const Picture picture = Picture::shoot(run(), file(name));
        // The wall beside the prisoner, under the top bar: grey-brown stones.
        EXPECT_TRUE(colourNear(picture.meanColour({20, 300, 60, 200}), 0xFF433335u, 12));
        EXPECT_TRUE(boundsNear(footprint(run(), prisonerSprites(), file(name + "-prisoner")),
                               cases[prisoner].prisoner, PLACE_TOLERANCE));
        // The panel across the foot of the stage.
        EXPECT_TRUE(boundsNear(footprint(run(), panel(), file(name + "-panel")),
                               {0, 1038, 800, 242}, PLACE_TOLERANCE));
        TearDown();
    }
}

TEST_F(DungeonScreenshotTest, AMenuOpenOnThePanel) {
    startToMenu();
    enterDungeon(2);
    const platform::Point p = centreOf(*panel().selectorRight);
    run().down(p.x, p.y);
    run().advance(LowerBarSelectorBtn::HOLD_MS + 700);
    ASSERT_EQ(panel().menuRight->mode(), 1);
    // Its two items stacked over the right selector.
    EXPECT_TRUE(boundsNear(footprint(run(), *panel().menuRight, file("menu-open")),
                           {537, 850, 216, 420}, PLACE_TOLERANCE));
}

TEST_F(DungeonScreenshotTest, TheLeverTurned) {
    startToMenu();
    enterDungeon(3);
    const LowerBarLeverage& lever = *panel().leverage;
    const platform::Rect upright = footprint(run(), *lever.lever(), file("lever-upright"));
    const platform::Point top = lever.lever()->localToGlobal({0, -lever.pictureHeight() * 0.4});
    run().down(top.x, top.y);
    run().move(top.x + 3, top.y);
    run().up(top.x + 3, top.y);
    run().advance(1000);
    ASSERT_EQ(prisonerOnShow().outfitMode(), "UnDressed");
    // Leaning left of the middle, then as far to the right.
    EXPECT_TRUE(boundsNear(upright, {319, 1038, 104, 110}, PLACE_TOLERANCE));
    EXPECT_TRUE(boundsNear(footprint(run(), *lever.lever(), file("lever-turned")),
                           {377, 1038, 105, 110}, PLACE_TOLERANCE));
}

TEST_F(DungeonScreenshotTest, TheFaintDialog) {
    startToMenu();
    enterDungeon(1);
    chooseOutcome(Outcome::Faint);
    holdFireUntilTheEnd();
    run().advance(2000);
    ASSERT_EQ(dungeon().dialogManager()->currentView(), DialogManager::VIEW_LOST);
    EXPECT_TRUE(
        boundsNear(footprint(run(), *dungeon().dialogManager()->picture(), file("faint-dialog")),
                   {120, 489, 559, 302}, PLACE_TOLERANCE));
}

TEST_F(DungeonScreenshotTest, TheDiedDialogOverTheBlood) {
    startToMenu();
    enterDungeon(4);
    chooseOutcome(Outcome::Death);
    holdFireUntilTheEnd();
    run().advance(3000);
    // The head's splash always shows, its top at 172 above the neck; which other parts go
    // is drawn at random, so the rest of the layer is only held to the wall.
    const platform::Rect blood = footprint(run(), *dungeon().bloodManager(), file("died-blood"));
    EXPECT_NEAR(blood.y, 172, PLACE_TOLERANCE);
    EXPECT_LE(blood.x, 300);
    EXPECT_GE(blood.right(), 440) << "the head's splash spans the neck";
    EXPECT_GE(blood.x, 0);
    EXPECT_LE(blood.right(), 800);
    EXPECT_LE(blood.bottom(), 1080) << "above the panel";
    run().advance(5500);
    ASSERT_EQ(dungeon().dialogManager()->currentView(), DialogManager::VIEW_DIED);
    EXPECT_TRUE(
        boundsNear(footprint(run(), *dungeon().dialogManager()->picture(), file("died-dialog")),
                   {119, 475, 560, 330}, PLACE_TOLERANCE));
}

}  // namespace
}  // namespace tantrum::dungeon
