// The control panel in the running dungeon: selector taps and holds, the menus and their
// block, and the clothes lever, driven by pointer presses at the parts' real places.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "DungeonFixture.hpp"
#include "action/events/GameEvent.hpp"
#include "action/view/components/gameview/GameView.hpp"
#include "action/view/components/gameview/actors/AbstractActor.hpp"
#include "action/view/components/navigation/LowerBar.hpp"
#include "action/view/components/navigation/LowerBarLeverage.hpp"
#include "action/view/components/navigation/LowerBarMenu.hpp"
#include "action/view/components/navigation/LowerBarMenuBtn.hpp"
#include "action/view/components/navigation/LowerBarSelectorBtn.hpp"

namespace tantrum::dungeon {
namespace {

using Sounds = std::vector<std::string>;

// Each test starts with the dungeon open and an empty sound list, then works the panel through
// stage coordinates read from the live parts. A part that slides or turns must therefore be
// measured again after it has moved.
class PanelTest : public DungeonFixture {
  protected:
    // The sounds are cleared last because getting into the dungeon may play some of its own, and
    // the tests compare the whole list.
    void SetUp() override {
        startToMenu();
        enterDungeon(0);
        clearSounds();
    }

    LowerBarSelectorBtn& left() const { return *panel().selectorLeft; }
    LowerBarSelectorBtn& right() const { return *panel().selectorRight; }
    /// Presses a selector for `ms` and releases it where it was pressed.
    void press(const LowerBarSelectorBtn& selector, double ms) {
        // The point is taken once, before the press, so the release lands on the same spot even if
        // the selector changes while it is held.
        const platform::Point p = centreOf(selector);
        run().down(p.x, p.y);
        run().advance(ms);
        run().up(p.x, p.y);
    }
    // With 0 ms no virtual time passes between down and up, so the hold can't be reached.
    void tap(const LowerBarSelectorBtn& selector) { press(selector, 0); }
    /// Holds a selector until its menu opens, releases it and lets the menu finish opening.
    void openMenu(const LowerBarSelectorBtn& selector) {
        // The 10 ms past the threshold make sure the hold has fired before the release, which
        // would otherwise count as a tap.
        press(selector, LowerBarSelectorBtn::HOLD_MS + 10);
        run().advance(700);
    }
    // Items count from 0. The tap goes where the item stands at this moment, so the menu must have
    // finished opening, as it has after openMenu.
    void pick(const LowerBarMenu& menu, std::size_t item) {
        const platform::Point p = centreOf(*menu.item(item));
        run().tap(p.x, p.y);
    }
    // Both faces are checked, since a pressed face shown over a still visible normal one would be
    // a mixed state.
    bool showsPressedFace(const LowerBarSelectorBtn& selector) const {
        return selector.overFace()->visible() && !selector.outFace()->visible();
    }
    /// A point on the lever's knob end, which stands above the panel's top edge.
    platform::Point leverTop() const {
        const LowerBarLeverage& lever = *panel().leverage;
        // The point is given in the lever's own coordinates, so it turns with the lever. For a
        // picture 100 high it lies 40 from the pivot; at a tilt of 30 degrees that is 20 sideways
        // and about 34.6 up.
        return lever.lever()->localToGlobal({0, -lever.pictureHeight() * 0.4});
    }
};

// One row of the table below: how long the press lasts and which of the two outcomes it must have.
struct PressCase {
    double ms;
    const char* event;  ///< "tap" or "hold"
};

class SelectorPress : public PanelTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(SelectorPress, ATapUnderTwoHundredMsAHoldFromTwoHundred) {
    const PressCase c = GetParam();
    press(left(), c.ms);
    // The text is wrapped in a std::string because comparing two char pointers would compare
    // addresses. Both outcomes leave the selector selected; they differ in the sound, the menu's
    // mode and whether a tool is in use.
    if (std::string(c.event) == "tap") {
        EXPECT_EQ(sounds(), Sounds{"BtnMetalicSound"});
        EXPECT_TRUE(left().selected());
        EXPECT_EQ(panel().menuLeft->mode(), 0);
        EXPECT_EQ(dungeon().currentFx(), std::optional<std::string>("FxFire"));
    } else {
        // The release after the hold does nothing more.
        EXPECT_EQ(sounds(), Sounds{"BtnSelectorSound"});
        EXPECT_TRUE(left().selected());
        EXPECT_EQ(panel().menuLeft->mode(), 1);
        EXPECT_EQ(dungeon().currentFx(), std::nullopt);
    }
}

// 199 and 200 sit on either side of the threshold, while 0 and 600 cover the far ends.
INSTANTIATE_TEST_SUITE_P(Table, SelectorPress,
                         ::testing::Values(PressCase{0, "tap"}, PressCase{199, "tap"},
                                           PressCase{200, "hold"}, PressCase{600, "hold"}),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names. The cast to int keeps out the decimal point that to_string
                             // gives a double, so 199 becomes "tapAfter199Ms".
                             return std::string(info.param.event) + "After" +
                                    std::to_string(static_cast<int>(info.param.ms)) + "Ms";
                         });

TEST_F(PanelTest, APressThatLeavesTheSelectorIsNeitherTapNorHold) {
    const platform::Point p = centreOf(left());
    run().down(p.x, p.y);
    // The pointer leaves before any time passes, and the 400 ms that follow are twice the hold
    // threshold. A hold timer that kept running after the pointer left would show up here.
    run().move(400, 500);
    run().advance(400);
    run().up(400, 500);
    EXPECT_TRUE(sounds().empty());
    EXPECT_FALSE(left().selected());
    EXPECT_EQ(panel().menuLeft->mode(), 0);
}

TEST_F(PanelTest, TapsSwitchOneSelectorAtATime) {
    tap(left());
    EXPECT_TRUE(left().selected());
    tap(right());
    EXPECT_FALSE(left().selected());
    EXPECT_TRUE(right().selected());
    EXPECT_EQ(dungeon().currentFx(), std::optional<std::string>("FxToxic"));
    // A second tap on the selected selector switches it off and leaves no tool in use, yet it
    // plays the same sound as switching on, hence three equal entries.
    tap(right());
    EXPECT_FALSE(right().selected());
    EXPECT_EQ(dungeon().currentFx(), std::nullopt);
    // The extra parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_EQ(sounds(), (Sounds{"BtnMetalicSound", "BtnMetalicSound", "BtnMetalicSound"}));
}

TEST_F(PanelTest, ASelectedSelectorShowsItsPressedFacePressedOrNot) {
    EXPECT_FALSE(showsPressedFace(left()));
    tap(left());
    EXPECT_TRUE(showsPressedFace(left()));
    const platform::Point p = centreOf(left());
    run().down(p.x, p.y);
    EXPECT_TRUE(showsPressedFace(left()));
    // This release completes a tap on a selected selector, so it deselects it and the normal face
    // returns. The next press shows the pressed face again, this time from the press alone.
    run().up(p.x, p.y);
    EXPECT_FALSE(left().selected());
    EXPECT_FALSE(showsPressedFace(left()));
    run().down(p.x, p.y);
    EXPECT_TRUE(showsPressedFace(left()));
}

TEST_F(PanelTest, HoldingOneSelectorWhileTheOtherIsOnKeepsTheToolUntilAPickOrTap) {
    tap(right());
    // The hold moves the selection to the left selector at once, but opening a menu chooses
    // nothing, so the right selector's tool stays in use.
    openMenu(left());
    EXPECT_TRUE(left().selected());
    EXPECT_FALSE(right().selected());
    EXPECT_EQ(panel().menuRight->mode(), 0);
    EXPECT_EQ(dungeon().currentFx(), std::optional<std::string>("FxToxic"));
    // Tapping a selector while a menu is open closes it.
    tap(right());
    // Checked straight after the tap: the tap went into closing the menu and did not switch the
    // tool off. The mode is read only after 700 ms, when the closing has run out.
    EXPECT_EQ(dungeon().currentFx(), std::optional<std::string>("FxToxic"));
    run().advance(700);
    EXPECT_EQ(panel().menuLeft->mode(), 0);
}

TEST_F(PanelTest, HoldingOneSelectorClosesTheOtherSelectorsMenu) {
    openMenu(left());
    // Without this check the test could pass with a left menu that had never opened.
    ASSERT_EQ(panel().menuLeft->mode(), 1);
    openMenu(right());
    EXPECT_EQ(panel().menuRight->mode(), 1);
    EXPECT_EQ(panel().menuLeft->mode(), 0);
    // The mode alone could be reset while the items stayed on the screen, so their visibility is
    // checked too.
    EXPECT_FALSE(panel().menuLeft->item(0)->visible());
    EXPECT_FALSE(panel().menuLeft->item(1)->visible());
    EXPECT_TRUE(right().selected());
    EXPECT_FALSE(left().selected());
}

TEST_F(PanelTest, APickBlocksThePanelUntilTheFirstFrameSixHundredTwentyMsLater) {
    openMenu(left());
    // The pick on a frame: the closing's last frame is then the one 633.3 ms later (the
    // 19th), where a closing of 640 ms would need the 20th.
    frames(1);
    // Both waits are measured from this moment. Since advance takes a length and not a time, the
    // current time is taken off each target: the first wait ends at 619 ms and the second adds the
    // 15 ms up to 634, just past the frame at 633.3.
    const double picked = run().clock().now();
    pick(*panel().menuLeft, 1);
    ASSERT_TRUE(panel().blockMenu());
    run().advance(picked + 619 - run().clock().now());
    EXPECT_TRUE(panel().blockMenu()) << "still blocked at 619 ms";
    run().advance(picked + 634 - run().clock().now());
    EXPECT_FALSE(panel().blockMenu()) << "free from the frame at 633 ms";
}

TEST_F(PanelTest, APickCarriesTheItemAndBlocksThePanelForAboutSixHundredTwentyMs) {
    openMenu(left());
    // Opening the menu has already played the hold sound, which would otherwise stand before the
    // pick's own.
    clearSounds();
    pick(*panel().menuLeft, 1);
    EXPECT_EQ(left().state(), std::optional<std::string>("item1"));
    EXPECT_TRUE(left().selected());
    EXPECT_EQ(dungeon().currentFx(), std::optional<std::string>("FxThunder"));
    EXPECT_TRUE(panel().blockMenu());
    EXPECT_EQ(sounds(), Sounds{"BtnMetalicSound"});

    // At 600 ms a tap is still dropped, without a sound.
    run().advance(600);
    tap(right());
    EXPECT_EQ(sounds(), Sounds{"BtnMetalicSound"});
    EXPECT_FALSE(right().selected());

    // Together with the 600 ms above this makes 700 ms since the pick, past the end of the block,
    // so the same tap that was dropped now works.
    run().advance(100);
    EXPECT_FALSE(panel().blockMenu());
    EXPECT_EQ(panel().menuLeft->mode(), 0);
    tap(right());
    EXPECT_TRUE(right().selected());
    EXPECT_EQ(dungeon().currentFx(), std::optional<std::string>("FxToxic"));
}

TEST_F(PanelTest, TheMenuItemsStackUpwardsAndTheRightMenuPicksTheRightTools) {
    openMenu(right());
    const LowerBarMenu& menu = *panel().menuRight;
    // Stage y grows downwards, so the smaller y of item 1 means that it stands higher.
    EXPECT_LT(centreOf(*menu.item(1)).y, centreOf(*menu.item(0)).y);
    EXPECT_GT(menu.childIndex(menu.item(0).get()), menu.childIndex(menu.item(1).get()));
    pick(menu, 1);
    EXPECT_EQ(dungeon().currentFx(), std::optional<std::string>("FxSocks"));
}

TEST_F(PanelTest, AFingerHeldUntilTheMenuOpensPicksTheItemItIsLiftedOver) {
    const platform::Point p = centreOf(left());
    run().down(p.x, p.y);
    // The button stays down through the hold and the whole opening. The item's place is read only
    // afterwards, when it has stopped moving, and the release alone makes the pick without a press
    // on the item.
    run().advance(LowerBarSelectorBtn::HOLD_MS + 700);
    const platform::Point item = centreOf(*panel().menuLeft->item(1));
    run().move(item.x, item.y);
    run().up(item.x, item.y);
    EXPECT_EQ(dungeon().currentFx(), std::optional<std::string>("FxThunder"));
}

TEST_F(PanelTest, TheLeverTurnsOncePerPressFromItsPartAboveThePanel) {
    const platform::Point top = leverTop();
    // The press has to start above the panel's edge, because the lever can't be grabbed below it.
    ASSERT_LT(top.y, panel().y());
    std::vector<std::string> updates;
    auto heard = dungeon().addListener(GameEvent::LEVER_UPDATED, [&](platform::Event& e) {
        updates.push_back(platform::asText(e.value()));
    });

    // Towards the state it is in: nothing.
    run().down(top.x, top.y);
    run().move(top.x - 5, top.y);
    EXPECT_TRUE(updates.empty());
    // One pixel towards the other side switches it, at once, with its sound.
    run().move(top.x + 1, top.y);
    // The list is compared right after the move, with no time run in between, so the event, sound,
    // clothes and outfit must change with the pointer move and not at the end of the turn.
    EXPECT_EQ(updates, std::vector<std::string>{"item1"});
    EXPECT_EQ(sounds(), Sounds{"BtnLeverSound"});
    EXPECT_EQ(dungeon().currentClothes(), 1);
    ASSERT_NE(dungeon().actor(), nullptr);
    EXPECT_EQ(dungeon().actor()->outfitMode(), "UnDressed");
    // The same press cannot switch it back.
    run().move(top.x - 20, top.y);
    run().up(top.x - 20, top.y);
    EXPECT_EQ(updates.size(), 1u);

    // A new press during the turn is ignored; after it, it turns back.
    run().down(top.x, top.y);
    run().move(top.x - 10, top.y);
    EXPECT_EQ(updates.size(), 1u);
    run().up(top.x - 10, top.y);
    // 900 ms outlast the turn, so the angle is exactly the end value of 30. The knob now leans to
    // the other side, and its point must be measured again before the next press.
    run().advance(900);
    EXPECT_DOUBLE_EQ(panel().leverage->lever()->rotation(), 30);
    const platform::Point turned = leverTop();
    run().down(turned.x, turned.y);
    run().move(turned.x - 1, turned.y);
    EXPECT_EQ(updates, (std::vector<std::string>{"item1", "item0"}));
    EXPECT_EQ(dungeon().currentClothes(), 0);
}

TEST_F(PanelTest, AStraightVerticalDragLeavesTheLeverAlone) {
    const platform::Point top = leverTop();
    int updates = 0;
    auto heard =
        dungeon().addListener(GameEvent::LEVER_UPDATED, [&](platform::Event&) { ++updates; });
    run().down(top.x, top.y);
    // The x stays that of the press while y ranges from 40 above it to 30 below, so the moves give
    // no sideways direction to switch by.
    for (const double dy : {-20.0, -40.0, 10.0, 30.0})
        run().move(top.x, top.y + dy);
    run().up(top.x, top.y + 30);
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(panel().leverage->state(), "item0");
    EXPECT_TRUE(sounds().empty());
}

TEST_F(PanelTest, TheLeverIgnoresPressesWhileTheScreenSlidesIn) {
    switchTo("ViewMenu");
    run().advance(SLIDE_MS);
    clearSounds();
    switchTo("ViewGame");
    run().advance(500);
    // The point is measured in mid-slide, so the press meets the lever where it is at that
    // instant. A move of 3 pixels would be enough to switch it on a resting screen.
    const platform::Point top = leverTop();
    run().down(top.x, top.y);
    run().move(top.x + 3, top.y);
    run().up(top.x + 3, top.y);
    // The slide runs to its end before the checks, so a switch that was merely delayed would be
    // seen as well.
    run().advance(SLIDE_MS);
    // The lever and the prisoner still agree, and no lever sound was played.
    EXPECT_EQ(panel().leverage->state(), "item0");
    EXPECT_EQ(dungeon().currentClothes(), 0);
    // Only lever sounds are counted, because changing screens may play others.
    EXPECT_EQ(std::count(sounds().begin(), sounds().end(), "BtnLeverSound"), 0);
}

TEST_F(PanelTest, TheLeverBelowThePanelsTopEdgeCannotBeGrabbed) {
    const LowerBarLeverage& lever = *panel().leverage;
    // The local origin is the point the lever turns about, so it keeps its place at either tilt.
    // The drag of 30 pixels to the right would switch a grabbed lever out of "item0".
    const platform::Point pivot = lever.lever()->localToGlobal({0, 0});
    ASSERT_GT(pivot.y, panel().y());
    run().down(pivot.x, pivot.y);
    run().move(pivot.x + 30, pivot.y);
    run().up(pivot.x + 30, pivot.y);
    EXPECT_EQ(lever.state(), "item0");
    EXPECT_TRUE(sounds().empty());
}

TEST_F(PanelTest, LeverLevelJumpsWithoutEventOrSound) {
    int updates = 0;
    auto heard =
        dungeon().addListener(GameEvent::LEVER_UPDATED, [&](platform::Event&) { ++updates; });
    // No time is advanced after this call, so the state and the angle must both be final at once,
    // unlike setState, which starts a turn.
    panel().leverage->leverLevel("item1");
    EXPECT_EQ(panel().leverage->state(), "item1");
    EXPECT_DOUBLE_EQ(panel().leverage->lever()->rotation(), 30);
    EXPECT_EQ(updates, 0);
    EXPECT_TRUE(sounds().empty());
}

TEST_F(PanelTest, AJumpDuringATurnStaysWhereItJumped) {
    panel().leverage->setState("item1");
    // After 200 ms the turn towards 30 is still under way. The long wait after the jump would let
    // a turn that was not stopped pull the lever away from -30.
    run().advance(200);
    panel().leverage->leverLevel("item0");
    run().advance(1000);
    EXPECT_DOUBLE_EQ(panel().leverage->lever()->rotation(), -30);
    EXPECT_FALSE(panel().leverage->turning());
}

TEST_F(PanelTest, AnInactivePanelDropsTapsWithoutSound) {
    panel().setActive(false);
    tap(left());
    // 300 ms is long enough for a hold, so both kinds of press are tried on the inactive panel.
    press(right(), 300);
    EXPECT_TRUE(sounds().empty());
    EXPECT_FALSE(left().selected());
    EXPECT_FALSE(right().selected());
}

}  // namespace
}  // namespace tantrum::dungeon
