// The prisoner carousel: browsing with arrows and swipes, the slide change, the show with
// and without a stored prisoner, and what the buttons do in each state.

#include <gtest/gtest.h>

#include "SelectionFixture.hpp"
#include "action/model/vo/SqlVO.hpp"
#include "action/view/components/characterview/CharacterContent.hpp"
#include "action/view/components/characterview/CharacterContentQuestionBox.hpp"
#include "action/view/components/characterview/CharacterView.hpp"
#include "action/view/components/characterview/btnsbox/CharacterContentBtnsBox.hpp"
#include "action/view/components/characterview/btnsbox/CharacterContentSelectBtn.hpp"
#include "action/view/components/characterview/btnsbox/CharacterContentStartGameBtn.hpp"
#include "action/view/components/characterview/btnsbox/CharacterContentUnselectBtn.hpp"
#include "action/view/components/characterview/tablebox/AbstractTable.hpp"
#include "action/view/components/characterview/tablebox/CharacterContentNaviLeftBtn.hpp"
#include "action/view/components/characterview/tablebox/CharacterContentNaviRightBtn.hpp"
#include "action/view/components/characterview/tablebox/CharacterContentTableBox.hpp"
#include "action/view/components/gameview/GameView.hpp"
#include "action/view/components/navigation/TopBar.hpp"
#include "action/view/components/navigation/TopBarHomeBtn.hpp"
#include "platform/display/Stage.hpp"

namespace tantrum::testing {
namespace {

using Texts = std::vector<std::string>;
using Numbers = std::vector<double>;

// Plays the selection screen through taps, swipes and published notes, then checks the table
// index, the slides, the buttons and the stored record. Browsing is state 0 and a selected
// prisoner is state 1; the choice goes out as "SettingsBtnClick" with the table's index, or -1 for
// none. A slide change blocks the carousel for CHANGE_MS, so a test advances that long before its
// next step unless the block itself is under test. clearHeard() comes right before the action of
// interest, so that the notes counted are its own.
class CharacterCarouselTest : public SelectionFixture {
  protected:
    void tapRight() { tapOn(*tableBox().rightArrow()); }
    void tapLeft() { tapOn(*tableBox().leftArrow()); }
    void tapSelect() { tapOn(*content().btnsBox()->selectBtn()); }
    /// The tables on the display tree, by identifier.
    std::vector<int> tablesOnStage() {
        // Judged by stage() and not by parent(), since a table can keep its slide as parent while
        // the whole screen is off the tree. The result is in ascending order whatever the
        // direction of browsing.
        std::vector<int> on;
        for (int i = 0; i < CharacterContentTableBox::TABLE_COUNT; ++i)
            if (table(i).stage())
                on.push_back(i);
        return on;
    }
};

TEST_F(CharacterCarouselTest, FirstVisitShowsTheBossBrowsingAndPublishesNoPrisoner) {
    auto& game = startToMenu();
    const std::size_t mark = logSize();
    switchTo("ViewCharacter");

    const Texts lines = logFrom(mark);
    const auto show = std::find(lines.begin(), lines.end(), "Sent CharacterViewShow");
    // Stops before the iterator is read if the line is absent. The two notes checked next must
    // follow it directly, in this order.
    ASSERT_NE(show, lines.end());
    EXPECT_EQ(*(show + 1), "Sent CharacterViewSetPrisoner");
    EXPECT_EQ(*(show + 2), "Sent SetTime");
    EXPECT_EQ(record().prisoner, -1);
    // The time is taken at the show, and switchTo() then lets the slide-in run, so the clock is
    // SLIDE_MS ahead of the stored value.
    EXPECT_EQ(record().time, static_cast<double>(game.clock().wallClockMs() - SLIDE_MS));

    EXPECT_EQ(tableBox().dataId(), 0);
    EXPECT_EQ(tableBox().state(), 0);
    EXPECT_EQ(tablesOnStage(), std::vector<int>{0});
    EXPECT_TRUE(content().btnsBox()->selectBtn()->visible());
    EXPECT_FALSE(content().btnsBox()->unselectBtn()->visible());
    EXPECT_FALSE(content().btnsBox()->startGameBtn()->visible());
    EXPECT_TRUE(content().questionBox()->browsingQuestion()->visible());
    EXPECT_FALSE(content().questionBox()->selectedQuestion()->visible());
    // The joint for dragging the doll is active only once a prisoner is selected.
    EXPECT_FALSE(table(0).mouseJointActive());
}

TEST_F(CharacterCarouselTest, LayoutFollowsTheStage) {
    struct Case {
        int w, h;
    };
    // The height ratios are 1, 0.75 and about 0.667. The last one gives fractions, which brings
    // out the truncation: 0.125 * 854 = 106.75 becomes 106.
    for (const Case c : {Case{800, 1280}, Case{600, 960}, Case{480, 854}}) {
        startToSelection(c.w, c.h);
        const double ratio = c.h / 1280.0;
        auto& box = tableBox();
        EXPECT_EQ(box.y(), std::trunc(0.125 * c.h)) << c.h;
        EXPECT_EQ(box.area()->mask()->w, c.w);
        EXPECT_EQ(box.area()->mask()->h, 0.75 * c.h);
        EXPECT_EQ(box.leftArrow()->x(), std::trunc(0.04 * c.w));
        EXPECT_EQ(box.rightArrow()->x(), std::trunc(0.96 * c.w - box.rightArrow()->width()));
        // 0.375 of the stage height is the middle of the mask, which is 0.75 high: 480 px on a
        // 1280 px stage. The pixel of tolerance allows for rounding.
        EXPECT_NEAR(box.leftArrow()->y() + box.leftArrow()->height() / 2, 0.375 * c.h, 1);
        ASSERT_EQ(box.slides().size(), 1u);
        EXPECT_EQ(box.slides()[0]->x(), c.w / 2.0);
        EXPECT_EQ(box.slides()[0]->y(), 0.375 * c.h);
        EXPECT_EQ(table(0).scaleX(), 0.9);

        EXPECT_EQ(content().questionBox()->y(), std::trunc(170 * ratio));
        EXPECT_EQ(content().questionLine()->y(), std::trunc(260 * ratio));
        auto& buttons = *content().btnsBox();
        // Truncated twice, in this order. At a height of 854, 240 * ratio is 160.125 and becomes
        // 160, so the box sits at 694.
        EXPECT_EQ(buttons.y(), std::trunc(c.h - std::trunc(240 * ratio)));
        EXPECT_EQ(buttons.selectBtn()->x(), std::trunc((c.w - buttons.selectBtn()->width()) / 2));
        // The two buttons keep 5 px each from the centre line: on an 800 px stage one ends at 395
        // and the other starts at 405.
        EXPECT_EQ(buttons.unselectBtn()->x() + buttons.unselectBtn()->width(), c.w / 2.0 - 5);
        EXPECT_EQ(buttons.startGameBtn()->x(), c.w / 2.0 + 5);
        // Ends this run before the next size starts. GoogleTest calls TearDown() once more after
        // the body, so it has to bear being called again with no run going.
        TearDown();
    }
}

TEST_F(CharacterCarouselTest, ArrowsWrapAroundBothWays) {
    startToSelection();
    // One step back from table 0 wraps to 4, the last of the five.
    tapLeft();
    run().advance(CHANGE_MS);
    EXPECT_EQ(tableBox().dataId(), 4);
    // The direction names the way the slides move, not the arrow: the left arrow sends them to the
    // right.
    EXPECT_EQ(tableBox().direction(), "transitionRight");
    tapRight();
    run().advance(CHANGE_MS);
    EXPECT_EQ(tableBox().dataId(), 0);
    EXPECT_EQ(tableBox().direction(), "transitionLeft");

    // A full round from table 0 back to it. Each step waits for its change to end, as a tap during
    // it would be ignored, and leaves just the new table on stage.
    for (int expected : {1, 2, 3, 4, 0}) {
        tapRight();
        run().advance(CHANGE_MS);
        EXPECT_EQ(tableBox().dataId(), expected);
        EXPECT_EQ(tablesOnStage(), std::vector<int>{expected});
    }
}

TEST_F(CharacterCarouselTest, SecondArrowWithinTheChangeIsIgnoredWithoutASound) {
    startToSelection();
    clearHeard();
    tapRight();
    run().advance(300);
    tapRight();
    tapLeft();
    // Both sounds belong to the first tap: the button's own and that of the change. The refused
    // taps add neither.
    EXPECT_EQ(heardTexts("PlaySound"), (Texts{"BtnWoodenSound", "TableChangeSound"}));
    // The index moves at the tap, not at the end of the change.
    EXPECT_EQ(tableBox().dataId(), 1);

    // Brings the total to exactly CHANGE_MS, when the block must be gone and the next tap counts
    // again.
    run().advance(CHANGE_MS - 300);
    EXPECT_FALSE(tableBox().block());
    tapRight();
    EXPECT_EQ(tableBox().dataId(), 2);
}

TEST_F(CharacterCarouselTest, SlideChangeMovesBothSlidesThenDropsTheOldOne) {
    startToSelection();
    const double w = 800;
    tapRight();
    auto& box = tableBox();
    ASSERT_EQ(box.slides().size(), 2u);
    EXPECT_TRUE(box.block());
    // Copies of the pointers, since slides() loses its first entry at the end of the change and
    // the dropped slide is still examined below.
    const auto old = box.slides()[0];
    const auto incoming = box.slides()[1];
    // With equal widths the last two terms cancel and the slide starts at 1200, one stage width
    // right of the middle at 400. A wider incoming slide starts further left by half the
    // difference.
    EXPECT_EQ(incoming->x(), 1.5 * w - incoming->width() / 2 + old->width() / 2);
    EXPECT_EQ(tablesOnStage(), (std::vector<int>{0, 1}));
    // Both tables are in view during the change, so both have to keep running.
    EXPECT_TRUE(table(0).running());
    EXPECT_TRUE(table(1).running());

    run().advance(300);  // half way: both on their way, cubic in-out
    // The old slide goes from 400 to -400, so half way is 0. The curve is steepest there, about 4
    // px per ms over 600 ms, hence the wide tolerance.
    EXPECT_NEAR(old->x(), (w / 2 + -w / 2) / 2, 40);
    EXPECT_GT(incoming->x(), w / 2);

    run().advance(CHANGE_MS - 300);
    EXPECT_FALSE(box.block());
    ASSERT_EQ(box.slides().size(), 1u);
    // The old slide was at the front of the list, so the incoming one has moved up to index 0.
    EXPECT_EQ(box.slides()[0], incoming);
    EXPECT_EQ(incoming->x(), w / 2);
    EXPECT_EQ(old->parent(), nullptr);
    EXPECT_EQ(table(0).parent(), nullptr);
    // Leaving the tree is not enough: the old table must also stop running, while the new one goes
    // on.
    EXPECT_FALSE(table(0).running());
    EXPECT_TRUE(table(1).running());
}

TEST_F(CharacterCarouselTest, SwipesBrowseOnlyWhileBrowsingAndIdle) {
    startToSelection();
    clearHeard();
    // A swipe to the left brings the next table, as the right arrow does, but without the button
    // sound.
    run().swipe(-1);
    EXPECT_TRUE(tableBox().block());
    EXPECT_EQ(tableBox().dataId(), 1);
    EXPECT_EQ(heardTexts("PlaySound"), Texts{"TableChangeSound"});
    run().swipe(-1);  // during the change
    EXPECT_EQ(tableBox().dataId(), 1);
    run().advance(CHANGE_MS);

    run().swipe(+1);
    run().advance(CHANGE_MS);
    EXPECT_EQ(tableBox().dataId(), 0);
    EXPECT_EQ(tableBox().direction(), "transitionRight");

    tapSelect();
    run().advance(CHANGE_MS);
    // Once a prisoner is selected, swipes are refused. The block is checked as well as the index,
    // to show that neither swipe began a change.
    run().swipe(-1);
    run().swipe(+1);
    EXPECT_EQ(tableBox().dataId(), 0);
    EXPECT_FALSE(tableBox().block());
}

TEST_F(CharacterCarouselTest, SwipeBegunOnAButtonOnlySwipes) {
    startToSelection();
    clearHeard();
    // From the right arrow towards the left, and from the select button to the right.
    const auto arrow = middleOf(*tableBox().rightArrow());
    run().drag(arrow.x, arrow.y, arrow.x - 300, arrow.y, 100);
    EXPECT_EQ(tableBox().dataId(), 1);
    run().advance(CHANGE_MS);
    const auto select = middleOf(*content().btnsBox()->selectBtn());
    // 120 px in 100 ms is a swipe. The same path in 1000 ms counts as a click further down, so it
    // is the speed that tells them apart.
    run().drag(select.x - 60, select.y, select.x + 60, select.y, 100);
    run().advance(CHANGE_MS);

    EXPECT_EQ(tableBox().dataId(), 0);
    EXPECT_EQ(heardTexts("PlaySound"), (Texts{"TableChangeSound", "TableChangeSound"}));
    EXPECT_TRUE(heardNumbers("SettingsBtnClick").empty());
    EXPECT_EQ(tableBox().state(), 0);
    // A slow press on the same button is a click after all.
    run().drag(select.x - 60, select.y, select.x + 60, select.y, 1000);
    // The number is 0 because the second swipe had gone back to the boss.
    EXPECT_EQ(heardNumbers("SettingsBtnClick"), Numbers{0});
}

TEST_F(CharacterCarouselTest, SelectUnselectAndStartPublishTheChoice) {
    startToSelection();
    // Moves on to table 1, so that the published index cannot be mistaken for that of the table
    // shown first.
    tapRight();
    run().advance(CHANGE_MS);
    clearHeard();

    tapSelect();
    EXPECT_EQ(heardNumbers("SettingsBtnClick"), Numbers{1});
    EXPECT_EQ(heardTexts("PlaySound"), Texts{"BtnWoodenSound"});
    // The record, the state and the joint change at the tap itself. The buttons, arrows and scale
    // are checked after CHANGE_MS, once their transition has ended.
    EXPECT_EQ(record().prisoner, 1);
    EXPECT_EQ(tableBox().state(), 1);
    EXPECT_TRUE(table(1).mouseJointActive());
    run().advance(CHANGE_MS);
    EXPECT_FALSE(content().btnsBox()->selectBtn()->visible());
    EXPECT_TRUE(content().btnsBox()->unselectBtn()->visible());
    EXPECT_EQ(content().btnsBox()->unselectBtn()->alpha(), 1);
    EXPECT_EQ(tableBox().slides()[0]->scaleX(), 1.1);
    // Both arrows end just outside the stage: the left one at minus its own width, the right one
    // at the full 800 px.
    EXPECT_EQ(tableBox().leftArrow()->x(), -tableBox().leftArrow()->width());
    EXPECT_EQ(tableBox().rightArrow()->x(), 800);
    EXPECT_EQ(tableBox().rightArrow()->alpha(), 0);
    EXPECT_TRUE(content().questionBox()->selectedQuestion()->visible());

    clearHeard();
    tapOn(*content().btnsBox()->unselectBtn());
    EXPECT_EQ(heardNumbers("SettingsBtnClick"), Numbers{-1});
    EXPECT_EQ(record().prisoner, -1);
    // Giving up the prisoner releases the joint at once, before the buttons and arrows have come
    // back.
    EXPECT_FALSE(table(1).mouseJointActive());
    run().advance(CHANGE_MS);
    EXPECT_EQ(tableBox().slides()[0]->scaleX(), 1.0);
    EXPECT_EQ(tableBox().leftArrow()->alpha(), 1);
    EXPECT_TRUE(content().btnsBox()->selectBtn()->visible());

    // The start button shows only in the selected state, so the prisoner is chosen again first.
    tapSelect();
    run().advance(CHANGE_MS);
    clearHeard();
    const std::size_t mark = logSize();
    tapOn(*content().btnsBox()->startGameBtn());
    EXPECT_EQ(heardTexts("PlaySound"), (Texts{"BtnWoodenSound", "TableSelectedSound"}));
    const Texts lines = logFrom(mark);
    const auto time = std::find(lines.begin(), lines.end(), "Sent SetTime");
    ASSERT_NE(time, lines.end());
    // The time note must come directly before the switch to the game.
    EXPECT_EQ(*(time + 1), "Sent SwitchView");
    EXPECT_EQ(currentView(), "ViewGame");
    EXPECT_EQ(heardTexts("StopScream").size(), 1u);
    EXPECT_EQ(GameView::getInstance()->prisonerCharacter(), 1);  // the teacher, as chosen
}

TEST_F(CharacterCarouselTest, ArrowsFadingOutOfTheSelectedStateTakeNoPresses) {
    startToSelection();
    tapSelect();
    // 50 ms into the transition the arrows have not finished leaving, yet they must already refuse
    // presses.
    run().advance(50);
    clearHeard();
    tapRight();
    tapLeft();
    run().advance(CHANGE_MS);
    EXPECT_TRUE(heardTexts("PlaySound").empty());
    EXPECT_EQ(tableBox().dataId(), 0);
    ASSERT_EQ(tableBox().slides().size(), 1u);
    // Reaching 1.1 shows that the refused taps did not disturb the transition to the selected
    // state.
    EXPECT_EQ(tableBox().slides()[0]->scaleX(), 1.1);
    EXPECT_TRUE(table(0).mouseJointActive());
    EXPECT_EQ(record().prisoner, 0);
}

TEST_F(CharacterCarouselTest, SelectionButtonsAreIgnoredDuringASlideChange) {
    startToSelection();
    // One round of selecting and unselecting comes first, so the buttons have already faded out
    // and in when the slide change starts.
    tapSelect();
    run().advance(CHANGE_MS);
    tapOn(*content().btnsBox()->unselectBtn());
    run().advance(CHANGE_MS);
    clearHeard();

    tapRight();
    // Tapped right at the start of the change and again half way; both must be refused.
    tapSelect();
    run().advance(CHANGE_MS / 2);
    tapSelect();
    EXPECT_TRUE(heardNumbers("SettingsBtnClick").empty());
    EXPECT_EQ(tableBox().state(), 0);
}

TEST_F(CharacterCarouselTest, FadingSelectButtonStillTakesPresses) {
    startToSelection();
    clearHeard();
    tapSelect();
    run().advance(100);
    tapSelect();
    // Two presses give two notes. The select button goes on working while it fades, unlike the
    // arrows.
    EXPECT_EQ(heardNumbers("SettingsBtnClick"), (Numbers{0, 0}));
}

TEST_F(CharacterCarouselTest, SelectionButtonsWaitForTheEndOfTheSlideIn) {
    startToMenu();
    switchTo("ViewCharacter");
    switchTo("ViewMenu");
    clearHeard();
    // Published directly, because switchTo() would let the slide-in finish before the test could
    // tap.
    publish("SwitchView", platform::Record{{"view", std::string("ViewCharacter")}});
    run().advance(400);
    EXPECT_FALSE(content().active());
    tapSelect();
    EXPECT_TRUE(heardNumbers("SettingsBtnClick").size() == 1u);  // only the show's own
    run().advance(SLIDE_MS);
    EXPECT_TRUE(content().active());
}

TEST_F(CharacterCarouselTest, ShowWithAStoredPrisonerPutsItsTableOnShowSelected) {
    startToSelection();
    publish("CharacterViewSetPrisoner", platform::Record{{"prisoner", 1.0}});
    // Gives the record a health value that the show must overwrite with -1.
    publish("SetHealth", platform::Record{{"health", 30.0}});
    switchTo("ViewMenu");
    clearHeard();

    // No time passes before the checks that follow, so the stored prisoner's table must be in
    // place at the switch itself, without a slide change.
    publish("SwitchView", platform::Record{{"view", std::string("ViewCharacter")}});
    auto& box = tableBox();
    EXPECT_EQ(box.dataId(), 1);
    EXPECT_FALSE(box.block());
    ASSERT_EQ(box.slides().size(), 1u);
    EXPECT_EQ(box.slides()[0]->x(), 400);
    EXPECT_EQ(table(1).parent(), box.slides()[0].get());
    EXPECT_EQ(box.state(), 1);
    EXPECT_TRUE(table(1).mouseJointActive());
    EXPECT_EQ(heardNumbers("SettingsBtnClick"), Numbers{1});
    EXPECT_EQ(record().prisoner, 1);
    EXPECT_EQ(record().health, -1);  // the choice starts the teacher afresh
    run().advance(SLIDE_MS);
    EXPECT_EQ(box.slides()[0]->scaleX(), 1.1);
    EXPECT_TRUE(content().btnsBox()->startGameBtn()->visible());

    // Shown again with the same prisoner: the table moves into a new slide of its own.
    switchTo("ViewMenu");
    switchTo("ViewCharacter");
    ASSERT_EQ(box.slides().size(), 1u);
    EXPECT_EQ(table(1).parent(), box.slides()[0].get());
    // Leaving the screen stops its table, so showing it again has to start it.
    EXPECT_TRUE(table(1).running());
}

TEST_F(CharacterCarouselTest, ShowWithNoPrisonerKeepsTheTableLastShown) {
    startToSelection();
    // Two steps to table 2, which cannot be confused with the default table 0.
    tapRight();
    run().advance(CHANGE_MS);
    tapRight();
    run().advance(CHANGE_MS);
    switchTo("ViewMenu");
    clearHeard();

    switchTo("ViewCharacter");
    EXPECT_EQ(tableBox().dataId(), 2);
    EXPECT_EQ(tableBox().state(), 0);
    // The show reports -1 although the table last shown stays: being on show is not being chosen.
    EXPECT_EQ(heardNumbers("SettingsBtnClick"), Numbers{-1});
    EXPECT_EQ(tablesOnStage(), std::vector<int>{2});
}

TEST_F(CharacterCarouselTest, LeavingStopsTheTalkAndPausesTheTableOnShow) {
    startToSelection();
    clearHeard();
    tapOn(*view().topBar()->btnHome());
    EXPECT_EQ(heardTexts("StopScream").size(), 1u);
    EXPECT_EQ(currentView(), "ViewMenu");
    // The screen stays on the tree while it slides out; only then is it removed and its table
    // stopped.
    run().advance(SLIDE_MS);
    EXPECT_EQ(view().parent(), nullptr);
    EXPECT_FALSE(table(0).running());
    EXPECT_TRUE(tablesOnStage().empty());
}

TEST_F(CharacterCarouselTest, ShowDuringAChangeCutsItShortAndReplacesTheSlide) {
    startToSelection();
    // Stored while another table is on show. It takes effect at the next show, which must win over
    // the change begun below.
    publish("CharacterViewSetPrisoner", platform::Record{{"prisoner", 3.0}});
    publish("SwitchView", platform::Record{{"view", std::string("ViewMenu")}});
    run().advance(100);
    tapRight();  // the arrows still work while the screen slides out
    // Without a change in progress there would be nothing to cut short.
    ASSERT_TRUE(tableBox().block());
    publish("SwitchView", platform::Record{{"view", std::string("ViewCharacter")}});

    auto& box = tableBox();
    ASSERT_EQ(box.slides().size(), 1u);
    EXPECT_EQ(box.dataId(), 3);
    EXPECT_FALSE(box.block());
    // Both tables of the cut change are gone, not just the old one.
    EXPECT_EQ(tablesOnStage(), std::vector<int>{3});
    run().advance(SLIDE_MS);  // the cut change never comes back
    ASSERT_EQ(box.slides().size(), 1u);
    EXPECT_EQ(box.slides()[0]->x(), 400);
    EXPECT_EQ(table(3).parent(), box.slides()[0].get());
}

TEST_F(CharacterCarouselTest, PointerEventsOnTheCarouselGoNoFurther) {
    startToSelection();
    int heardOnStage = 0;
    std::vector<platform::Handle> listeners;
    for (const char* name :
         {platform::ev::POINTER_DOWN, platform::ev::POINTER_MOVE, platform::ev::POINTER_UP})
        listeners.push_back(
            run().stage().addListener(name, [&](platform::Event&) { ++heardOnStage; }));
    run().drag(400, 640, 420, 660, 100);  // on the boss's table
    // The carousel stops the down, move and up events before they reach the stage.
    EXPECT_EQ(heardOnStage, 0);
    run().tap(400, 1250);  // on the background below the buttons
    // One down and one up, with no move between. This also proves that the listeners work, so the
    // 0 above means something.
    EXPECT_EQ(heardOnStage, 2);
}

TEST_F(CharacterCarouselTest, ArrowsStillWorkWhileTheScreenSlidesOut) {
    startToSelection();
    publish("SwitchView", platform::Record{{"view", std::string("ViewMenu")}});
    run().advance(100);
    tapRight();
    EXPECT_EQ(tableBox().dataId(), 1);
    run().advance(SLIDE_MS);
    // The change must end even as its screen leaves, or the block would still be set at the next
    // visit.
    EXPECT_FALSE(tableBox().block());
}

}  // namespace
}  // namespace tantrum::testing
