// The dungeon drawn with the built artwork in the moments a player sees, written as
// pictures for review under the test output directory.

#include "DungeonFixture.hpp"
#include "action/view/components/gameview/GameView.hpp"
#include "action/view/components/navigation/LowerBar.hpp"

namespace tantrum::dungeon {
namespace {

class DungeonScreenshotTest : public DungeonFixture {};

TEST_F(DungeonScreenshotTest, EachPrisonerHangs) {
    for (int prisoner = 0; prisoner < 5; ++prisoner) {
        startToMenu();
        enterDungeon(prisoner);
        frames(30);
        EXPECT_TRUE(std::filesystem::exists(shot("prisoner-" + std::to_string(prisoner))));
        TearDown();
    }
}

}  // namespace
}  // namespace tantrum::dungeon
