// The prisoner's looks: faces, clothes, damage, the electric flicker, shaking, and that a
// killed prisoner draws nothing.

#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsFixture.hpp"
#include "action/model/vo/PrisonerFrames.hpp"
#include "platform/app/Random.hpp"
#include "platform/app/Runtime.hpp"
#include "platform/time/Clock.hpp"

namespace tantrum {
namespace {

using P = ActorPart;

/// The colour a part's canvas shows in its middle.
std::uint32_t shown(const AbstractActor& actor, P part) {
    // One pixel is enough, because fixtureSheet() fills each frame with a single flat colour and
    // puts its marker only in the frame's top left corner.
    return actor.canvasOf(part)->getPixel(test::CELL / 2, test::CELL / 2);
}

// The expected colour is built from the outfit and damage the actor reports now, so a check made
// after outfit() or damage() follows the new state. A name outside prisonerFrameNames() gives 0,
// the same value as a clear pixel.
std::uint32_t frame(const AbstractActor& actor, std::string_view suffix) {
    return test::fixtureColour(prisonerFrameName(actor.outfitMode(), actor.damageMode(), suffix));
}

/// True when no pixel of the canvas shows.
bool blank(const platform::BitmapData& canvas) {
    // The top byte of a pixel is its alpha, so a faint pixel counts as showing too. The whole
    // canvas is scanned, which also catches remains of an earlier frame away from the middle.
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            if (canvas.getPixel(x, y) >> 24)
                return false;
    return true;
}

/// What all fourteen canvases show: 1 the normal look, 2 the skeleton, 0 a mixture.
int look(const AbstractActor& actor) {
    bool normal = true, skeleton = true;
    // Both flags start true and can only fall. A canvas that shows neither of its two frames, or
    // canvases that disagree with each other, bring both down and give 0.
    for (std::size_t i = 0; i < ACTOR_PART_COUNT; ++i) {
        const P part = static_cast<P>(i);
        // The head is compared with the plain "Head" frame, so 1 is returned only for a happy,
        // conscious, unpressed prisoner; another face gives 0. BODY_BLUEPRINTS is indexed by the
        // part number, so its order must match ActorPart.
        const std::string_view suffix =
            part == P::HEAD_BODY ? std::string_view("Head") : BODY_BLUEPRINTS[i].suffix;
        normal = normal && shown(actor, part) == frame(actor, suffix);
        skeleton =
            skeleton &&
            shown(actor, part) == test::fixtureColour(skeletonFrameName(BODY_BLUEPRINTS[i].suffix));
    }
    return normal ? 1 : skeleton ? 2 : 0;
}

TEST(ActorLooks, TheFaceFollowsConsciousnessPressAndMood) {
    struct Case {
        bool unconscious, pressed, happy;
        const char* head;
    };
    // The rows fix the precedence. Unconsciousness beats press and mood: the first row sets all
    // three and still expects "HeadUnconscious". A press beats mood, which then only chooses
    // between the two pressed heads.
    for (const Case& c :
         {Case{true, true, true, "HeadUnconscious"}, Case{true, false, false, "HeadUnconscious"},
          Case{false, true, true, "HeadPressed"}, Case{false, true, false, "HeadPressed2"},
          Case{false, false, true, "Head"}, Case{false, false, false, "Head2"}}) {
        test::DungeonRun run;
        auto actor = run.prisoner(2);
        actor->happy(c.happy);
        // The press has to come before the fainting, because an unconscious prisoner ignores
        // pressed(true). In the other order the first row would no longer test a pressed prisoner
        // who faints.
        if (c.pressed)
            actor->pressed(true);
        if (c.unconscious)
            actor->unconscious(true, 1);
        EXPECT_EQ(shown(*actor, P::HEAD_BODY), frame(*actor, c.head)) << c.head;
        EXPECT_EQ(actor->deadNow(), c.unconscious);
        EXPECT_EQ(shown(*actor, P::ACTOR_BODY), frame(*actor, "Body"));
    }
}

TEST(ActorLooks, PressesAndMoodChangesOfAnUnconsciousPrisoner) {
    test::DungeonRun run;
    auto actor = run.prisoner();
    actor->unconscious(true, 0);
    const auto head = actor->canvasOf(P::HEAD_BODY);
    // Comparing versions catches a redraw that puts back the same pixels, which a colour check
    // would miss.
    const auto version = head->version();
    actor->pressed(true);
    EXPECT_FALSE(actor->pressedNow());
    EXPECT_EQ(head->version(), version);  // not even redrawn

    // The mood change is stored though the face stays unconscious: waking up below shows "Head2",
    // not "Head".
    actor->happy(false);
    EXPECT_EQ(shown(*actor, P::HEAD_BODY), frame(*actor, "HeadUnconscious"));

    actor->unconscious(false);
    EXPECT_EQ(shown(*actor, P::HEAD_BODY), frame(*actor, "Head2"));
    actor->happy(true);
    EXPECT_EQ(shown(*actor, P::HEAD_BODY), frame(*actor, "Head"));
    actor->pressed(true);
    EXPECT_EQ(shown(*actor, P::HEAD_BODY), frame(*actor, "HeadPressed"));
    actor->pressed(false);
    EXPECT_EQ(shown(*actor, P::HEAD_BODY), frame(*actor, "Head"));
}

TEST(ActorLooks, OnlyOutfitZeroDresses) {
    test::DungeonRun run;
    auto actor = run.prisoner();
    // Zero comes back after 1 and again after -1, so dressing is shown to work from an undressed
    // state, and a negative number undresses just as a positive one does.
    for (int n : {1, 0, 2, -1, 0}) {
        actor->outfit(n);
        const char* want = n == 0 ? "Dressed" : "UnDressed";
        EXPECT_EQ(actor->outfitMode(), want) << n;
        EXPECT_EQ(shown(*actor, P::ACTOR_BODY),
                  test::fixtureColour(prisonerFrameName(want, "Damage0", "Body")))
            << n;
        EXPECT_EQ(look(*actor), 1) << n;
    }
}

TEST(ActorLooks, DamageLevelsAreZeroToTwo) {
    test::DungeonRun run;
    auto actor = run.prisoner();
    actor->damage(2);
    EXPECT_EQ(actor->damageMode(), "Damage2");
    EXPECT_EQ(look(*actor), 1);
    // 3 and -1 lie just outside the range on either side. The rejected calls must leave the
    // earlier level in force, which the last check reads back as "Damage2".
    EXPECT_THROW(actor->damage(3), std::invalid_argument);
    EXPECT_THROW(actor->damage(-1), std::invalid_argument);
    EXPECT_EQ(actor->damageMode(), "Damage2");
}

TEST(ActorLooks, AFrameTheAtlasLacksLeavesItsCanvasClear) {
    // Only this one frame is left out. The others keep their usual cells and colours, so the head
    // can still be compared with frame().
    test::DungeonRun run(800, 1280, 1, test::fixtureAtlas({"ActorUnDressedDamage0Body"}));
    auto actor = run.prisoner();
    actor->outfit(1);
    EXPECT_TRUE(blank(*actor->canvasOf(P::ACTOR_BODY)));
    EXPECT_EQ(shown(*actor, P::HEAD_BODY), frame(*actor, "Head"));

    // No unconscious head exists at damage 1.
    actor->damage(1);
    actor->unconscious(true, 0);
    // A head was on this canvas before, so a clear canvas shows that a missing frame wipes the old
    // picture instead of leaving it there.
    EXPECT_TRUE(blank(*actor->canvasOf(P::HEAD_BODY)));
    actor->unconscious(false);
    EXPECT_EQ(shown(*actor, P::HEAD_BODY), frame(*actor, "Head"));
}

TEST(ActorLooks, ElectricityFlickersToTheSkeletonAndEndsOnTheNormalLook) {
    test::DungeonRun run;
    auto actor = run.prisoner();
    platform::Clock& clock = run.runner.clock();
    actor->thunder("FxThunder");
    EXPECT_TRUE(actor->flickering());
    int skeletons = 0, normals = 0;
    for (int tick = 0; tick < 300; ++tick) {
        clock.advance(50);  // the flicker ticks every 50 ms
        const int now = look(*actor);
        // A 0 would mean that some canvases had changed and others had not; each tick has to
        // switch all the parts together.
        ASSERT_NE(now, 0) << tick;
        (now == 2 ? skeletons : normals)++;
    }
    // With a chance of one in three, 300 ticks give a mean of 100 and a deviation of sqrt(300 *
    // 1/3 * 2/3), about 8.2. Three deviations are about 24.5, hence the bounds 75 and 125.
    EXPECT_GT(skeletons, 75);  // one tick in three, give or take three deviations
    EXPECT_LT(skeletons, 125);
    EXPECT_EQ(skeletons + normals, 300);

    // The flicker can be ended in two ways: thunder() without a name in the first round,
    // pressed(false) in the second.
    for (int stop = 0; stop < 2; ++stop) {
        actor->thunder("FxThunder");
        // Waiting for the skeleton makes the check below meaningful: stopping on a normal tick
        // would pass even if nothing were restored.
        while (look(*actor) != 2)
            clock.advance(50);  // the flicker ticks every 50 ms
        if (stop == 0)
            actor->thunder();
        else
            actor->pressed(false);
        EXPECT_FALSE(actor->flickering());
        EXPECT_EQ(look(*actor), 1);
        const auto version = actor->canvasOf(P::ACTOR_BODY)->version();
        // 500 ms is ten flicker periods, so a timer still running would have had the chance to
        // redraw.
        clock.advance(500);
        EXPECT_EQ(actor->canvasOf(P::ACTOR_BODY)->version(), version);
    }
}

TEST(ActorLooks, ShakingPushesTheTorsoEveryTenthOfASecond) {
    test::DungeonRun run;
    auto actor = run.prisoner();
    b2Body* torso = actor->body();
    const float mass = torso->GetMass();
    bool negative = false, positive = false;
    for (int i = 0; i < 200; ++i) {
        // An impulse changes velocity by impulse / mass, so mass times the change gives the push
        // back. No frame runs between the readings, so gravity adds nothing.
        const b2Vec2 before = torso->GetLinearVelocity();
        actor->doShake();
        const b2Vec2 push = mass * (torso->GetLinearVelocity() - before);
        for (float v : {push.x, push.y}) {
            // The bounds are 100 s^3 and 200 s^3 at scale s = 2, that is 800 and 1600. The half
            // unit allows for float rounding in the velocity difference.
            ASSERT_GE(std::abs(v), 800 - 0.5f);
            ASSERT_LE(std::abs(v), 1600 + 0.5f);
            (v < 0 ? negative : positive) = true;
        }
    }
    EXPECT_TRUE(negative && positive);

    platform::Clock& clock = run.runner.clock();
    actor->shakeStart();
    for (int i = 0; i < 3; ++i) {
        // The world is not stepped here, only the clock moves, so a new velocity must come from
        // the shake timer.
        const b2Vec2 before = torso->GetLinearVelocity();
        clock.advance(100);
        EXPECT_NE(torso->GetLinearVelocity(), before) << i;
    }
    actor->shakeStop();
    const b2Vec2 still = torso->GetLinearVelocity();
    clock.advance(1000);
    EXPECT_EQ(torso->GetLinearVelocity(), still);
}

TEST(ActorLooks, EachShakeDrawsTheSidewaysPushAndItsSignThenTheUpwardOnes) {
    // At ratio 0.75 the bounds 100 s^3 and 200 s^3 are not whole (337.5 and 675).
    for (const int height : {1280, 960}) {
        // The width keeps the 800 by 1280 proportions: a height of 960 gives 600.
        test::DungeonRun run(height * 5 / 8, height, 7);
        auto actor = run.prisoner();
        b2Body* torso = actor->body();
        const double m = std::pow(actor->scale(), 3);
        const double least = 100 * m, most = 200 * m;
        for (int i = 0; i < 20; ++i) {
            // The copy starts in the same state as the runtime's generator, so it foretells the
            // numbers doShake() will draw without using them up. It is taken anew before each
            // shake.
            platform::Random twin = run.runner.runtime().random;
            auto draw = [&] {
                // The lower bound is added before rounding down. For 337.5 and 675 the sum runs
                // from 337.5 to just under 676, giving whole numbers from 337 to 675.
                const double number = std::floor(twin.random() * (1 + most - least) + least);
                return twin.random() < 0.5 ? -number : number;
            };
            // One shake uses four random numbers in a fixed order: size and sign for x, then size
            // and sign for y. Separate statements keep that order; swapping them would break the
            // match with doShake().
            const double x = draw();
            const double y = draw();
            const b2Vec2 before = torso->GetLinearVelocity();
            actor->doShake();
            const b2Vec2 push = torso->GetMass() * (torso->GetLinearVelocity() - before);
            EXPECT_NEAR(push.x, x, 0.5) << height << " " << i;
            EXPECT_NEAR(push.y, y, 0.5) << height << " " << i;
        }
    }
}

TEST(ActorLooks, NothingIsDrawnOrShakenAfterAKill) {
    test::DungeonRun run;
    auto actor = run.prisoner();
    // Shaking and flickering are both running when the kill comes, so the kill itself has to stop
    // them.
    actor->shakeStart();
    actor->thunder("FxThunder");
    actor->doKill();
    EXPECT_FALSE(actor->shaking());
    EXPECT_FALSE(actor->flickering());

    // The shared pointers keep the canvases alive for the final comparison. Parts whose canvas is
    // null after the kill are skipped.
    std::vector<std::pair<std::shared_ptr<platform::BitmapData>, std::uint64_t>> left;
    for (std::size_t i = 0; i < ACTOR_PART_COUNT; ++i)
        if (const auto& canvas = actor->canvasOf(static_cast<P>(i)))
            left.emplace_back(canvas, canvas->version());
    // Without a remaining canvas the closing loop would check nothing and pass.
    ASSERT_FALSE(left.empty());

    actor->pressed(true);
    actor->pressed(false);
    actor->happy(false);
    actor->outfit(1);
    actor->damage(2);
    actor->unconscious(true, 1);
    actor->thunder("FxThunder");
    actor->shakeStart();
    actor->doShake();
    // One second covers twenty flicker periods and ten shake periods, enough to expose a timer
    // started by the calls above.
    run.runner.clock().advance(1000);
    actor->thunder();
    EXPECT_FALSE(actor->shaking());
    EXPECT_FALSE(actor->flickering());
    for (const auto& [canvas, version] : left)
        EXPECT_EQ(canvas->version(), version);
}

}  // namespace
}  // namespace tantrum
