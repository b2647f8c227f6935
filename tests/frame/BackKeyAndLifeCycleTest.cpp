// The back key, the exit paths, and the application going to the background and back.

#include <gtest/gtest.h>

#include <SQLiteCpp/Database.h>

#include <filesystem>
#include <string>
#include <vector>

#include "GameFixture.hpp"
#include "action/ApplicationFacade.hpp"
#include "action/model/SqlProxy.hpp"
#include "action/view/components/menuview/MenuView.hpp"
#include "platform/app/Application.hpp"
#include "platform/app/Storage.hpp"
#include "platform/audio/FakeAudio.hpp"
#include "platform/display/Stage.hpp"

namespace tantrum::testing {
namespace {

using Lines = std::vector<std::string>;

// The tests note logSize() once the set-up is done and compare just the lines after that mark, so
// what the game logs while starting stays out of the expected lists.
class BackKeyTest : public GameFixture {};

TEST_F(BackKeyTest, OnTheDungeonItSoundsAndSlidesTheMenuInFromTheLeft) {
    auto& game = startToMenu();
    switchTo("ViewGame");
    // The slide into the dungeon has to end first, or its remaining lines could land after the
    // mark. Clearing the audio calls likewise keeps sounds from the start-up out of played().
    game.advance(SLIDE_MS);
    std::size_t mark = logSize();
    game.audio().clearCalls();

    game.key(platform::KEY_BACK);

    // Leaving the dungeon stores its clothes and health and silences the prisoner.
    EXPECT_EQ(logFrom(mark),
              (Lines{"Sent PlaySound", "Sent GameViewHide", "Sent SetClothes", "Sent SetHealth",
                     "Sent StopScream", "Sent SplashViewHide", "Sent SettingsViewHide",
                     "Sent CreditsViewHide", "Sent CharacterViewHide", "Sent HelpViewHide",
                     "Sent MenuViewShow", "Sent PlayMusic", "Sent LoudMusic"}));
    EXPECT_EQ(game.audio().played(), Lines{"btnWoodenSound"});
    // No time has passed since the key, so the menu still stands where its slide begins: one stage
    // width (800) to the left.
    EXPECT_EQ(MenuView::getInstance()->x(), -800);
    EXPECT_EQ(currentView(), "ViewMenu");
}

// The key merely publishes the request for the dialog. The run goes on and the current view stays
// the menu, since the dialog is not a switch of view.
TEST_F(BackKeyTest, OnTheMenuItSoundsAndAsksForTheExitDialog) {
    auto& game = startToMenu();
    std::size_t mark = logSize();

    game.key(platform::KEY_BACK);

    EXPECT_EQ(logFrom(mark), (Lines{"Sent PlaySound", "Sent ViewExit"}));
    EXPECT_FALSE(game.exited());
    EXPECT_EQ(currentView(), "ViewMenu");
}

TEST_F(BackKeyTest, OtherKeysDoNothingAndTheirDefaultIsSuppressed) {
    auto& game = startToMenu();
    switchTo("ViewSettings");
    game.advance(SLIDE_MS);
    std::size_t mark = logSize();

    // Calls keyDown on the application itself because its return value is under test: true means
    // the key's default is suppressed, even for a key that has no effect.
    for (const char* key : {"a", "left", "space"})
        EXPECT_TRUE(game.app().keyDown(key)) << key;

    EXPECT_TRUE(logFrom(mark).empty());
    EXPECT_EQ(currentView(), "ViewSettings");
}

TEST_F(BackKeyTest, BeforeAllArtworkIsPreparedItIsIgnoredAndTheAppStays) {
    auto& game = start();
    game.advance(150);  // the splash is on show, the artwork is being prepared
    std::size_t mark = logSize();

    // True here although nothing happens: an ignored back key must still suppress its default,
    // which would otherwise take the player out of the app.
    EXPECT_TRUE(game.app().keyDown(platform::KEY_BACK));

    EXPECT_TRUE(logFrom(mark).empty());
    EXPECT_FALSE(game.exited());
    EXPECT_FALSE(ApplicationFacade::getInstance().hasController("MenuViewMediator"));
    EXPECT_EQ(currentView(), "ViewSplash");
}

TEST_F(BackKeyTest, OnTheSplashOnceTheArtworkIsReadyItLeadsToTheMenuWithoutASecondSwitch) {
    auto& game = start();
    game.advance(1500);
    game.key(platform::KEY_BACK);
    // Set after the key, so the switch made by the key is not in the compared lines. Any line that
    // follows would come from the timed switch running a second time.
    std::size_t mark = logSize();

    game.advance(1000 + SLIDE_MS);  // past the moment of the timed switch to the menu

    EXPECT_TRUE(logFrom(mark).empty());
    EXPECT_EQ(currentView(), "ViewMenu");
    // At rest at 0 after the long advance: the menu was not sent back to the start of its slide.
    EXPECT_EQ(MenuView::getInstance()->x(), 0);
}

class LifeCycleTest : public GameFixture {
  protected:
    // The file the game saves to, inside the run's private directory. It goes through run(), so a
    // run must have been started.
    std::filesystem::path database() {
        return run().storage().privateDir() / SqlProxy::DATABASE_FILE;
    }
};

TEST_F(LifeCycleTest, SystemExitRequestIsCancelledSavedAndExitsAHundredMsLater) {
    auto& game = startToMenu();
    std::size_t mark = logSize();

    // False means the system's request is refused: the game saves within this call and ends the
    // run itself later. The log and the file are checked before any time passes.
    EXPECT_FALSE(game.app().requestExit());
    EXPECT_EQ(logFrom(mark), Lines{"Sent SqlProxySaveAllData"});
    EXPECT_TRUE(std::filesystem::exists(database()));

    // Stepping 99 ms and then 1 ms pins the delay at exactly 100 ms.
    game.advance(99);
    EXPECT_FALSE(game.exited());
    game.advance(1);
    EXPECT_TRUE(game.exited());
    EXPECT_EQ(game.exitStatus(), 0);
}

TEST_F(LifeCycleTest, ExitButtonSavesOnceEvenWhenPressedAgainBeforeTheExit) {
    auto& game = startToMenu();
    std::size_t mark = logSize();

    ApplicationFacade::getInstance().publish("ExitBtnClick");
    game.advance(50);
    // A second request halfway through the delay. It must neither save again nor restart the wait:
    // the run is over at 50 + 50 = 100 ms, whereas a restarted delay would end at 150 ms.
    EXPECT_FALSE(game.app().requestExit());
    game.advance(50);

    EXPECT_EQ(logFrom(mark), (Lines{"Sent ExitBtnClick", "Sent SqlProxySaveAllData"}));
    EXPECT_TRUE(game.exited());
}

TEST_F(LifeCycleTest, DeactivationStopsTheMusicAndSlowsFramesActivationRestoresBoth) {
    auto& game = startToMenu();
    EXPECT_EQ(game.stage().frameRate(), 30);
    // Asserted first, because the later check that no channel plays would prove nothing if the
    // music had never started.
    ASSERT_EQ(game.audio().playingChannels(), std::vector<int>{1});
    std::size_t mark = logSize();

    game.deactivate();
    EXPECT_EQ(logFrom(mark), Lines{"Sent StopMusic"});
    EXPECT_EQ(game.stage().frameRate(), 1);
    EXPECT_TRUE(game.audio().playingChannels().empty());

    game.activate();
    EXPECT_EQ(logFrom(mark), (Lines{"Sent StopMusic", "Sent PlayMusic"}));
    EXPECT_EQ(game.stage().frameRate(), 30);
    // played() has gathered calls since the start of the run, so the second entry is the music
    // being started again by the activation.
    EXPECT_EQ(game.audio().played(), (Lines{"musicSound", "musicSound"}));
}

TEST_F(LifeCycleTest, ADeactivationThatMayEndTheRunSavesAsTheExitDoes) {
    auto& game = startToMenu();
    // Changes a setting in the running game, so that the value read back below can show that the
    // save wrote the current state. The mark follows it to leave these lines out.
    ApplicationFacade::getInstance().publish(
        "SettingsViewSetSettings",
        platform::Record{{"sounds", 0.0}, {"screams", 1.0}, {"music", 1.0}});
    std::size_t mark = logSize();

    game.app().deactivate(true);  // a hidden web page, which the browser may discard
    EXPECT_EQ(logFrom(mark), (Lines{"Sent StopMusic", "Sent SqlProxySaveAllData"}));
    // Opens the file through a connection of its own while the game still runs, so the value comes
    // from what was stored and not from the game's memory.
    SQLite::Database db(database().string());
    EXPECT_EQ(db.execAndGet("SELECT sounds FROM settings WHERE id = 0").getInt(), 0);

    // Back and away again as on the desktop: no save.
    game.activate();
    // Marks again, since the activation has logged lines of its own.
    mark = logSize();
    game.deactivate();
    EXPECT_EQ(logFrom(mark), Lines{"Sent StopMusic"});
}

TEST_F(LifeCycleTest, ADeactivationDuringTheExitSavesNoSecondTime) {
    auto& game = startToMenu();
    ApplicationFacade::getInstance().publish("ExitBtnClick");
    // The exit is already under way here, so the compared lines are just those the deactivation
    // adds: the music stops, but nothing is saved again.
    std::size_t mark = logSize();
    game.app().deactivate(true);
    EXPECT_EQ(logFrom(mark), Lines{"Sent StopMusic"});
}

TEST_F(LifeCycleTest, ActivationBeforeTheMenuControllerExistsPlaysNoMusic) {
    auto& game = start();
    // At 150 ms the splash is still on show. Activation must cope without a menu controller: it
    // starts no music, yet still restores the frame rate.
    game.advance(150);
    game.deactivate();
    game.activate();
    EXPECT_TRUE(game.audio().played().empty());
    EXPECT_EQ(game.stage().frameRate(), 30);
}

}  // namespace
}  // namespace tantrum::testing
