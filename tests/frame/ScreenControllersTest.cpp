// What the screen controllers make of their screens' events and hand their screens.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "GameFixture.hpp"
#include "action/ApplicationFacade.hpp"
#include "action/events/BtnsEvent.hpp"
#include "action/events/SoundEvent.hpp"
#include "action/events/ViewEvent.hpp"
#include "action/model/SqlProxy.hpp"
#include "action/view/components/characterview/CharacterView.hpp"
#include "action/view/components/creditsview/CreditsView.hpp"
#include "action/view/components/gameview/GameView.hpp"
#include "action/view/components/helpview/HelpView.hpp"
#include "action/view/components/menuview/MenuView.hpp"
#include "action/view/components/settingsview/SettingsView.hpp"
#include "action/view/components/splashview/SplashView.hpp"
#include "platform/audio/FakeAudio.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"
#include "platform/time/Clock.hpp"

namespace tantrum::testing {
namespace {

using Lines = std::vector<std::string>;

// Watches the controllers through the debug log: a published notification shows up there as "Sent"
// and its name, so the order of the lines is the order of publication.
class ScreenControllersTest : public GameFixture {
  protected:
    // Looks the model up on each call, since every test has its own hub. The result is
    // dereferenced at once, so a run must have been started.
    static const SqlVO& record() {
        return ApplicationFacade::getInstance().findModel<SqlProxy>(SqlProxy::NAME)->sqlVO();
    }
    /// Dispatches a settings event with `value` on `screen` and returns what was published.
    Lines settingsClick(platform::DisplayObject& screen, const platform::Value& value) {
        // The mark is taken just before the dispatch and no time passes before the log is read, so
        // the result holds what was published during the dispatch itself.
        std::size_t mark = logSize();
        BtnsEvent click(BtnsEvent::SETTINGS_BTN_CLICK, value);
        screen.dispatch(click);
        return logFrom(mark);
    }
};

TEST_F(ScreenControllersTest, DungeonForwardsOnlyTheSetFieldsOfItsPrisonerRecord) {
    startToMenu();
    auto& dungeon = *GameView::getInstance();
    const double unset = std::numeric_limits<double>::quiet_NaN();

    // Three records that must publish nothing: one without fields, one whose numbers are NaN, the
    // mark of an unset field, and one whose health is text, which is not converted to a number.
    EXPECT_TRUE(settingsClick(dungeon, platform::Record{}).empty());
    EXPECT_TRUE(
        settingsClick(dungeon, platform::Record{{"health", unset}, {"clothes", unset}}).empty());
    EXPECT_TRUE(settingsClick(dungeon, platform::Record{{"health", std::string("40")}}).empty());

    // Zero counts as set, so clothes of 0 are published. The notifications come out with clothes
    // before health, although the record names health first.
    EXPECT_EQ(settingsClick(dungeon, platform::Record{{"health", 40.0}, {"clothes", 0.0}}),
              (Lines{"Sent SetClothes", "Sent SetHealth"}));
    EXPECT_EQ(record().health, 40);
    EXPECT_EQ(record().clothes, 0);

    // -1 is forwarded like other numbers; NaN is what marks a field as unset. With all four fields
    // set the order is prisoner, clothes, health, time.
    EXPECT_EQ(
        settingsClick(dungeon,
                      platform::Record{
                          {"prisoner", -1.0}, {"health", -1.0}, {"clothes", -1.0}, {"time", -1.0}}),
        (Lines{"Sent CharacterViewSetPrisoner", "Sent SetClothes", "Sent SetHealth",
               "Sent SetTime"}));
    EXPECT_EQ(record().prisoner, -1);
    EXPECT_EQ(record().time, -1);
}

TEST_F(ScreenControllersTest, SelectionStampsTheTimeOnEveryChoiceAndBeforeEnteringTheDungeon) {
    auto& game = startToMenu();
    auto& selection = *CharacterView::getInstance();
    // Virtual time stands still until the next advance(), so the time stamped by the click must
    // equal this value exactly.
    const double now = static_cast<double>(game.clock().wallClockMs());

    EXPECT_EQ(settingsClick(selection, 2.0),
              (Lines{"Sent CharacterViewSetPrisoner", "Sent SetTime"}));
    EXPECT_EQ(record().prisoner, 2);
    EXPECT_EQ(record().health, -1);
    EXPECT_EQ(record().time, now);

    std::size_t mark = logSize();
    ViewEvent toGame(ViewEvent::SWITCH_VIEW, platform::Record{{"view", std::string("ViewGame")}});
    selection.dispatch(toGame);
    const Lines lines = logFrom(mark);
    // The switch logs further notifications of its own, so just the first two lines are compared.
    ASSERT_GE(lines.size(), 2u);
    // The stamp has to come first: the switch is carried out while it is being published, so a
    // later stamp would be stored only after the dungeon's show had been handled.
    EXPECT_EQ(lines[0], "Sent SetTime");
    EXPECT_EQ(lines[1], "Sent SwitchView");

    // Going back to the menu takes no stamp, so the switch itself is the first line.
    mark = logSize();
    ViewEvent toMenu(ViewEvent::SWITCH_VIEW, platform::Record{{"view", std::string("ViewMenu")}});
    selection.dispatch(toMenu);
    EXPECT_EQ(logFrom(mark).front(), "Sent SwitchView");
}

TEST_F(ScreenControllersTest, SettingsChangePublishesTheSwitchesThenTheClick) {
    auto& game = startToMenu();
    switchTo("ViewSettings");
    game.advance(SLIDE_MS);
    auto& settings = *SettingsView::getInstance();
    EXPECT_EQ(settings.switchStates(),
              (platform::Record{{"sounds", 1.0}, {"screams", 1.0}, {"music", 1.0}}));
    // Forgets the playback calls made on the way here, so that played() lists just the click.
    game.audio().clearCalls();

    // The event carries an empty value, so the published switches cannot come from it. The click
    // sound goes last and is therefore judged by the switches just set: turning sounds off would
    // silence it too.
    EXPECT_EQ(settingsClick(settings, {}),
              (Lines{"Sent SettingsViewSetSettings", "Sent AllowSounds", "Sent AllowScreams",
                     "Sent AllowMusic", "Sent PlaySound"}));
    EXPECT_EQ(game.audio().played(), Lines{"btnSettingsSound"});
}

TEST_F(ScreenControllersTest, StoredSwitchesReachTheSoundService) {
    auto& game = startToMenu();
    auto& hub = ApplicationFacade::getInstance();
    game.audio().clearCalls();

    // Published straight to the hub, without the settings screen, so this covers the way from the
    // stored switches to the sound service. Sounds and screams are off, and the two requests must
    // play nothing.
    hub.publish(SettingsView::SET_SETTINGS,
                platform::Record{{"sounds", 0.0}, {"screams", 0.0}, {"music", 1.0}});
    hub.publish(SoundEvent::PLAY_SOUND, std::string("BtnWoodenSound"));
    hub.publish(SoundEvent::PLAY_SCREAM, std::string("TalkCalmBossPress"));
    EXPECT_TRUE(game.audio().played().empty());

    hub.publish(SettingsView::SET_SETTINGS,
                platform::Record{{"sounds", 1.0}, {"screams", 1.0}, {"music", 1.0}});
    hub.publish(SoundEvent::PLAY_SOUND, std::string("BtnWoodenSound"));
    hub.publish(SoundEvent::PLAY_SCREAM, std::string("TalkCalmBossPress"));
    ASSERT_EQ(game.audio().played().size(), 2u);
    EXPECT_EQ(game.audio().played()[0], "btnWoodenSound");
    // rfind() with position 0 can match only at the start, so this is a prefix test: a name such
    // as "BossCalm01" passes, and the choice of recording stays open.
    EXPECT_EQ(game.audio().played()[1].rfind("BossCalm0", 0), 0u);
}

TEST_F(ScreenControllersTest, DungeonGetsTheStoredPrisonerJustBeforeItsShow) {
    auto& game = startToMenu();
    auto& hub = ApplicationFacade::getInstance();
    // The dungeon is not on show yet, so these values go to the stored record and must be handed
    // over when the switch shows it.
    hub.publish(CharacterView::SET_PRISONER, platform::Record{{"prisoner", 3.0}});
    hub.publish(GameView::SET_HEALTH, platform::Record{{"health", 42.0}});

    switchTo("ViewGame");
    game.advance(SLIDE_MS);

    auto dungeon = GameView::getInstance();
    EXPECT_EQ(dungeon->prisonerCharacter(), 3);
    EXPECT_EQ(dungeon->prisonerHealth(), 42);
    // No clothes were published, so the record's -1 comes through unchanged.
    EXPECT_EQ(dungeon->prisonerClothes(), -1);
}

TEST_F(ScreenControllersTest, EventsFromDeepWidgetsArePublishedAndStoppedAtTheScreen) {
    auto& game = startToMenu();
    game.audio().clearCalls();
    auto selection = CharacterView::getInstance();
    // Two levels of nesting, so the event has to bubble through an object that knows nothing of it
    // before it reaches the screen.
    auto outer = std::make_shared<platform::Sprite>();
    auto inner = std::make_shared<platform::Sprite>();
    outer->addChild(inner);
    selection->addChild(outer);
    int heardAbove = 0;
    // Listens on the screen's container, one level above the screen: a count of 0 means that the
    // screen's controller stopped the event there.
    auto above = selection->main()->addListener(SoundEvent::PLAY_SCREAM,
                                                [&](platform::Event&) { ++heardAbove; });
    std::size_t mark = logSize();

    SoundEvent scream(SoundEvent::PLAY_SCREAM, std::string("TalkCalmBossPress"));
    inner->dispatch(scream);
    SoundEvent stop(SoundEvent::STOP_SCREAM);
    inner->dispatch(stop);

    EXPECT_EQ(logFrom(mark), (Lines{"Sent PlayScream", "Sent StopScream"}));
    EXPECT_EQ(heardAbove, 0);
    // The scream reached the sound service, and the stop silenced it.
    ASSERT_EQ(game.audio().played().size(), 1u);
    EXPECT_EQ(game.audio().played()[0].rfind("BossCalm0", 0), 0u);
    // Channel 1 is the music, still playing since the start of the run; the scream's own channel
    // is gone.
    EXPECT_TRUE(game.audio().playingChannels() == std::vector<int>{1});
}

TEST_F(ScreenControllersTest, SplashForwardsNothingAndTheMenuForwardsItsExit) {
    auto& game = startToMenu();
    std::size_t mark = logSize();
    SoundEvent sound(SoundEvent::PLAY_SOUND, std::string("BtnWoodenSound"));
    // Dispatched on the screen object directly, so it does not matter that the splash screen has
    // left the container by now.
    SplashView::getInstance()->dispatch(sound);
    EXPECT_TRUE(logFrom(mark).empty());

    BtnsEvent exit(BtnsEvent::EXIT_BTN_CLICK);
    MenuView::getInstance()->dispatch(exit);
    // The save is published during the same dispatch, before the run is seen to have ended.
    EXPECT_EQ(logFrom(mark), (Lines{"Sent ExitBtnClick", "Sent SqlProxySaveAllData"}));
    game.advance(100);
    EXPECT_TRUE(game.exited());
}

TEST_F(ScreenControllersTest, AHideForAScreenOutsideTheContainerIsIgnored) {
    startToMenu();
    struct Screen {
        std::shared_ptr<AbstractView> view;
        const char* hide;
    };
    // Every screen but the menu, which is the one on show after startToMenu().
    const std::vector<Screen> outside = {
        {SplashView::getInstance(), SplashView::HIDE},
        {CharacterView::getInstance(), CharacterView::HIDE},
        {GameView::getInstance(), GameView::HIDE},
        {SettingsView::getInstance(), SettingsView::HIDE},
        {HelpView::getInstance(), HelpView::HIDE},
        {CreditsView::getInstance(), CreditsView::HIDE},
    };
    for (const auto& screen : outside) {
        ASSERT_EQ(screen.view->parent(), nullptr) << screen.hide;
        // Position and visibility are compared with their earlier values, not with fixed ones,
        // because the splash screen has already been shown and hidden while the others have not.
        const double x = screen.view->x();
        const bool visible = screen.view->visible();
        const std::size_t mark = logSize();

        ApplicationFacade::getInstance().publish(
            screen.hide, platform::Record{{"transition", std::string("transitionRight")}});
        // Checked before time moves on, since a slide started by mistake would be over after the
        // 800 ms below.
        EXPECT_FALSE(screen.view->sliding()) << screen.hide;
        run().advance(SLIDE_MS);

        // No slide, no stored values, no stopped screams: only the notification itself.
        EXPECT_EQ(logFrom(mark), Lines{std::string("Sent ") + screen.hide});
        EXPECT_EQ(screen.view->x(), x) << screen.hide;
        EXPECT_EQ(screen.view->visible(), visible) << screen.hide;
        EXPECT_EQ(screen.view->parent(), nullptr) << screen.hide;
    }
}

}  // namespace
}  // namespace tantrum::testing
