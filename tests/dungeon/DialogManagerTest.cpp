// The dungeon dialogs: how each view comes into view and goes, when OK works and where it
// leads, and the backdrop that keeps the bars from being used.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "DungeonFixture.hpp"
#include "action/events/ViewEvent.hpp"
#include "action/view/components/gameview/GameView.hpp"
#include "action/view/components/gameview/dialogs/DialogManager.hpp"
#include "action/view/components/gameview/dialogs/DialogOkBtn.hpp"
#include "action/view/components/navigation/LowerBar.hpp"
#include "action/view/components/navigation/LowerBarSelectorBtn.hpp"
#include "action/view/components/navigation/TopBar.hpp"
#include "action/view/components/navigation/TopBarHomeBtn.hpp"
#include "platform/display/Bitmap.hpp"

namespace tantrum::dungeon {
namespace {

using Sounds = std::vector<std::string>;

// Drives the dungeon's dialogs by virtual time and real taps on the stage. Showing a view sets its
// picture; the lost and died views then fade in and keep OK blocked until fully shown, while the
// select view works at once. A working OK plays its sound, asks for a view switch where the view
// leads on, and ends in a hide that releases the picture. Switches are recorded from the current
// dungeon screen, so recordSwitches() has to follow enterDungeon().
class DialogManagerTest : public DungeonFixture {
  protected:
    DialogManager& dialogs() const { return *dungeon().dialogManager(); }
    void pressOk() {
        const platform::Point p = centreOf(*dialogs().okButton());
        run().tap(p.x, p.y);
    }
    /// Records the views the dungeon asks to switch to.
    void recordSwitches() {
        switches_ = dungeon().addListener(ViewEvent::SWITCH_VIEW, [this](platform::Event& e) {
            switched.push_back(platform::textField(platform::asRecord(e.value()), "view"));
        });
    }
    std::vector<std::string> switched;

  private:
    platform::Handle switches_;
};

TEST_F(DialogManagerTest, WithNoPrisonerTheSelectDialogShowsAtOnceAndLeadsToTheSelection) {
    startToMenu();
    enterDungeon(-1);
    recordSwitches();
    EXPECT_TRUE(dialogs().visible());
    EXPECT_EQ(dialogs().currentView(), DialogManager::VIEW_SELECT);
    EXPECT_EQ(dialogs().alpha(), 1);
    EXPECT_FALSE(dialogs().blocked());
    EXPECT_EQ(dungeon().actor(), nullptr);
    // The select view appears without the DialogSound that the fading views play.
    EXPECT_TRUE(sounds().empty());

    clearSounds();
    pressOk();
    EXPECT_EQ(switched, std::vector<std::string>{"ViewCharacter"});
    EXPECT_EQ(sounds(), Sounds{"BtnWoodenSound"});
    // The two steps bracket the hide: still on show 899 ms after the press, gone by 901 ms.
    run().advance(899);
    EXPECT_TRUE(dialogs().visible());
    run().advance(2);
    EXPECT_FALSE(dialogs().visible());
    EXPECT_TRUE(dialogs().picture()->data()->released());
}

TEST_F(DialogManagerTest, ThePictureIsCentredAndOkSitsNearItsBottom) {
    startToMenu(600, 960);
    enterDungeon(-1);
    const platform::Bitmap& picture = *dialogs().picture();
    // The 600x960 stage is 0.75 of the design size both ways, so the width is 420.75 cut to 420,
    // which puts the left edge at 300 - 210 = 90.
    EXPECT_EQ(picture.width(), std::trunc(561 * 0.75));
    EXPECT_EQ(picture.x(), std::trunc(300 - picture.width() / 2));
    EXPECT_EQ(picture.y(), std::round(480 - picture.height() / 2));
    const DialogOkBtn& ok = *dialogs().okButton();
    // The gap below the button is a share of the stage height, here 0.035 * 960 = 33.6 px, taken
    // off before rounding.
    EXPECT_EQ(ok.y(), std::round(picture.y() + picture.height() - ok.height() - 0.035 * 960));
    EXPECT_EQ(ok.x(), std::round(300 - ok.width() / 2));
    EXPECT_EQ(dialogs().backdrop()->width(), 600);
    EXPECT_EQ(dialogs().backdrop()->height(), 960);
    // The OK button is drawn in front of the picture.
    EXPECT_GT(dialogs().childIndex(&ok), dialogs().childIndex(&picture));
}

struct FadeCase {
    const char* view;
    double readyMs;  ///< when OK starts to work
    bool leadsToSelection;
};

class DialogFade : public DialogManagerTest, public ::testing::WithParamInterface<FadeCase> {};

TEST_P(DialogFade, FadesInWithItsSoundAndTakesOkOnlyOnceFullyShown) {
    const FadeCase c = GetParam();
    startToMenu();
    enterDungeon(2);
    recordSwitches();
    clearSounds();
    dialogs().show(c.view);
    EXPECT_EQ(sounds(), Sounds{"DialogSound"});
    EXPECT_TRUE(dialogs().visible());
    EXPECT_EQ(dialogs().alpha(), 0);

    // The two presses bracket the moment OK starts to work. For a readyMs of 1750 the first comes
    // at 1680 ms and must do nothing, the second at 1780 ms and must count.
    run().advance(c.readyMs - 70);
    pressOk();
    EXPECT_TRUE(dialogs().blocked());
    EXPECT_EQ(sounds(), Sounds{"DialogSound"});
    run().advance(100);
    EXPECT_EQ(dialogs().alpha(), 1);
    pressOk();
    EXPECT_EQ(sounds(), (Sounds{"DialogSound", "BtnWoodenSound"}));
    // The switch is asked for during the press itself, so no time needs to pass before counting.
    EXPECT_EQ(switched.size(), c.leadsToSelection ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Views, DialogFade,
                         ::testing::Values(FadeCase{"ViewLost", 1750, false},
                                           FadeCase{"ViewDied", 8250, true}),
                         [](const auto& info) { return std::string(info.param.view); });

TEST_F(DialogManagerTest, TheLostDialogFadesOutAfterOk) {
    startToMenu();
    enterDungeon(2);
    dialogs().show(DialogManager::VIEW_LOST);
    // Past the 1750 ms at which this view's OK starts to work; an earlier press would be ignored
    // and no fade would follow.
    run().advance(1800);
    pressOk();
    EXPECT_TRUE(dialogs().visible());
    // Halfway through the 800 ms allowed for the fade, the alpha must lie strictly between its
    // ends, which tells a fade from a sudden hide.
    run().advance(400);
    EXPECT_GT(dialogs().alpha(), 0);
    EXPECT_LT(dialogs().alpha(), 1);
    run().advance(400);
    EXPECT_FALSE(dialogs().visible());
    EXPECT_FALSE(dialogs().blocked());
    EXPECT_TRUE(dialogs().picture()->data()->released());
}

TEST_F(DialogManagerTest, ShowingAnotherViewReplacesThePictureAndFollowsItsOwnRule) {
    startToMenu();
    enterDungeon(-1);
    const auto before = dialogs().picture();
    dialogs().show(DialogManager::VIEW_DIED);
    EXPECT_NE(dialogs().picture(), before);
    EXPECT_FALSE(dialogs().contains(before.get()));
    // An old picture left behind would make a fourth child.
    EXPECT_EQ(dialogs().numChildren(), 3u);
    // The select view stood at full alpha with OK working, so both must be reset for the new
    // view's own fade.
    EXPECT_EQ(dialogs().alpha(), 0);
    EXPECT_TRUE(dialogs().blocked());
}

TEST_F(DialogManagerTest, AViewShownWhileAFastHideIsPendingStays) {
    startToMenu();
    enterDungeon(-1);
    pressOk();
    run().advance(400);
    dialogs().show(DialogManager::VIEW_LOST);
    // The press set a hide for about 900 ms, and the new view came 400 ms in. A hide still pending
    // would strike some 500 ms into this wait, taking the new view away and releasing its picture.
    // The wait also outlasts the 1750 ms fade, so full alpha is due.
    run().advance(2000);
    EXPECT_TRUE(dialogs().visible());
    EXPECT_EQ(dialogs().alpha(), 1);
    EXPECT_FALSE(dialogs().picture()->data()->released());
}

TEST_F(DialogManagerTest, TheBackdropKeepsTheBarsButNotTheScreenFromHearingPresses) {
    startToMenu();
    enterDungeon(2);
    dialogs().show(DialogManager::VIEW_LOST);
    run().advance(200);  // still fully transparent
    clearSounds();

    const platform::Point home = centreOf(*dungeon().topBar()->btnHome());
    run().down(home.x, home.y);
    // The screen around the bars still hears the press, although the home button under the pointer
    // must not.
    EXPECT_TRUE(dungeon().down());
    run().up(home.x, home.y);
    const platform::Point selector = centreOf(*panel().selectorLeft);
    run().tap(selector.x, selector.y);

    // A press getting through to the bars would show as a button sound or a selected tool; the
    // last check makes sure the releases reached the screen too.
    EXPECT_TRUE(sounds().empty());
    EXPECT_FALSE(panel().selectorLeft->selected());
    EXPECT_FALSE(dungeon().down());
}

}  // namespace
}  // namespace tantrum::dungeon
