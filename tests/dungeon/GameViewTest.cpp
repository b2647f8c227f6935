// The dungeon screen on the virtual clock with a seeded random source: the health under a
// held tool, faint and wake, the kill, dragging, the tilt, and what a show and a leave do.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "DungeonFixture.hpp"
#include "action/ApplicationFacade.hpp"
#include "action/model/SqlProxy.hpp"
#include "action/model/vo/SqlVO.hpp"
#include "action/view/components/gameview/Accel.hpp"
#include "action/view/components/gameview/Engine.hpp"
#include "action/view/components/gameview/GameView.hpp"
#include "action/view/components/gameview/actors/AbstractActor.hpp"
#include "action/view/components/gameview/actors/ActorBlueprint.hpp"
#include "action/view/components/gameview/actors/DollRest.hpp"
#include "action/view/components/gameview/actors/RagDoll.hpp"
#include "action/view/components/gameview/blood/BloodManager.hpp"
#include "action/view/components/gameview/dialogs/DialogManager.hpp"
#include "action/view/components/navigation/LowerBar.hpp"
#include "action/view/components/navigation/LowerBarHealthBar.hpp"
#include "action/view/components/navigation/LowerBarLeverage.hpp"
#include "action/view/components/navigation/LowerBarSelectorBtn.hpp"
#include "action/view/components/navigation/TopBar.hpp"
#include "platform/time/Clock.hpp"
#include "support/CaseName.hpp"

namespace tantrum::dungeon {
namespace {

// Drives the dungeon screen through simulated touches, tilts and app events, then checks the
// prisoner, panel, dialogs, sounds and message log frame by frame. A typical case starts to the
// menu, enters the dungeon with a prisoner index and optional stored values, picks a tool with a
// tap and holds the finger on the torso. Time moves only when a test steps frames or advances the
// clock, so frame counts and timer edges can be checked exactly. Where a test needs a known end to
// a treatment, it chooses the faint or the death before the hold starts. The helpers here add the
// selector tap, the hold up to the block and a reading of the health bar to the shared fixture.
class GameViewTest : public DungeonFixture {
  protected:
    // Taps the selector's centre, read at call time, so the tap follows the panel's present
    // layout. A second tap on a selected tool puts it off again, which the select dialog test
    // relies on.
    void tapSelector(const LowerBarSelectorBtn& selector) {
        const platform::Point p = centreOf(selector);
        run().tap(p.x, p.y);
    }
    /// Holds the finger on the torso until presses are blocked (or `limit` frames pass);
    /// returns the frames it took.
    int holdUntilBlocked(int limit = 400) {
        // The torso is read once, so the finger stays at that spot even if the body swings. It is
        // still down on return, and callers that go on must release it themselves.
        const platform::Point p = torso();
        run().down(p.x, p.y);
        const auto first = run().clock().frameCount();
        // The block is tested before each frame, so the result counts the frame that set it. The
        // limit ends a hold that never blocks, and the caller's frame count then fails instead of
        // the test hanging.
        while (!dungeon().blockMouseDown() &&
               run().clock().frameCount() - first < static_cast<std::uint64_t>(limit))
            frames(1);
        return static_cast<int>(run().clock().frameCount() - first);
    }
    // Reads the value on the panel's bar. The view's own currentHealth() is checked separately,
    // since the two can differ: with 40 stored the bar shows 40.33 while the view reports 40.
    double health() const { return panel().healthBar->health(); }
};

// One held-tool run. The frame count follows from the step of 0.33 a frame from 50.33: down to 0
// takes 50.33 / 0.33 = 152.5, so 153 frames, and up to 100 takes 49.67 / 0.33 = 150.5, so 151.
struct HoldCase {
    const char* selector;  ///< "left" or "right"
    Outcome outcome;
    int frames;
    // Exact end value, compared without tolerance because the health is clamped: 153 unclamped
    // steps down would give -0.16, and 151 steps up 100.16.
    double end;
    const char* dialog;
};

class HeldTool : public GameViewTest, public ::testing::WithParamInterface<HoldCase> {};

TEST_P(HeldTool, FromFiftyPointThirtyThreeReachesTheEndAtItsFrame) {
    const HoldCase c = GetParam();
    startToMenu();
    enterDungeon(0);
    // The outcome is fixed before the hold, as the same end of the bar can lead to either a faint
    // or a death.
    chooseOutcome(c.outcome);
    EXPECT_DOUBLE_EQ(health(), 50.33);
    // The name is wrapped in std::string because comparing two const char pointers would compare
    // addresses, not text.
    tapSelector(std::string(c.selector) == "left" ? *panel().selectorLeft : *panel().selectorRight);
    EXPECT_EQ(holdUntilBlocked(), c.frames);
    EXPECT_EQ(health(), c.end);
    EXPECT_EQ(dungeon().dialogManager()->currentView(), c.dialog);
    EXPECT_FALSE(dungeon().dragging());
    // The panel is reset: no selector on, no tool.
    EXPECT_FALSE(panel().selectorLeft->selected());
    EXPECT_FALSE(panel().selectorRight->selected());
    EXPECT_EQ(dungeon().currentFx(), std::nullopt);
}

// Crosses both tools with both outcomes. The frame count and end value depend only on the tool,
// the dialog only on the outcome.
INSTANTIATE_TEST_SUITE_P(Tools, HeldTool,
                         ::testing::Values(HoldCase{"left", Outcome::Faint, 153, 0, "ViewLost"},
                                           HoldCase{"left", Outcome::Death, 153, 0, "ViewDied"},
                                           HoldCase{"right", Outcome::Faint, 151, 100, "ViewLost"},
                                           HoldCase{"right", Outcome::Death, 151, 100, "ViewDied"}),
                         [](const auto& info) {
                             // The suffix must be unique in the suite and made of letters, digits
                             // or underscores, or GoogleTest rejects it; this gives names such as
                             // leftFaints.
                             return std::string(info.param.selector) +
                                    (info.param.outcome == Outcome::Faint ? "Faints" : "Dies");
                         });

// Covers the three ways a treatment can pause or end: leaving the area, releasing outside it and
// releasing inside it. Only a finger that is up and inside the area brings the health back to
// 50.33.
TEST_F(GameViewTest, AReleaseInsideTheAreaResetsTheHealthAndOneOutsideFreezesIt) {
    startToMenu();
    enterDungeon(0);
    tapSelector(*panel().selectorLeft);
    const platform::Point p = torso();
    run().down(p.x, p.y);
    frames(30);
    // Thirty steps of 0.33 take 9.9 off, leaving 40.43. The small tolerance absorbs the rounding
    // of repeated subtraction.
    EXPECT_NEAR(health(), 50.33 - 30 * 0.33, 1e-9);

    // Out of the area (over the top bar) the health holds, pressed or released.
    run().move(p.x, dungeon().tortureTop() / 2);
    frames(10);
    EXPECT_NEAR(health(), 50.33 - 30 * 0.33, 1e-9);
    run().up(p.x, dungeon().tortureTop() / 2);
    frames(10);
    EXPECT_NEAR(health(), 50.33 - 30 * 0.33, 1e-9);

    // Up inside the area, the next frame puts it back.
    run().move(p.x, p.y);
    frames(1);
    EXPECT_DOUBLE_EQ(health(), 50.33);

    // The shorter route: five frames bring the health to 48.68, and a release without leaving the
    // area resets it one frame later.
    run().down(p.x, p.y);
    frames(5);
    run().up(p.x, p.y);
    frames(1);
    EXPECT_DOUBLE_EQ(health(), 50.33);
}

// Pins both the formula for the edges and which of them belong to the area. Left and top are
// excluded, right and bottom included: x = 0 is out and 800 is in, y = tortureTop() is out and
// tortureBottom() is in.
TEST_F(GameViewTest, TheTortureAreaRunsFromUnderTheTopBarToAboveTheLever) {
    startToMenu();
    enterDungeon(0);
    const GameView& view = dungeon();
    EXPECT_EQ(view.tortureTop(), view.topBar()->barHeight());
    EXPECT_EQ(view.tortureBottom(), 1280 - panel().back->height() - panel().leverage->y());
    EXPECT_FALSE(view.inTortureArea({0, 600}));
    EXPECT_TRUE(view.inTortureArea({800, 600}));
    EXPECT_FALSE(view.inTortureArea({801, 600}));
    EXPECT_FALSE(view.inTortureArea({400, view.tortureTop()}));
    EXPECT_TRUE(view.inTortureArea({400, view.tortureBottom()}));
    EXPECT_FALSE(view.inTortureArea({400, view.tortureBottom() + 1}));
}

// With no tool selected a press grabs the body instead of treating it. The grab is checked a frame
// after the press, and the letting go a frame after the release.
TEST_F(GameViewTest, WithoutAToolAPressDragsThePrisonerAndNeverMovesTheHealth) {
    startToMenu();
    enterDungeon(0);
    const platform::Point p = torso();
    run().down(p.x, p.y);
    frames(1);
    ASSERT_TRUE(dungeon().dragging());
    ASSERT_NE(dungeon().actor(), nullptr);
    EXPECT_TRUE(dungeon().actor()->pressedNow());
    // Moves in 6-pixel steps, a frame each, so the physics can follow. The finger ends 120 pixels
    // to the right, while the check below asks the torso for only 20.
    for (int i = 1; i <= 20; ++i) {
        run().move(p.x + 6 * i, p.y);
        frames(1);
    }
    // The shackles hold it back, but it follows the finger.
    EXPECT_GT(torso().x, p.x + 20);
    EXPECT_DOUBLE_EQ(health(), 50.33);
    run().up(p.x + 120, p.y);
    frames(1);
    EXPECT_FALSE(dungeon().dragging());
    EXPECT_FALSE(dungeon().actor()->pressedNow());
}

TEST_F(GameViewTest, APressBesideThePrisonerGrabsItOnceTheFingerReachesIt) {
    startToMenu();
    enterDungeon(0);
    const platform::Point p = torso();
    // At x = 60 the press is inside the torture area but off the body. The finger then stays down,
    // so the grab must come from the move and not from a new press.
    run().down(60, p.y);
    frames(2);
    EXPECT_FALSE(dungeon().dragging());
    run().move(p.x, p.y);
    frames(1);
    EXPECT_TRUE(dungeon().dragging());
}

TEST_F(GameViewTest, WithAToolChosenAPressNeverDrags) {
    startToMenu();
    enterDungeon(0);
    tapSelector(*panel().selectorRight);
    const platform::Point p = torso();
    run().down(p.x, p.y);
    frames(20);
    EXPECT_FALSE(dungeon().dragging());
    // Twenty frames of the raising tool give about 50.33 + 6.6 = 56.93. The loose bounds only show
    // that the press treated the prisoner, and did not drag or finish it.
    EXPECT_LT(health(), 100);
    EXPECT_GT(health(), 50.33);
}

TEST_F(GameViewTest, AFaintBlocksPressesForNineSecondsAndWakesWithOneJolt) {
    startToMenu();
    enterDungeon(0);
    chooseOutcome(Outcome::Faint);
    tapSelector(*panel().selectorLeft);
    // The later times count from this frame, so the test stops at once if the faint comes at
    // another one.
    ASSERT_EQ(holdUntilBlocked(), 153);
    const std::vector<std::string> soundsAtFaint = sounds();
    EXPECT_EQ(soundsAtFaint.back(), "TicTacSound");
    ASSERT_NE(dungeon().actor(), nullptr);
    AbstractActor& prisoner = *dungeon().actor();
    EXPECT_TRUE(prisoner.deadNow());
    EXPECT_EQ(prisoner.damageMode(), "Damage2");
    run().up(400, 600);

    // Presses do nothing to the prisoner meanwhile: no drag, no health.
    frames(60);
    const platform::Point p = torso();
    run().down(p.x, p.y);
    frames(30);
    EXPECT_FALSE(dungeon().dragging());
    run().up(p.x, p.y);
    EXPECT_TRUE(dungeon().blockMouseDown());

    // Let it hang still, then the wake at 9000 ms jolts it once.
    const double faintAt = run().clock().now() - 90 * FRAME_MS;
    // Stops 1 ms before the wake is due. The 2 ms step further down then crosses it, so the block
    // is seen on both sides of the edge.
    run().advance(faintAt + 9000 - 1 - run().clock().now());
    EXPECT_TRUE(dungeon().blockMouseDown());
    const b2Vec2 before = prisoner.body()->GetLinearVelocity();
    run().advance(2);
    EXPECT_FALSE(dungeon().blockMouseDown());
    EXPECT_FALSE(prisoner.deadNow());
    // The speed is compared with the one just before the wake, so swinging left over from earlier
    // does not count as the jolt.
    EXPECT_GT((prisoner.body()->GetLinearVelocity() - before).Length(), 5);
    EXPECT_DOUBLE_EQ(health(), 50.33);
    EXPECT_EQ(prisoner.damageMode(), "Damage1");
    EXPECT_EQ(dungeon().currentHealth(), 50.33);
    // The lost-consciousness dialog stays until confirmed, and the prisoner can be dragged
    // through its backdrop.
    EXPECT_TRUE(dungeon().dialogManager()->visible());
    const platform::Point q = torso();
    run().down(q.x, q.y);
    frames(1);
    EXPECT_TRUE(dungeon().dragging());
}

// The reset mirrors the one after a faint at zero: waking from 0 gives 50.33, waking from 100
// gives 49.67, each 0.33 from the middle on the side it came from.
TEST_F(GameViewTest, AFaintAtFullHealthWakesWithADownwardReset) {
    startToMenu();
    enterDungeon(0);
    chooseOutcome(Outcome::Faint);
    tapSelector(*panel().selectorRight);
    ASSERT_EQ(holdUntilBlocked(), 151);
    ASSERT_NE(dungeon().actor(), nullptr);
    EXPECT_EQ(dungeon().actor()->damageMode(), "Damage0");
    run().up(400, 600);
    // No frame has passed since the faint, so an advance of exactly 9000 ms lands on the wake
    // itself.
    run().advance(9000);
    EXPECT_DOUBLE_EQ(health(), 49.67);
}

TEST_F(GameViewTest, AKillClearsTheStoredPrisonerTearsPartsOffAndShowsBlood) {
    startToMenu();
    enterDungeon(3);
    chooseOutcome(Outcome::Death);
    tapSelector(*panel().selectorLeft);
    const platform::Point p = torso();
    run().down(p.x, p.y);
    // Steps one frame short of the kill, with 50.33 - 152 * 0.33 = 0.17 left. The mark then sits
    // right before the killing frame, so the log read below holds that frame's messages only.
    // holdUntilBlocked() would run past this point.
    frames(152);
    const std::size_t mark = logSize();
    frames(1);
    ASSERT_TRUE(dungeon().blockMouseDown());
    const auto lines = logFrom(mark);
    const std::vector<std::string> cleared = {"Sent CharacterViewSetPrisoner", "Sent SetClothes",
                                              "Sent SetHealth", "Sent SetTime"};
    // The treatment stops at once first, with the fire's stop sound.
    ASSERT_GE(lines.size(), cleared.size() + 1);
    EXPECT_EQ(lines.front(), "Sent PlaySound");
    // Compares entries 1 to 4, after the sound at 0. Further messages may follow, but these four
    // must come in this order with nothing between them.
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.begin() + 5), cleared);
    EXPECT_EQ(sounds().back(), "DeadSound");
    EXPECT_EQ(dungeon().dialogManager()->currentView(), DialogManager::VIEW_DIED);

    ASSERT_NE(dungeon().actor(), nullptr);
    const AbstractActor& prisoner = *dungeon().actor();
    EXPECT_TRUE(prisoner.killedNow());
    const BloodManager& blood = *dungeon().bloodManager();
    EXPECT_TRUE(blood.visible());
    std::vector<bool> expected(6, false);  // the six places of the splashes
    // Ten parts share six splash places, so several torn parts can light the same one. A part
    // without a body counts as torn off. The index must mean the same part in KILL_BLUEPRINTS and
    // placeOfPart(), or the wrong splash is expected.
    for (int part = 0; part < 10; ++part)
        if (!prisoner.bodyOf(KILL_BLUEPRINTS[static_cast<std::size_t>(part)].part))
            expected[static_cast<std::size_t>(BloodManager::placeOfPart(part))] = true;
    // Place 0 must be among those hit, so the loop below cannot pass with an all-false list.
    EXPECT_TRUE(expected[0]);
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(blood.splash(i)->visible(), expected[i]) << "splash " << i;

    // Presses stay blocked; the died dialog takes OK only after 8.25 s.
    run().up(p.x, p.y);
    // Well past the 9000 ms at which a faint would wake, so this also shows that a kill starts no
    // such wake.
    run().advance(20000);
    EXPECT_TRUE(dungeon().blockMouseDown());
}

TEST_F(GameViewTest, AtRatioOneAQuarterGTiltGivesTheFullSidewaysGravity) {
    struct TiltCase {
        double x, gravityX;
    };
    startToMenu();
    enterDungeon(0);
    // The sideways gravity is -40 times the tilt, held within 10 either way: 0.1 gives -4, 0.25
    // just reaches -10, and 0.6 would give -24 but stays at -10. The downward part stays 10
    // throughout.
    for (const TiltCase c : {TiltCase{0.25, -10}, TiltCase{-0.25, 10}, TiltCase{0.1, -4},
                             TiltCase{0.6, -10}, TiltCase{0, 0}}) {
        run().tilt(c.x, 0, 1);
        // The world's gravity is read after a frame has run with the new tilt.
        frames(1);
        const b2Vec2 g = dungeon().enginePtr()->world()->GetGravity();
        EXPECT_NEAR(g.x, c.gravityX, 1e-5) << c.x;
        EXPECT_EQ(g.y, 10);
    }
    EXPECT_EQ(dungeon().accel()->scale(), 2);
}

TEST_F(GameViewTest, ThePrisonerLeftAloneSleepsAndTheLeverAToolATapOrATiltWakesIt) {
    struct Case {
        const char* what;
        std::function<void()> act;
    };
    // The actions are stored before the dungeon is entered, so the panel and the torso must be
    // looked up inside the lambdas, when they run, and not captured here.
    const std::vector<Case> cases = {
        {"the lever", [this] { panel().leverage->setState(LowerBarLeverage::STATE1); }},
        {"a tool", [this] { chooseTool(true, 0); }},
        {"a tap",
         [this] {
             const platform::Point p = torso();
             run().tap(p.x, p.y);
         }},
        {"a tilt", [this] { run().tilt(0.05, 0, 1); }},
    };
    startToMenu();
    enterDungeon(0);
    for (const Case& c : cases) {
        // Each round first waits out the quiet time plus 240 frames for the swinging to die down.
        // The wait is repeated because the previous action woke the doll, and the assert proves it
        // is asleep before the next one.
        frames(DollRest::QUIET_FRAMES + 8 * 30);
        const RagDoll& doll = *dungeon().actor()->ragDoll();
        ASSERT_EQ(doll.restState(), DollRest::State::ASLEEP) << "before " << c.what;
        c.act();
        frames(1);
        EXPECT_EQ(doll.restState(), DollRest::State::LIVELY) << c.what;
    }
}

// On a screen of 400 by 640 the factor is 20 instead of the 40 at ratio one, so the same 0.25 tilt
// gives 5, not 10. The accelerometer values are ready straight after the tilt; the world takes
// them, with x negated, on the next frame.
TEST_F(GameViewTest, TiltScalesWithTheScreenRatio) {
    startToMenu(400, 640);
    enterDungeon(0);
    run().tilt(0.25, 0.5, 1);
    EXPECT_DOUBLE_EQ(dungeon().accel()->accX(), 5);
    EXPECT_DOUBLE_EQ(dungeon().accel()->accY(), 10);
    frames(1);
    EXPECT_NEAR(dungeon().enginePtr()->world()->GetGravity().x, -5, 1e-5);
}

struct ClothesCase {
    double stored;
    const char* outfit;
    const char* lever;
};

class StoredClothes : public GameViewTest, public ::testing::WithParamInterface<ClothesCase> {};

// Only a stored 1 shows the prisoner undressed; 0, -1 and an out-of-range 7 fall back to dressed.
// The outfit and the lever are checked together because they must agree.
TEST_P(StoredClothes, ShowAsDressedUnlessStoredUndressed) {
    startToMenu();
    enterDungeon(4, -1, GetParam().stored);
    ASSERT_NE(dungeon().actor(), nullptr);
    EXPECT_EQ(dungeon().actor()->outfitMode(), GetParam().outfit);
    EXPECT_EQ(panel().leverage->state(), GetParam().lever);
}

INSTANTIATE_TEST_SUITE_P(
    Values, StoredClothes,
    ::testing::Values(ClothesCase{-1, "Dressed", "item0"}, ClothesCase{0, "Dressed", "item0"},
                      ClothesCase{1, "UnDressed", "item1"}, ClothesCase{7, "Dressed", "item0"}),
    [](const auto& info) { return "Stored" + tantrum::testing::caseName(info.param.stored); });

TEST_F(GameViewTest, ANewPrisonerStartsAtFiftyPointThirtyThreeWithDamageOne) {
    startToMenu();
    enterDungeon(1);
    EXPECT_DOUBLE_EQ(health(), 50.33);
    ASSERT_NE(dungeon().actor(), nullptr);
    EXPECT_EQ(dungeon().actor()->damageMode(), "Damage1");
    EXPECT_FALSE(dungeon().dialogManager()->visible());
    EXPECT_FALSE(dungeon().bloodManager()->visible());
}

// Checks one value in each damage band, where a lower health means a higher damage number. The bar
// shows 0.33 more than was stored, so 20 reads 20.33.
TEST_F(GameViewTest, AStoredHealthSetsTheDamageAtShow) {
    for (const auto& [stored, damage] : std::vector<std::pair<double, const char*>>{
             {20, "Damage2"}, {60, "Damage1"}, {80, "Damage0"}}) {
        startToMenu();
        enterDungeon(2, stored);
        EXPECT_DOUBLE_EQ(health(), stored + 0.33);
        ASSERT_NE(dungeon().actor(), nullptr);
        EXPECT_EQ(dungeon().actor()->damageMode(), damage) << stored;
        // Ends this round's game by hand so that the next can start from the menu. GoogleTest
        // calls TearDown() once more after the body, so it has to stand being called twice.
        TearDown();
    }
}

TEST_F(GameViewTest, LeavingStoresTheClothesAndHealthAndStopsTheScreams) {
    startToMenu();
    enterDungeon(0, 40, 1);
    const std::size_t mark = logSize();
    switchTo("ViewMenu");
    const auto lines = logFrom(mark);
    const std::vector<std::string> expected = {"Sent SwitchView", "Sent GameViewHide",
                                               "Sent SetClothes", "Sent SetHealth",
                                               "Sent StopScream"};
    ASSERT_GE(lines.size(), expected.size());
    // Only the first five messages are compared, as the menu's own may follow. The hide must come
    // before the two stores, and these before the scream stops.
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 5), expected);
    EXPECT_EQ(dungeon().currentClothes(), 1);
    EXPECT_EQ(dungeon().currentHealth(), 40);
}

TEST_F(GameViewTest, TheLeaveStoresEachValueUnderItsOwnNameAndTheReturnShowsThem) {
    startToMenu();
    enterDungeon(0, 40, 1);
    // Other values in the record meanwhile: the leave must write the screen's own.
    auto& hub = ApplicationFacade::getInstance();
    // 70 and 0 differ from the screen's 40 and 1, so a leave that failed to write, or swapped the
    // two values, would show up in the record.
    hub.publish(GameView::SET_HEALTH, platform::Record{{"health", 70.0}});
    hub.publish(GameView::SET_CLOTHES, platform::Record{{"clothes", 0.0}});
    switchTo("ViewMenu");
    run().advance(SLIDE_MS);
    EXPECT_EQ(testing::GameRun::record().health, 40);
    EXPECT_EQ(testing::GameRun::record().clothes, 1);

    switchTo("ViewGame");
    run().advance(SLIDE_MS);
    ASSERT_NE(dungeon().actor(), nullptr);
    // The stored 40 comes back with the usual 0.33 on top, so a leave and return does not lose the
    // treatment's progress.
    EXPECT_DOUBLE_EQ(health(), 40.33);
    EXPECT_EQ(dungeon().actor()->outfitMode(), "UnDressed");
    EXPECT_EQ(panel().leverage->state(), "item1");
}

TEST_F(GameViewTest, AShowCancelsTheWakeOfAFaintBeforeTheLeave) {
    startToMenu();
    enterDungeon(0);
    chooseOutcome(Outcome::Faint);
    tapSelector(*panel().selectorLeft);
    ASSERT_EQ(holdUntilBlocked(), 153);
    const double faintAt = run().clock().now();
    run().up(400, 600);
    switchTo("ViewMenu");
    run().advance(SLIDE_MS);
    switchTo("ViewGame");
    run().advance(SLIDE_MS);
    // The show woke the new prisoner at once.
    EXPECT_FALSE(dungeon().blockMouseDown());
    ASSERT_NE(dungeon().actor(), nullptr);
    AbstractActor& prisoner = *dungeon().actor();
    EXPECT_FALSE(prisoner.deadNow());

    // Around the time the old wake was due the new prisoner hangs on, unjolted.
    run().advance(faintAt + 9000 - 300 - run().clock().now());
    float fastest = 0;
    // The window has to reach over the old due time, so 18 frames suffice only while a frame lasts
    // more than about 17 ms. The highest speed is kept because a jolt could fade before the last
    // frame.
    for (int i = 0; i < 18; ++i) {
        frames(1);
        fastest = std::max(fastest, prisoner.body()->GetLinearVelocity().Length());
    }
    // A real wake changes the speed by more than 5, as the faint test shows, so 2 leaves room for
    // ordinary swaying.
    EXPECT_LT(fastest, 2.0f);
}

// The dialog outlives the leave and the new choice, and as long as it shows no actor is built. The
// press block and the blood are cleared by the show all the same.
TEST_F(GameViewTest, TheDiedDialogStillShowingKeepsTheNextShowFromBuildingAPrisoner) {
    startToMenu();
    enterDungeon(0);
    chooseOutcome(Outcome::Death);
    tapSelector(*panel().selectorLeft);
    holdUntilBlocked();
    run().up(400, 600);
    switchTo("ViewMenu");
    run().advance(SLIDE_MS);
    // A new prisoner is chosen while the died dialog was never confirmed.
    enterDungeon(2);
    EXPECT_EQ(dungeon().actor(), nullptr);
    EXPECT_EQ(dungeon().dialogManager()->currentView(), DialogManager::VIEW_DIED);
    EXPECT_FALSE(dungeon().blockMouseDown());
    EXPECT_FALSE(dungeon().bloodManager()->visible());
}

TEST_F(GameViewTest, WithNoPrisonerEveryShowBringsTheSelectDialogAndTheHealthStandsStill) {
    startToMenu();
    // An index of -1 stands for no prisoner, so there is no actor, and code reached from here must
    // cope with a null one.
    enterDungeon(-1);
    EXPECT_EQ(dungeon().actor(), nullptr);
    EXPECT_EQ(dungeon().dialogManager()->currentView(), DialogManager::VIEW_SELECT);
    tapSelector(*panel().selectorLeft);  // the backdrop takes it
    run().down(400, 600);
    frames(30);
    EXPECT_DOUBLE_EQ(health(), 50.33);
    EXPECT_FALSE(dungeon().dragging());
}

TEST_F(GameViewTest, ASelectDialogLeftOpenGoesAtOnceWhenAPrisonerIsChosen) {
    startToMenu();
    enterDungeon(-1);
    ASSERT_EQ(dungeon().dialogManager()->currentView(), DialogManager::VIEW_SELECT);
    // The player leaves without its OK, chooses the teacher elsewhere and comes back.
    switchTo("ViewMenu");
    run().advance(SLIDE_MS);
    enterDungeon(1);
    ASSERT_NE(dungeon().actor(), nullptr);
    // Gone by the end of the slide-in: the panel answers the first tap.
    EXPECT_FALSE(dungeon().dialogManager()->visible());
    tapSelector(*panel().selectorLeft);
    EXPECT_TRUE(panel().selectorLeft->selected());
    // The second tap puts the tool off again. Left on, it would make the press at the end treat
    // the prisoner and not drag it.
    tapSelector(*panel().selectorLeft);
    run().advance(1000);
    EXPECT_FALSE(dungeon().dialogManager()->visible());
    run().down(400, 600);
    frames(3);
    EXPECT_TRUE(dungeon().dragging());
}

TEST_F(GameViewTest, GoingToTheBackgroundEndsATreatmentAsAReleaseWouldAndKeepsThePrisoner) {
    startToMenu();
    enterDungeon(0);
    tapSelector(*panel().selectorLeft);
    const platform::Point p = torso();
    run().down(p.x, p.y);
    frames(10);
    ASSERT_TRUE(dungeon().effectsRunning());
    const AbstractActor* prisoner = dungeon().actor();
    // Drops the sounds of the treatment so far, so the list checked below holds only what going to
    // the background plays.
    clearSounds();

    run().deactivate();
    EXPECT_FALSE(dungeon().down());
    EXPECT_FALSE(dungeon().effectsRunning());
    EXPECT_FALSE(dungeon().screamLoopOn());
    EXPECT_FALSE(dungeon().allowTalkAngry());
    EXPECT_EQ(sounds(), std::vector<std::string>{"EffectsFireSoundStop"});
    // Seconds in the background (a frame a second) step the health no further down.
    const double before = health();
    run().advance(5000);
    EXPECT_GE(health(), before);
    EXPECT_EQ(dungeon().actor(), prisoner);
    EXPECT_FALSE(dungeon().blockMouseDown());
}

TEST_F(GameViewTest, GoingToTheBackgroundLetsGoOfADraggedPrisonerAtOnce) {
    startToMenu();
    enterDungeon(0);
    const platform::Point p = torso();
    run().down(p.x, p.y);
    frames(3);
    ASSERT_TRUE(dungeon().dragging());
    // No frame is stepped between this and the checks, so the grab must end inside the call,
    // unlike a normal release, which is checked a frame later.
    run().deactivate();
    EXPECT_FALSE(dungeon().dragging());
    EXPECT_FALSE(dungeon().down());
}

TEST_F(GameViewTest, AnExitRequestInTheDungeonSavesWhatALeaveWouldStore) {
    startToMenu();
    enterDungeon(0, 40);
    // Undressed by the lever, then fire held for 30 frames from the 50.33 it resets to.
    const LowerBarLeverage& lever = *panel().leverage;
    // The knob is found from the lever's own picture, 0.4 of its height above the origin, and
    // turned into screen coordinates. The short press, 3-pixel move and release then switch the
    // clothes to 1.
    const platform::Point knob = lever.lever()->localToGlobal({0, -lever.pictureHeight() * 0.4});
    run().down(knob.x, knob.y);
    run().move(knob.x + 3, knob.y);
    run().up(knob.x + 3, knob.y);
    ASSERT_EQ(dungeon().currentClothes(), 1);
    tapSelector(*panel().selectorLeft);
    const platform::Point p = torso();
    run().down(p.x, p.y);
    frames(30);
    // Taken before the exit request, with the finger still down, so the saved value can be
    // compared with the one in mid-treatment, about 40.43.
    const double live = dungeon().currentHealth();
    ASSERT_NEAR(live, 50.33 - 30 * 0.33, 1e-9);

    const std::size_t mark = logSize();
    run().exitRequest();
    // The order matters: the screen's values must reach the record before the save, or the
    // database would get the ones from before this visit.
    const std::vector<std::string> expected = {"Sent GameViewStore", "Sent SetClothes",
                                               "Sent SetHealth", "Sent SqlProxySaveAllData"};
    const auto lines = logFrom(mark);
    ASSERT_GE(lines.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 4), expected);
    const SqlVO& saved =
        ApplicationFacade::getInstance().findModel<SqlProxy>(SqlProxy::NAME)->sqlVO();
    EXPECT_EQ(saved.prisoner, 0);
    EXPECT_EQ(saved.clothes, 1);
    EXPECT_DOUBLE_EQ(saved.health, live);
}

TEST_F(GameViewTest, AClickWakesTheTorso) {
    startToMenu();
    enterDungeon(0);
    run().advance(8000);
    ASSERT_NE(dungeon().actor(), nullptr);
    b2Body* torsoBody = dungeon().actor()->body();
    // Puts the body to sleep by hand, so the result does not depend on whether it had settled in
    // the 8 seconds. The tap goes to a fixed spot and not to torso().
    torsoBody->SetAwake(false);
    run().tap(400, 300);
    EXPECT_TRUE(torsoBody->IsAwake());
}

}  // namespace
}  // namespace tantrum::dungeon
