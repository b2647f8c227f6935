// The blood layer: which splash each kill part shows, where the splashes sit, and that
// they never take a touch.

#include <gtest/gtest.h>

#include <vector>

#include "DungeonFixture.hpp"
#include "action/view/components/gameview/GameView.hpp"
#include "action/view/components/gameview/blood/BloodManager.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/HitTest.hpp"
#include "platform/display/Stage.hpp"
#include "support/CaseName.hpp"

namespace tantrum::dungeon {
namespace {

// Checks the dungeon's blood layer on a running game: part numbers go in through show(), and the
// visible flags of the six splashes come back as a list indexed by place. Each test first starts a
// run and enters the dungeon, because the layer is looked up through the current dungeon screen.
// Placement is worked out again here from design offsets and compared at two stage sizes, and a
// hit test at a splash's centre checks that presses pass through.
class BloodManagerTest : public DungeonFixture {
  protected:
    BloodManager& blood() const { return *dungeon().bloodManager(); }
    /// Which of the six places show their splash.
    std::vector<bool> shown() const {
        std::vector<bool> places;
        for (std::size_t i = 0; i < BloodManager::SPLASH_COUNT; ++i)
            places.push_back(blood().splash(i)->visible());
        return places;
    }
};

struct PartsCase {
    std::vector<int> parts;
    std::vector<bool> shown;
};

class BloodParts : public BloodManagerTest, public ::testing::WithParamInterface<PartsCase> {};

TEST_P(BloodParts, ShowTheRegionsOfTheirParts) {
    startToMenu();
    enterDungeon(1);
    blood().show(GetParam().parts);
    EXPECT_TRUE(blood().visible());
    EXPECT_EQ(shown(), GetParam().shown);
}

// Several parts can share a place: 3 and 2 together light only place 2, and the six parts of the
// fourth case light four places. Numbers outside 0 to 9 light nothing, yet the layer itself still
// becomes visible, as it does for an empty list.
INSTANTIATE_TEST_SUITE_P(
    Table, BloodParts,
    ::testing::Values(PartsCase{{}, {false, false, false, false, false, false}},
                      PartsCase{{3, 2}, {false, false, true, false, false, false}},
                      PartsCase{{0, 9}, {true, false, false, false, false, true}},
                      PartsCase{{1, 4, 5, 6, 7, 8}, {false, true, false, true, true, true}},
                      PartsCase{{-1, 10, 42}, {false, false, false, false, false, false}}),
    [](const auto& info) {
        std::string name = "Parts";
        for (const int part : info.param.parts)
            name.append("_").append(tantrum::testing::caseName(part));
        return name;
    });

TEST_F(BloodManagerTest, ASecondShowAddsAndAHideClearsEverything) {
    startToMenu();
    enterDungeon(1);
    EXPECT_FALSE(blood().visible());
    blood().show({0});
    blood().show({8});
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false, false, false, true}));
    blood().hide();
    EXPECT_FALSE(blood().visible());
    // Hiding must clear the splashes one by one as well as the layer, or the next show would bring
    // the old ones back.
    EXPECT_EQ(shown(), std::vector<bool>(6, false));
}

TEST_F(BloodManagerTest, SplashesSitAtTheirOffsetsFromTheStageMiddleOnAnySize) {
    struct Expected {
        std::size_t place;
        double x, y;  ///< design offsets of the centre, the lift included
        bool lifted;
    };
    const std::vector<Expected> table = {{0, -30, -320, true},  {1, 40, 0, false},
                                         {2, -270, -168, true}, {3, -180, 168, true},
                                         {4, 150, -188, true},  {5, 200, 118, true}};
    for (const auto& [w, h] : std::vector<std::pair<int, int>>{{800, 1280}, {600, 960}}) {
        startToMenu(w, h);
        enterDungeon(0);
        // No show comes before this, so the splashes must exist and be in place as soon as the
        // dungeon is entered.
        for (const Expected& e : table) {
            const platform::Bitmap& splash = *blood().splash(e.place);
            // Offsets scale with the stage and lose their fraction towards zero. At 600x960 the
            // lift of 44 becomes 33, and an x offset of -30 becomes -22.5 and then -22.
            const double lift = e.lifted ? static_cast<int>(44 / (1280.0 / h)) : 0;
            const double x = w / 2.0 - splash.width() / 2 + static_cast<int>(e.x / (800.0 / w));
            const double y =
                h / 2.0 - splash.height() / 2 - lift + static_cast<int>(e.y / (1280.0 / h));
            EXPECT_EQ(splash.x(), std::trunc(x)) << w << " place " << e.place;
            EXPECT_EQ(splash.y(), std::trunc(y)) << h << " place " << e.place;
        }
        EXPECT_EQ(blood().childIndex(blood().splash(0).get()), 0);
        EXPECT_EQ(blood().childIndex(blood().splash(5).get()), 5);
        // Ends this run before the next size starts; the framework calls TearDown once more after
        // the test, so it has to bear repeated calls.
        TearDown();
    }
}

TEST_F(BloodManagerTest, TouchesOnASplashReachWhatLiesBelow) {
    startToMenu();
    enterDungeon(0);
    blood().show({1});
    const platform::Point p = centreOf(*blood().splash(1));
    auto target = platform::hitTest(run().stage(), p);
    // The hit may be neither a splash nor the layer holding them, hence the two checks.
    EXPECT_FALSE(blood().contains(target.get()));
    EXPECT_NE(target.get(), &blood());
}

}  // namespace
}  // namespace tantrum::dungeon
