// The tools in the dungeon: a treatment's sounds and screams in order, the restart block,
// angry and calm talk, the electric flicker, the health reset on a tool change and the
// stacking of the tool layers around the prisoner's head.

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "DungeonFixture.hpp"
#include "action/events/SoundEvent.hpp"
#include "action/model/vo/PrisonerFrames.hpp"
#include "action/view/components/gameview/GameView.hpp"
#include "action/view/components/gameview/actors/AbstractActor.hpp"
#include "action/view/components/gameview/effects/AbstractEffect.hpp"
#include "action/view/components/gameview/effects/EffectsManager.hpp"
#include "action/view/components/gameview/emmiters/EmmitersManager.hpp"
#include "action/view/components/navigation/LowerBar.hpp"
#include "action/view/components/navigation/LowerBarHealthBar.hpp"
#include "action/view/components/navigation/LowerBarMenu.hpp"
#include "action/view/components/navigation/LowerBarMenuBtn.hpp"
#include "action/view/components/navigation/LowerBarSelectorBtn.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/time/Clock.hpp"

namespace tantrum::dungeon {
namespace {

using ::testing::ElementsAreArray;

/// One request the screen raised: "PlaySound" or "PlayScream", its identifier, its time.
struct Request {
    // Both strings are copied when the event is heard and ms is read from the virtual clock at
    // that moment, so gaps between requests can be compared exactly.
    std::string name, id;
    double ms;
};

/// A tool as the panel chooses it, and what a treatment with it raises for the boss.
struct ToolCase {
    // The same text must come back from currentFx() once the tool is chosen. It also names the
    // parameterised tests, so it has to be unique and purely alphanumeric.
    const char* fx;
    bool left;
    std::size_t item;
    const char* start;  ///< "" for none
    // Empty for gas, like start. Tests check the first character with *tool.stop before they
    // expect a sound.
    const char* stop;
    const char* scream;
};

// The order is part of the contract: tests pick tools by index (0 fire, 1 thunder, 2 gas, 3 socks)
// and the suite below runs over 0 to 3. A new row in the middle would shift them all. The local
// static is built on the first call, so it is also ready when test names are generated.
const std::vector<ToolCase>& tools() {
    static const std::vector<ToolCase> cases = {
        {"FxFire", true, 0, "EffectsFireSoundStart", "EffectsFireSoundStop", "ScreamYellBossPress"},
        {"FxThunder", true, 1, "EffectsThunderSoundStart", "EffectsThunderSoundStop",
         "ScreamThunderBossPress"},
        {"FxToxic", false, 0, "", "", "ScreamChokeBossPress"},
        {"FxSocks", false, 1, "EffectsSockSoundStart", "EffectsSockSoundStop",
         "ScreamChokeBossPress"},
    };
    return cases;
}

class EffectsDungeonTest : public DungeonFixture {
  protected:
    /// Starts at the dungeon with the boss and listens to its sound and voice requests.
    void enter(std::uint64_t seed = 7, double prisoner = 0) {
        startToMenu(800, 1280, seed);
        enterDungeon(prisoner);
        // Listening starts after the prisoner is in the dungeon, so requests raised on the way in
        // are not recorded. The handles are kept because the subscriptions are tied to them.
        for (const char* name : {SoundEvent::PLAY_SOUND, SoundEvent::PLAY_SCREAM})
            listening_.push_back(dungeon().addListener(name, [this, name](platform::Event& e) {
                requests_.push_back({name, platform::asText(e.value()), run().clock().now()});
            }));
    }

    // Drops the listeners before the base class ends the run, since they capture this and read
    // run(). One test calls this by hand between prisoners and the framework calls it again
    // afterwards, so it must bear being run twice.
    void TearDown() override {
        listening_.clear();
        DungeonFixture::TearDown();
    }

    // The centre is worked out at the moment of the tap, so an object that has moved is still hit
    // where it stands now.
    void tapAt(const platform::DisplayObject& object) {
        const platform::Point p = centreOf(object);
        run().tap(p.x, p.y);
    }

    /// Chooses a tool on the panel as a player does and lets its machine move in.
    void choose(const ToolCase& tool) {
        chooseTool(tool.left, tool.item);
        // A failed ASSERT returns from this helper only; the calling test goes on and will fail at
        // its own checks.
        ASSERT_EQ(dungeon().currentFx(), std::optional<std::string>(tool.fx));
        // Forgets what the choice itself raised, so the tests below count from the finger press
        // on.
        requests_.clear();
    }

    /// The requests of one name since the last clear.
    std::vector<Request> of(const std::string& name) const {
        // Keeps the order of arrival, which lets callers subtract the times of neighbours to get
        // the gaps.
        std::vector<Request> found;
        for (const Request& r : requests_)
            if (r.name == name)
                found.push_back(r);
        return found;
    }
    std::vector<std::string> ids(const std::vector<Request>& rs) const {
        std::vector<std::string> out;
        for (const Request& r : rs)
            out.push_back(r.id);
        return out;
    }
    /// Every request but the smoke puffs' own sound, in order.
    std::vector<std::string> withoutPuffs() const {
        // The puffs come at random intervals between the other sounds, so an exact list for gas
        // can be compared only without them.
        std::vector<std::string> out;
        for (const Request& r : requests_)
            if (r.id != SoundEvent::EFFECTS_SMOKE_SOUND)
                out.push_back(r.id);
        return out;
    }

    std::vector<Request> requests_;
    // Declared after requests_ and therefore destroyed before it, so the handlers do not outlive
    // the list they write to.
    std::vector<platform::Handle> listening_;
};

// The parameter is an index into tools().
class EffectsToolTest : public EffectsDungeonTest,
                        public ::testing::WithParamInterface<std::size_t> {};

// One second of treatment, then one second of silence. For fire the full list is the start sound,
// four screams, the stop sound and the angry line, seven entries; for gas it is four screams and
// the angry line.
TEST_P(EffectsToolTest, ATreatmentRaisesItsSoundsScreamsAndTheAngryLineInOrder) {
    const ToolCase& tool = tools()[GetParam()];
    enter();
    choose(tool);
    const platform::Point p = torso();
    run().down(p.x, p.y);
    // The press alone does not start the treatment; the next frame does. The clock is read after
    // that frame, so it gives the time of the start.
    frames(1);
    ASSERT_TRUE(dungeon().effectsRunning());
    const double started = run().clock().now();
    run().advance(1000);
    run().up(p.x, p.y);
    EXPECT_FALSE(dungeon().effectsRunning());
    EXPECT_FALSE(dungeon().screamLoopOn());
    // The fifth scream would be due at 1200 ms, 200 ms after the release. This wait would let it
    // show up if the loop had not been stopped.
    run().advance(1000);

    std::vector<std::string> expected;
    if (*tool.start)
        expected.push_back(tool.start);
    for (int i = 0; i < 4; ++i)  // at 0, 300, 600 and 900 ms
        expected.push_back(tool.scream);
    if (*tool.stop)
        expected.push_back(tool.stop);
    expected.push_back("TalkAngryBossPress");
    EXPECT_THAT(withoutPuffs(), ElementsAreArray(expected));

    const auto screams = of(SoundEvent::PLAY_SCREAM);
    // The last entry is the angry line, which follows the release and not the 300 ms beat. With
    // five entries i runs over 0, 1 and 2, which are the three gaps between the four screams.
    for (std::size_t i = 0; i + 1 < screams.size() - 1; ++i)
        EXPECT_DOUBLE_EQ(screams[i + 1].ms - screams[i].ms, 300);
    EXPECT_DOUBLE_EQ(screams.front().ms, started);

    const std::size_t puffs = static_cast<std::size_t>(
        std::count_if(requests_.begin(), requests_.end(),
                      [](const Request& r) { return r.id == SoundEvent::EFFECTS_SMOKE_SOUND; }));
    // The first puff comes with the start. Gaps of 600 ms leave room for one more within the
    // second, gaps of 300 ms for three more (300, 600, 900), hence 2 to 4.
    if (std::string(tool.fx) == "FxToxic") {
        EXPECT_GE(puffs, 2u);  // every 300 to 600 ms over one second
        EXPECT_LE(puffs, 4u);
    } else {
        EXPECT_EQ(puffs, 0u);
    }
}

TEST_P(EffectsToolTest, TheMachineWorksAndTheParticlesFlyWhilePressed) {
    const ToolCase& tool = tools()[GetParam()];
    enter();
    choose(tool);
    const AbstractEffect* machine = dungeon().effectsManager()->current();
    ASSERT_NE(machine, nullptr);
    // Socks are checked on the centre container and the other tools on the left one. The sock
    // machine also stays still during the treatment, so its part is expected not to loop.
    const bool socks = std::string(tool.fx) == "FxSocks";
    const AbstractContainer& part = socks ? machine->centre() : machine->left();
    EXPECT_EQ(part.position(), part.shownPosition());
    const platform::Point p = torso();
    run().down(p.x, p.y);
    run().advance(250);
    EXPECT_EQ(part.looping(), !socks);
    EXPECT_GE(dungeon().emmitersManager()->numChildren(), 1u);
    ASSERT_NE(dungeon().actor(), nullptr);
    EXPECT_TRUE(dungeon().actor()->shaking());
    run().up(p.x, p.y);
    // No time passes between the release and these checks: machine and shaking must stop within
    // the release itself. The particles may take longer, since a flame stays in the layer for two
    // seconds after its end, so they are checked after 3000 ms.
    EXPECT_FALSE(part.looping());
    EXPECT_FALSE(dungeon().actor()->shaking());
    run().advance(3000);
    EXPECT_EQ(dungeon().emmitersManager()->numChildren(), 0u);
}

// Holds the finger down until the treatment ends by itself and blocks the mouse. That end must
// clear tool, machine and particles without waiting for the release, and the later release must
// find nothing left to stop.
TEST_P(EffectsToolTest, HeldToTheEndTheToolFaintsOrKillsAndStopsAtOnce) {
    const ToolCase& tool = tools()[GetParam()];
    enter();
    choose(tool);
    const platform::Point p = torso();
    run().down(p.x, p.y);
    int frames = 0;
    // The limit of 200 frames turns a tool that does not reach its end into a failure instead of
    // an endless loop.
    while (!dungeon().blockMouseDown() && frames < 200) {
        // this-> is needed because the local counter hides the method of the same name.
        this->frames(1);
        ++frames;
    }
    ASSERT_TRUE(dungeon().blockMouseDown()) << "no end after " << frames << " frames";
    // Left tools lower the health bar and right tools raise it from the same 50.33, so the two
    // ends lie a slightly different number of frames away.
    EXPECT_EQ(frames, tool.left ? 153 : 151);
    // The same frame's treatment step may start an empty treatment (no tool any more):
    // nothing of the tool runs.
    EXPECT_FALSE(dungeon().screamLoopOn());
    EXPECT_EQ(dungeon().currentFx(), std::nullopt);
    EXPECT_EQ(dungeon().effectsManager()->current(), nullptr);
    EXPECT_EQ(dungeon().emmitersManager()->currentFx(), EmmitersManager::FX_NONE);
    EXPECT_EQ(dungeon().emmitersManager()->numChildren(), 0u) << "the particles go at once";
    if (*tool.stop) {
        EXPECT_EQ(std::count(sounds().begin(), sounds().end(), std::string(tool.stop)), 1);
    }
    const std::size_t soundsBefore = sounds().size();
    run().up(p.x, p.y);
    EXPECT_FALSE(dungeon().allowTalkAngry());
    EXPECT_EQ(sounds().size(), soundsBefore) << "the release raises no stop sound again";
}

INSTANTIATE_TEST_SUITE_P(Tools, EffectsToolTest, ::testing::Values(0, 1, 2, 3),
                         [](const auto& info) { return std::string(tools()[info.param].fx); });

/// Whether a canvas shows exactly the frame `frame` cut from the prisoner's sheet.
bool shows(AbstractActor& actor, ActorPart part, const std::string& frame) {
    const auto expected = actor.spriteSheetDataByName(frame);
    const auto& canvas = actor.canvasOf(part);
    if (!expected || !canvas)
        return false;
    for (int y = 0; y < std::min(expected->height(), canvas->height()); y += 3)
        for (int x = 0; x < std::min(expected->width(), canvas->width()); x += 3)
            if (canvas->getPixel(x, y) != expected->getPixel(x, y))
                return false;
    return true;
}

// The look is checked after single frames because the skeleton comes and goes; a check after the
// whole time could land on either look. How often it shows is left open, but the release must
// restore body and head at once.
TEST_F(EffectsDungeonTest, ElectricityFlickersToTheSkeletonAndEndsOnTheNormalLook) {
    enter();
    choose(tools()[1]);
    ASSERT_NE(dungeon().actor(), nullptr);
    AbstractActor& boss = *dungeon().actor();
    // Taken before the press, while the boss still has his normal look, to be compared with the
    // canvas after the release.
    const std::string normal = prisonerFrameName(boss.outfitMode(), boss.damageMode(), "Body");
    const std::string skeleton = skeletonFrameName("Body");
    const platform::Point p = torso();
    run().down(p.x, p.y);
    int skeletons = 0;
    for (int f = 0; f < 20; ++f) {
        frames(1);
        skeletons += shows(boss, ActorPart::ACTOR_BODY, skeleton);
    }
    EXPECT_TRUE(boss.flickering());
    EXPECT_GT(skeletons, 0);
    run().up(p.x, p.y);
    EXPECT_FALSE(boss.flickering());
    EXPECT_TRUE(shows(boss, ActorPart::ACTOR_BODY, normal));
    EXPECT_TRUE(shows(boss, ActorPart::HEAD_BODY,
                      prisonerFrameName(boss.outfitMode(), boss.damageMode(), "Head2")));
}

// With T as the first start, the release is at T + 200, the second press at T + 400, the check
// that nothing runs at T + 800 and the check that it runs at T + 1100. The finger stays down, so
// the press is held back and not lost.
TEST_F(EffectsDungeonTest, ASecondPressWithinTheBlockStartsWhenTheBlockEnds) {
    enter();
    choose(tools()[0]);
    const platform::Point p = torso();
    run().down(p.x, p.y);
    frames(1);
    const double first = run().clock().now();
    run().advance(200);
    run().up(p.x, p.y);
    // Computed from the clock instead of a fixed 200 ms, so the second press falls at T + 400
    // whatever time the release took.
    run().advance(first + 400 - run().clock().now());
    run().down(p.x, p.y);
    run().advance(400);
    EXPECT_FALSE(dungeon().effectsRunning()) << "blocked for 1000 ms from the first start";
    run().advance(300);
    ASSERT_TRUE(dungeon().effectsRunning());
    const auto starts = of(SoundEvent::PLAY_SOUND);
    ASSERT_EQ(ids(starts),
              (std::vector<std::string>{"EffectsFireSoundStart", "EffectsFireSoundStop",
                                        "EffectsFireSoundStart"}));
    EXPECT_GE(starts[2].ms, first + 1000);
    // The delayed start is taken up by a frame, so it may come up to one frame after the block
    // ends.
    EXPECT_LT(starts[2].ms, first + 1000 + FRAME_MS + 1);
}

// The place of the release decides about the angry line: above the area the treatment still stops,
// but the permission to talk is withdrawn. The later tap shows that it is not kept for the next
// release.
TEST_F(EffectsDungeonTest, AReleaseOutsideTheTortureAreaStopsWithoutTheAngryLineAndEndsItsTurn) {
    enter();
    choose(tools()[0]);
    const platform::Point p = torso();
    run().down(p.x, p.y);
    run().advance(500);
    const double above = dungeon().tortureTop() / 2;  // on the top bar
    run().move(p.x, above);
    run().up(p.x, above);
    EXPECT_FALSE(dungeon().effectsRunning());
    EXPECT_FALSE(dungeon().allowTalkAngry());
    // A plain tap inside the area afterwards starts no treatment, and has no line to speak.
    run().advance(100);
    run().tap(p.x, p.y);
    run().advance(500);
    const auto sounds = ids(of(SoundEvent::PLAY_SOUND));
    // The stop sound is still the last one, so the tap started no treatment.
    EXPECT_EQ(sounds.back(), "EffectsFireSoundStop");
    for (const std::string& id : ids(of(SoundEvent::PLAY_SCREAM)))
        EXPECT_NE(id, "TalkAngryBossPress");
}

TEST_F(EffectsDungeonTest, ALeaveDuringATreatmentLeavesNoAngryLineForTheReturn) {
    enter();
    choose(tools()[0]);
    const platform::Point p = torso();
    run().down(p.x, p.y);
    run().advance(500);
    // Back to the menu with the finger still down: the screen no longer hears its release.
    run().key(platform::KEY_BACK);
    run().up(p.x, p.y);
    run().advance(SLIDE_MS);
    EXPECT_FALSE(dungeon().allowTalkAngry());
    switchTo("ViewGame");
    run().advance(SLIDE_MS);
    requests_.clear();
    // Asked for again, because the prisoner's place is only known for certain once the screen has
    // slid back in.
    const platform::Point q = torso();
    run().tap(q.x, q.y);
    run().advance(500);
    for (const std::string& id : ids(of(SoundEvent::PLAY_SCREAM)))
        EXPECT_NE(id, "TalkAngryBossPress");
}

// No press takes place here. The tool being chosen is enough for the stop sound, and the exact
// list shows that it is sent once and without a start sound.
TEST_F(EffectsDungeonTest, LeavingWithAToolChosenSendsItsStopSound) {
    enter();
    choose(tools()[3]);
    switchTo("ViewMenu");
    run().advance(SLIDE_MS);
    EXPECT_EQ(ids(of(SoundEvent::PLAY_SOUND)), std::vector<std::string>{"EffectsSockSoundStop"});
}

// Two steps are checked apart: leaving removes the particles, and after the next show the tool is
// forgotten and its machine is back in hiding.
TEST_F(EffectsDungeonTest, AShowPutsTheMachinesAwayAndForgetsTheTool) {
    enter();
    choose(tools()[0]);
    const platform::Point p = torso();
    run().down(p.x, p.y);
    run().advance(300);
    switchTo("ViewMenu");
    run().advance(SLIDE_MS);
    EXPECT_EQ(dungeon().emmitersManager()->numChildren(), 0u) << "the flame went at once";
    switchTo("ViewGame");
    frames(1);
    EXPECT_EQ(dungeon().effectsManager()->current(), nullptr);
    EXPECT_EQ(dungeon().emmitersManager()->currentFx(), EmmitersManager::FX_NONE);
    // Fetched by index, because current() is already null and no longer leads to the machine that
    // was in use.
    const AbstractEffect& fire =
        *dungeon().effectsManager()->machine(EffectsManager::FX_FIRE_INDEX);
    for (const auto& c : fire.containers()) {
        EXPECT_EQ(c->position(), c->hiddenPosition());
        EXPECT_FALSE(c->back()->visible());
        EXPECT_FALSE(c->looping());
    }
}

// The angry line hangs on the treatment having started and not on a start sound. Gas has none, so
// it would stay silent if the permission were tied to that sound.
TEST_F(EffectsDungeonTest, GasStartsWithoutASoundButAllowsTheAngryLine) {
    enter();
    choose(tools()[2]);
    const platform::Point p = torso();
    run().down(p.x, p.y);
    frames(1);
    EXPECT_TRUE(dungeon().allowTalkAngry());
    for (const std::string& id : ids(of(SoundEvent::PLAY_SOUND)))
        EXPECT_EQ(id, SoundEvent::EFFECTS_SMOKE_SOUND);
    run().up(p.x, p.y);
    EXPECT_EQ(ids(of(SoundEvent::PLAY_SCREAM)).back(), "TalkAngryBossPress");
    EXPECT_FALSE(dungeon().allowTalkAngry()) << "once per treatment";
}

TEST_F(EffectsDungeonTest, ChoosingAToolPutsTheHealthBackUnlessUnconscious) {
    enter();
    choose(tools()[0]);
    const platform::Point p = torso();
    run().down(p.x, p.y);
    frames(30);
    const double above = dungeon().tortureTop() / 2;
    // Released above the area, so the stop brings no angry line and the health can be read without
    // a talk in between.
    run().move(p.x, above);
    run().up(p.x, above);
    frames(2);
    const double held = panel().healthBar->health();
    ASSERT_LT(held, 45);
    tapAt(*panel().selectorLeft);  // off: no tool, the health stays
    frames(2);
    EXPECT_EQ(dungeon().currentFx(), std::nullopt);
    EXPECT_DOUBLE_EQ(panel().healthBar->health(), held);
    tapAt(*panel().selectorRight);  // toxic gas: back to 50.33
    EXPECT_DOUBLE_EQ(panel().healthBar->health(), 50.33);

    // Waits out the 1000 ms block of an earlier treatment, so the next press starts without delay.
    run().advance(1000);
    run().down(p.x, p.y);
    frames(10);
    run().move(p.x, above);
    run().up(p.x, above);
    const double raised = panel().healthBar->health();
    ASSERT_GT(raised, 52);
    ASSERT_NE(dungeon().actor(), nullptr);
    // Set directly on the actor, which spares the test a whole treatment up to the faint.
    dungeon().actor()->unconscious(true, 0);
    tapAt(*panel().selectorLeft);
    EXPECT_EQ(dungeon().currentFx(), std::optional<std::string>("FxFire"));
    EXPECT_DOUBLE_EQ(panel().healthBar->health(), raised) << "no reset while unconscious";
}

TEST_F(EffectsDungeonTest, ToolLayersStandAroundThePrisonersHead) {
    enter();
    const GameView& view = dungeon();
    // A higher child index is drawn later and so lies in front.
    const auto at = [&view](const platform::DisplayObject* o) { return view.childIndex(o); };
    for (const ToolCase& tool : tools()) {
        choose(tool);
        ASSERT_NE(view.actor(), nullptr);
        // Read again for each tool, since choosing one reorders the layers.
        const int head = at(view.actor()->headSprite().get());
        const int machines = at(view.effectsManager().get());
        const int particles = at(view.emmitersManager().get());
        // True where the particles lie in front of the machine. With the head at 5, gas and socks
        // give machine 6 and particles 7; fire and thunder give particles 6 and machine 7.
        const bool inFront = std::string(tool.fx) == "FxToxic" || std::string(tool.fx) == "FxSocks";
        if (inFront) {
            EXPECT_EQ(machines, head + 1) << tool.fx;
            EXPECT_EQ(particles, machines + 1) << tool.fx;
        } else {
            EXPECT_EQ(particles, head + 1) << tool.fx;
            EXPECT_EQ(machines, particles + 1) << tool.fx;
        }
        // Unchoose before the next tool, as a player taps the selector off.
        tapAt(tool.left ? *panel().selectorLeft : *panel().selectorRight);
        run().advance(800);
    }
}

TEST_F(EffectsDungeonTest, ADragMakesThePrisonerTalkCalmly) {
    enter();
    const platform::Point p = torso();
    run().down(p.x, p.y);
    frames(1);
    ASSERT_TRUE(dungeon().dragging());
    const double grabbed = run().clock().now();
    run().advance(5000);
    run().up(p.x, p.y);
    frames(1);
    run().advance(2000);
    const auto talk = of(SoundEvent::PLAY_SCREAM);
    // The first line comes at 1 ms and the gaps are at most 949 ms, so the sixth comes at 4746 ms
    // at the latest, still within the 5000 ms of the drag.
    ASSERT_GE(talk.size(), 6u);
    EXPECT_DOUBLE_EQ(talk.front().ms,
                     grabbed + 1);  // the first calm line comes 1 ms after the grab
    for (std::size_t i = 0; i < talk.size(); ++i) {
        EXPECT_EQ(talk[i].id, "TalkCalmBossPress");
        if (i > 0) {
            EXPECT_GE(talk[i].ms - talk[i - 1].ms, 250);
            EXPECT_LE(talk[i].ms - talk[i - 1].ms, 949);
        }
    }
    // The 2000 ms after the release are longer than two of the largest gaps, so a talk that went
    // on would break this limit.
    EXPECT_LE(talk.back().ms, grabbed + 5000 + FRAME_MS);
    EXPECT_TRUE(of(SoundEvent::PLAY_SOUND).empty()) << "a drag has no tool sounds";
}

TEST_F(EffectsDungeonTest, LeavingWhileDraggingEndsTheCalmTalk) {
    enter();
    const platform::Point p = torso();
    run().down(p.x, p.y);
    frames(1);
    ASSERT_TRUE(dungeon().dragging());
    switchTo("ViewMenu");
    run().advance(SLIDE_MS);
    requests_.clear();
    // More than three times the largest gap of 949 ms, so a talk still running would be heard.
    run().advance(3000);
    EXPECT_TRUE(of(SoundEvent::PLAY_SCREAM).empty()) << "no calm talk from a screen that has left";
    run().up(p.x, p.y);
}

// The prisoner's index picks the word in the middle of the identifier: 1 gives
// ScreamThunderTeacherPress and TalkAngryTeacherPress. One frame of treatment is enough for a
// single scream.
TEST_F(EffectsDungeonTest, EachPrisonerScreamsInItsOwnVoice) {
    const std::vector<std::string> words = {"Boss", "Teacher", "Girl", "Boy", "Mother"};
    for (std::size_t prisoner = 0; prisoner < words.size(); ++prisoner) {
        enter(7, static_cast<double>(prisoner));
        choose(tools()[1]);
        const platform::Point p = torso();
        run().down(p.x, p.y);
        frames(1);
        run().up(p.x, p.y);
        EXPECT_THAT(ids(of(SoundEvent::PLAY_SCREAM)),
                    ElementsAreArray({"ScreamThunder" + words[prisoner] + "Press",
                                      "TalkAngry" + words[prisoner] + "Press"}));
        listening_.clear();
        // Ends this run so that the next enter() starts afresh with another prisoner. The recorded
        // requests are cleared by choose().
        TearDown();
    }
}

}  // namespace
}  // namespace tantrum::dungeon
