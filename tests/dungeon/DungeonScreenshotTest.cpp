// The dungeon drawn with the built artwork in the moments a player sees, written as
// pictures for review under the test output directory.

#include "DungeonFixture.hpp"
#include "action/view/components/gameview/GameView.hpp"
#include "action/view/components/gameview/actors/AbstractActor.hpp"
#include "action/view/components/gameview/dialogs/DialogManager.hpp"
#include "action/view/components/navigation/LowerBar.hpp"
#include "action/view/components/navigation/LowerBarLeverage.hpp"
#include "action/view/components/navigation/LowerBarMenu.hpp"
#include "action/view/components/navigation/LowerBarSelectorBtn.hpp"

namespace tantrum::dungeon {
namespace {

class DungeonScreenshotTest : public DungeonFixture {
  protected:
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
};

TEST_F(DungeonScreenshotTest, EachPrisonerHangs) {
    for (int prisoner = 0; prisoner < 5; ++prisoner) {
        startToMenu();
        enterDungeon(prisoner);
        frames(30);
        EXPECT_TRUE(std::filesystem::exists(shot("prisoner-" + std::to_string(prisoner))));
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
    EXPECT_TRUE(std::filesystem::exists(shot("menu-open")));
}

TEST_F(DungeonScreenshotTest, TheLeverTurned) {
    startToMenu();
    enterDungeon(3);
    const LowerBarLeverage& lever = *panel().leverage;
    const platform::Point top = lever.lever()->localToGlobal({0, -lever.pictureHeight() * 0.4});
    run().down(top.x, top.y);
    run().move(top.x + 3, top.y);
    run().up(top.x + 3, top.y);
    run().advance(1000);
    ASSERT_EQ(dungeon().actor()->outfitMode(), "UnDressed");
    EXPECT_TRUE(std::filesystem::exists(shot("lever-turned")));
}

TEST_F(DungeonScreenshotTest, TheFaintDialog) {
    startToMenu();
    enterDungeon(1);
    chooseOutcome(Outcome::Faint);
    holdFireUntilTheEnd();
    run().advance(2000);
    ASSERT_EQ(dungeon().dialogManager()->currentView(), DialogManager::VIEW_LOST);
    EXPECT_TRUE(std::filesystem::exists(shot("faint-dialog")));
}

TEST_F(DungeonScreenshotTest, TheDiedDialogOverTheBlood) {
    startToMenu();
    enterDungeon(4);
    chooseOutcome(Outcome::Death);
    holdFireUntilTheEnd();
    run().advance(3000);
    EXPECT_TRUE(std::filesystem::exists(shot("died-blood")));
    run().advance(5500);
    ASSERT_EQ(dungeon().dialogManager()->currentView(), DialogManager::VIEW_DIED);
    EXPECT_TRUE(std::filesystem::exists(shot("died-dialog")));
}

}  // namespace
}  // namespace tantrum::dungeon
