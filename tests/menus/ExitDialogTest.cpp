// The exit dialog behind the back key on the main menu: its build, fades, cancel, confirm
// and replacement.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenusFixture.hpp"
#include "action/view/components/menuview/ExitDialog.hpp"
#include "action/view/components/menuview/MenuView.hpp"
#include "action/view/components/menuview/menu/MenuViewMenu.hpp"
#include "action/view/components/menuview/menu/MenuViewMenuBtn.hpp"
#include "action/view/components/settingsview/SettingsOffBtn.hpp"
#include "action/view/components/settingsview/SettingsOnBtn.hpp"
#include "platform/display/Bitmap.hpp"

namespace tantrum::testing {
namespace {

using Lines = std::vector<std::string>;

// Opens the exit dialog with the back key and follows it through its fades to a cancel, an exit or
// a replacement. Each case advances the clock to a point inside or past a fade of about 500 ms and
// acts there, because the buttons must work at any stage of it. Whether the dialog still covers
// the menu is probed by pressing a menu button: an empty log means that the tap was taken.
class ExitDialogTest : public MenusFixture {
  protected:
    /// Presses the back key on the menu and returns the dialog it opened.
    std::shared_ptr<ExitDialog> openDialog() {
        run().key("back");
        return MenuView::getInstance()->dialog();
    }
    /// Taps the settings button of the menu and returns the debug log it caused.
    Lines pressSettings() {
        const std::size_t mark = logSize();
        tapOn(*MenuView::getInstance()->menu()->button(2));
        return logFrom(mark);
    }
};

TEST_F(ExitDialogTest, BackKeyOpensTheDialogAboveTheMenuOverABackdropThatTakesEveryTouch) {
    auto& game = startToMenu();
    const std::size_t mark = logSize();
    auto dialog = openDialog();
    EXPECT_EQ(logFrom(mark), (Lines{"Sent PlaySound", "Sent ViewExit"}));
    ASSERT_NE(dialog, nullptr);
    auto menu = MenuView::getInstance();
    EXPECT_EQ(dialog->parent(), menu.get());
    // The last child is drawn on top and is offered touches first.
    EXPECT_EQ(menu->childIndex(dialog.get()), static_cast<int>(menu->numChildren()) - 1);
    // The dialog's origin is the middle of the stage, so its backdrop has to reach 400 px to each
    // side and 640 px up and down.
    EXPECT_EQ(dialog->x(), 400);
    EXPECT_EQ(dialog->y(), 640);
    // The backdrop covers the stage; the buttons sit just below the centre, 6 px apart.
    const platform::Rect all = dialog->boundsIn(nullptr);
    EXPECT_EQ(all.x, 0);
    EXPECT_EQ(all.y, 0);
    EXPECT_EQ(all.w, 800);
    EXPECT_EQ(all.h, 1280);
    const platform::Rect ok = dialog->exitBtn()->boundsIn(nullptr);
    const platform::Rect no = dialog->cancelBtn()->boundsIn(nullptr);
    // 400 - 6, and 400 + 6 for the other button: each keeps 6 px from the centre line.
    EXPECT_EQ(ok.right(), 394);
    EXPECT_EQ(no.x, 406);
    EXPECT_EQ(ok.y, 640);
    EXPECT_EQ(no.y, 640);

    EXPECT_EQ(dialog->alpha(), 0);
    game.advance(250);
    // At half time the curve gives 1 - 0.5 * 0.5 = 0.75.
    EXPECT_GT(dialog->alpha(), 0.5);  // quadratic ease-out: past halfway at half time
    EXPECT_LT(dialog->alpha(), 1);
    game.advance(300);
    EXPECT_EQ(dialog->alpha(), 1);
    EXPECT_TRUE(pressSettings().empty());
}

TEST_F(ExitDialogTest, CancelSoundsFadesOutInHalfASecondAndGivesTheMenuBack) {
    auto& game = startToMenu();
    auto dialog = openDialog();
    game.advance(600);
    // Counted beforehand, because opening the dialog has already played a sound.
    const std::size_t sounds = notes("PlaySound").size();
    tapOn(*dialog->cancelBtn());
    ASSERT_EQ(notes("PlaySound").size(), sounds + 1);
    EXPECT_EQ(platform::asText(notes("PlaySound").back().body), "BtnWoodenSound");

    game.advance(250);
    EXPECT_EQ(dialog->parent(), MenuView::getInstance().get());
    EXPECT_GT(dialog->alpha(), 0);
    // An ease-out has covered about three quarters of its way by half time, which leaves an alpha
    // near 0.25.
    EXPECT_LT(dialog->alpha(), 0.5);
    // The backdrop goes on taking touches until the dialog is removed, however faint it is.
    EXPECT_TRUE(pressSettings().empty());
    game.advance(300);
    EXPECT_EQ(dialog->parent(), nullptr);
    EXPECT_EQ(first(pressSettings()), "Sent PlaySound");
    EXPECT_FALSE(game.exited());
}

TEST_F(ExitDialogTest, BackKeyWhileOpenReplacesTheDialogWithAFreshOneAndStays) {
    auto& game = startToMenu();
    auto first = openDialog();
    game.advance(600);
    // The first dialog is 100 ms into its fade-out when the back key comes, so its replacement has
    // to cut that fade short.
    tapOn(*first->cancelBtn());
    game.advance(100);
    auto second = openDialog();
    ASSERT_NE(second, first);
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_EQ(second->alpha(), 0);
    game.advance(600);
    EXPECT_EQ(second->alpha(), 1);
    // By now the first dialog's fade-out would have ended; its end must not take the second one
    // away.
    EXPECT_EQ(second->parent(), MenuView::getInstance().get());
    EXPECT_FALSE(game.exited());
}

TEST_F(ExitDialogTest, ConfirmDuringTheFadeInSavesThenExitsWithStatusZeroAHundredMsLater) {
    auto& game = startToMenu();
    auto dialog = openDialog();
    game.advance(100);
    // Makes sure that the fade-in is still going on, since that is the case under test.
    ASSERT_LT(dialog->alpha(), 1);
    const std::size_t mark = logSize();
    tapOn(*dialog->exitBtn());
    EXPECT_EQ(logFrom(mark),
              (Lines{"Sent PlaySound", "Sent ExitBtnClick", "Sent SqlProxySaveAllData"}));
    EXPECT_EQ(platform::asText(notes("PlaySound").back().body), "BtnWoodenSound");
    // 90 ms and then 20 ms more bracket the 100 ms delay: still running at 90, gone by 110.
    game.advance(90);
    EXPECT_FALSE(game.exited());
    game.advance(20);
    EXPECT_TRUE(game.exited());
    EXPECT_EQ(game.exitStatus(), 0);
}

TEST_F(ExitDialogTest, ConfirmDuringTheFadeOutOfACancelStillExits) {
    auto& game = startToMenu();
    auto dialog = openDialog();
    // Tapped as soon as the dialog opens, while its alpha is still 0: the buttons do not wait for
    // the fade-in.
    tapOn(*dialog->cancelBtn());
    game.advance(200);
    // The dialog must still be attached 200 ms into its fade-out, or the tap on its exit button
    // would prove nothing.
    ASSERT_NE(dialog->parent(), nullptr);
    tapOn(*dialog->exitBtn());
    // Twice the exit delay of 100 ms. The pending end of the cancel must not call the exit off.
    game.advance(200);
    EXPECT_TRUE(game.exited());
    EXPECT_EQ(game.exitStatus(), 0);
}

}  // namespace
}  // namespace tantrum::testing
