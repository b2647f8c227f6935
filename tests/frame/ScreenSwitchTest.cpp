// Screen switches in a running game: hides, shows, slide directions, input between the
// slides, cancelled slides and the music volume per screen.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GameFixture.hpp"
#include "action/ApplicationFacade.hpp"
#include "action/view/components/characterview/CharacterView.hpp"
#include "action/view/components/gameview/GameView.hpp"
#include "action/view/components/helpview/HelpView.hpp"
#include "action/view/components/menuview/MenuView.hpp"
#include "action/view/components/navigation/TopBar.hpp"
#include "action/view/components/navigation/TopBarHomeBtn.hpp"
#include "action/view/components/settingsview/SettingsView.hpp"
#include "platform/audio/FakeAudio.hpp"

namespace tantrum::testing {
namespace {

using Lines = std::vector<std::string>;

class ScreenSwitchTest : public GameFixture {
  protected:
    /// Taps the home button of a screen's top bar, where it is on the stage.
    void tapHome(const TitledView& screen) {
        // (40, 40) is the middle of the 80 x 80 home button. Converting it to stage coordinates
        // takes in the screen's current offset, so the tap also hits while the screen is sliding.
        const auto p = screen.topBar()->btnHome()->localToGlobal({40, 40});
        // Fails if the button is still left of the stage, as early in a slide from that side. The
        // assertion leaves this helper without tapping, but the calling test goes on.
        ASSERT_GT(p.x, 0);
        run().tap(p.x, p.y);
    }
};

TEST_F(ScreenSwitchTest, MenuToHelpSlidesRightAndHelpToMenuSlidesLeft) {
    auto& game = startToMenu();
    auto menu = MenuView::getInstance();
    auto help = HelpView::getInstance();
    std::size_t mark = logSize();

    switchTo("ViewHelp");
    // Every screen except the target is told to hide, whether it is on show or not; those outside
    // the container ignore it. The target's show and the music volume come after all the hides.
    EXPECT_EQ(logFrom(mark),
              (Lines{"Sent SwitchView", "Sent GameViewHide", "Sent MenuViewHide",
                     "Sent SplashViewHide", "Sent SettingsViewHide", "Sent CreditsViewHide",
                     "Sent CharacterViewHide", "Sent HelpViewShow", "Sent LoudMusic"}));
    // A slide to the right starts one stage width to the left, and the screen is put there during
    // the switch, before any frame.
    EXPECT_EQ(help->x(), -800);
    game.advance(SLIDE_MS);
    EXPECT_EQ(help->x(), 0);
    EXPECT_EQ(menu->parent(), nullptr);
    EXPECT_EQ(currentView(), "ViewHelp");

    switchTo("ViewMenu");
    EXPECT_EQ(menu->x(), 800);
    // Half of the 800 ms is a moment inside the slide, so the help screen must be on its way out
    // and not gone at once.
    game.advance(SLIDE_MS / 2);
    EXPECT_GT(help->x(), -800);
    EXPECT_LT(help->x(), 0);
    game.advance(SLIDE_MS / 2);
    EXPECT_EQ(menu->x(), 0);
    EXPECT_EQ(help->parent(), nullptr);
}

TEST_F(ScreenSwitchTest, SwitchToTheScreenOnShowPlacesItAgainAtOnce) {
    startToMenu();
    auto menu = MenuView::getInstance();
    std::size_t mark = logSize();

    // From a screen to itself there is no direction, so the show runs without a slide and is
    // complete when this call returns.
    switchTo("ViewMenu");

    EXPECT_EQ(menu->x(), 0);
    EXPECT_FALSE(menu->sliding());
    EXPECT_EQ(menu->parent(), menu->main());
    const Lines lines = logFrom(mark);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Sent MenuViewHide"), 0);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Sent MenuViewShow"), 1);
}

TEST_F(ScreenSwitchTest, UnknownScreenNameHidesEverythingAndShowsNothing) {
    auto& game = startToMenu();
    std::size_t mark = logSize();

    switchTo("ViewNowhere");
    game.advance(SLIDE_MS);

    // No screen matches the name, so all seven get a hide, and neither a show nor a music volume
    // follows. The unknown name is still kept as the current view.
    EXPECT_EQ(logFrom(mark),
              (Lines{"Sent SwitchView", "Sent GameViewHide", "Sent MenuViewHide",
                     "Sent SplashViewHide", "Sent SettingsViewHide", "Sent CreditsViewHide",
                     "Sent CharacterViewHide", "Sent HelpViewHide"}));
    EXPECT_EQ(MenuView::getInstance()->parent(), nullptr);
    EXPECT_EQ(currentView(), "ViewNowhere");
}

TEST_F(ScreenSwitchTest, TopBarWorksOnlyBetweenTheEndOfTheSlideInAndTheNextSlide) {
    auto& game = startToMenu();
    auto settings = SettingsView::getInstance();
    switchTo("ViewSettings");
    // After 680 of 750 ms the ease has brought the screen within about 9 pixels of its place, so
    // the tap lands on the button and it is the inactive bar that ignores it.
    game.advance(680);  // nearly in: the home button is on the stage, the bar still off
    EXPECT_FALSE(settings->topBar()->active());
    std::size_t mark = logSize();

    tapHome(*settings);
    EXPECT_TRUE(logFrom(mark).empty());

    game.advance(SLIDE_MS - 680);
    EXPECT_TRUE(settings->topBar()->active());
    tapHome(*settings);
    // The mark still dates from before the ignored tap, so these lines also prove that the first
    // tap left nothing behind. The hides and the show lie between the second line and the last.
    const Lines lines = logFrom(mark);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "Sent PlaySound");
    EXPECT_EQ(lines[1], "Sent SwitchView");
    EXPECT_EQ(lines.back(), "Sent LoudMusic");
    EXPECT_EQ(currentView(), "ViewMenu");
    EXPECT_FALSE(settings->topBar()->active());  // its slide-out has begun
}

TEST_F(ScreenSwitchTest, ShowDuringARunningHideEndsShownAndStaysInTheContainer) {
    auto& game = startToMenu();
    auto menu = MenuView::getInstance();
    auto settings = SettingsView::getInstance();
    switchTo("ViewSettings");
    // About 267 ms, roughly a third of the way into the menu's slide-out.
    game.advance(SLIDE_MS / 3);

    switchTo("ViewMenu");  // the menu's slide-out is cut short by its slide-in
    // Twice the slide time lets both slides run out, so a completion left over from the cancelled
    // hide would have removed the menu by now.
    game.advance(2 * SLIDE_MS);

    EXPECT_EQ(menu->parent(), menu->main());
    EXPECT_EQ(menu->x(), 0);
    EXPECT_EQ(settings->parent(), nullptr);
}

TEST_F(ScreenSwitchTest, MusicIsQuietOnTheSelectionAndDungeonScreensAndLoudElsewhere) {
    auto& game = startToMenu();
    struct Step {
        const char* view;
        const char* volumeNote;
        double volume;
    };
    // Starting from the menu, the steps cover loud to quiet, quiet to quiet, quiet to loud and
    // loud to loud, so the volume must also hold when it does not change.
    const Step steps[] = {{"ViewCharacter", "Sent QuietMusic", 0.04},
                          {"ViewGame", "Sent QuietMusic", 0.04},
                          {"ViewMenu", "Sent LoudMusic", 0.1},
                          {"ViewCredits", "Sent LoudMusic", 0.1}};
    for (const auto& step : steps) {
        game.audio().clearCalls();
        std::size_t mark = logSize();
        switchTo(step.view);
        game.advance(SLIDE_MS);
        // The volume is the last notification of a switch, and the end of the slide publishes
        // nothing after it.
        EXPECT_EQ(logFrom(mark).back(), step.volumeNote) << step.view;
        // The music keeps channel 1 through all the switches; what changes is the volume on it.
        auto music = game.audio().channel(1);
        ASSERT_TRUE(music);
        EXPECT_DOUBLE_EQ(music->volume(), step.volume) << step.view;
    }
}

TEST_F(ScreenSwitchTest, PressBegunOnTheDungeonAndReleasedOverHomeLeadsToTheMenu) {
    auto& game = startToMenu();
    auto dungeon = GameView::getInstance();
    // With a prisoner chosen no dialog covers the top bar.
    ApplicationFacade::getInstance().publish(CharacterView::SET_PRISONER,
                                             platform::Record{{"prisoner", 0.0}});
    switchTo("ViewGame");
    game.advance(SLIDE_MS);

    // The press goes down in the middle of the stage, not on the button. Moving to the button and
    // letting go there has to be enough, and the switch happens within up(), without any time
    // passing.
    game.down(400, 640);
    const auto home = dungeon->topBar()->btnHome()->localToGlobal({40, 40});
    game.move(home.x, home.y);
    game.up(home.x, home.y);

    EXPECT_EQ(currentView(), "ViewMenu");
}

}  // namespace
}  // namespace tantrum::testing
