// A doll left alone comes to rest within a few seconds, and everything that should move it
// wakes it at once.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "PhysicsFixture.hpp"
#include "action/view/components/gameview/Engine.hpp"
#include "action/view/components/gameview/actors/DollRest.hpp"
#include "action/view/components/gameview/actors/RagDoll.hpp"

namespace tantrum {
namespace {

using P = ActorPart;
using State = DollRest::State;

/// Frames (30 a second) within which a doll left alone must be asleep.
constexpr int FEW_SECONDS = 8 * 30;

// The defaulted comparison is exact, with no tolerance, so equal snapshots mean that not one
// sprite moved or turned at all.
struct Sprites {
    std::vector<double> values;
    bool operator==(const Sprites&) const = default;
};

Sprites spritesOf(const AbstractActor& actor) {
    Sprites s;
    for (std::size_t i = 0; i < ACTOR_PART_COUNT; ++i) {
        const auto& sprite = actor.spriteOf(static_cast<P>(i));
        s.values.insert(s.values.end(), {sprite->x(), sprite->y(), sprite->rotation()});
    }
    return s;
}

// Every body is dereferenced, so this is only for a whole doll; after a kill bodyOf() can return
// null.
bool anyAwake(const AbstractActor& actor) {
    for (std::size_t i = 0; i < ACTOR_PART_COUNT; ++i)
        if (actor.bodyOf(static_cast<P>(i))->IsAwake())
            return true;
    return false;
}

/// Runs frames until the doll sleeps; the number of frames, or -1 past FEW_SECONDS.
int framesToSleep(test::DungeonRun& run, AbstractActor& actor) {
    // Counting starts at 1, so a doll that falls asleep in the first frame still gives a positive
    // number and callers can test for > 0.
    for (int f = 1; f <= FEW_SECONDS; ++f) {
        run.frame(actor);
        if (actor.ragDoll()->restState() == State::ASLEEP)
            return f;
    }
    return -1;
}

TEST(DollRest, ADollLeftAloneSwingsAsBeforeForThreeSecondsThenSleepsStill) {
    // The sizes are 400 by 640, 800 by 1280 and 1600 by 2560. The doll's scale follows the screen,
    // so resting must not depend on one particular size.
    for (const int height : {640, 1280, 2560}) {
        test::DungeonRun run(height * 5 / 8, height);
        auto actor = run.prisoner();
        const std::string size = std::to_string(height);
        // The first seconds are the free swing: nothing damped, nothing put to sleep.
        for (int f = 1; f < DollRest::QUIET_FRAMES; ++f) {
            // The loop ends one frame short of QUIET_FRAMES, the last moment at which the doll
            // must still be lively with only its own damping: none on the leg, 0.1 on the head.
            run.frame(*actor);
            ASSERT_EQ(actor->ragDoll()->restState(), State::LIVELY) << size << " frame " << f;
            ASSERT_EQ(actor->bodyOf(P::LEG_L_BODY_F)->GetLinearDamping(), 0.0f) << size;
            ASSERT_FLOAT_EQ(actor->bodyOf(P::HEAD_BODY)->GetAngularDamping(), 0.1f) << size;
        }
        EXPECT_GT(framesToSleep(run, *actor), 0) << size;
        EXPECT_FALSE(anyAwake(*actor)) << size;
        // Asleep, the bodies keep their own damping and the sprites stay where they are.
        EXPECT_EQ(actor->bodyOf(P::LEG_L_BODY_F)->GetLinearDamping(), 0.0f) << size;
        EXPECT_FLOAT_EQ(actor->bodyOf(P::HEAD_BODY)->GetLinearDamping(), 0.1f) << size;
        // 60 * 30 frames are a minute at 30 a second, long enough for a slow creep or a
        // spontaneous waking to show.
        const Sprites before = spritesOf(*actor);
        for (int f = 0; f < 60 * 30; ++f)
            run.frame(*actor);
        EXPECT_EQ(spritesOf(*actor), before) << size;
        EXPECT_EQ(actor->ragDoll()->restState(), State::ASLEEP) << size;
    }
}

TEST(DollRest, EveryThingThatShouldMoveTheDollWakesItAtOnce) {
    struct Case {
        const char* what;
        std::function<void(test::DungeonRun&, AbstractActor&)> act;
    };
    const std::vector<Case> cases = {
        {"a drag",
         [](test::DungeonRun& run, AbstractActor& actor) {
             Engine& engine = run.screen->engine();
             b2Body* arm = actor.bodyOf(P::ARM_L_BODY_B);
             engine.drag().grab(arm, arm->GetPosition());
         }},
        {"a shake", [](test::DungeonRun&, AbstractActor& actor) { actor.doShake(); }},
        {"a wake (tap, lever, tool)",
         [](test::DungeonRun&, AbstractActor& actor) { actor.wake(); }},
        {"a tilt",
         [](test::DungeonRun& run, AbstractActor&) {
             // b2World::SetGravity wakes no body by itself, so the frame that follows has to
             // notice the change and wake the doll.
             run.screen->engine().world()->SetGravity(b2Vec2(-1.0f, Engine::GRAVITY_Y));
         }},
        {"an impulse from the world",
         [](test::DungeonRun&, AbstractActor& actor) {
             // The last argument wakes the body first; Box2D drops an impulse applied to a
             // sleeping body when it is false.
             actor.bodyOf(P::HEAD_BODY)->ApplyLinearImpulseToCenter(b2Vec2(50, 0), true);
         }},
    };
    for (const Case& c : cases) {
        test::DungeonRun run;
        auto actor = run.prisoner();
        ASSERT_GT(framesToSleep(run, *actor), 0) << c.what;
        c.act(run, *actor);
        // A single frame is allowed between the act and the checks, which is what "at once" means
        // here.
        run.frame(*actor);
        EXPECT_EQ(actor->ragDoll()->restState(), State::LIVELY) << c.what;
        EXPECT_TRUE(anyAwake(*actor)) << c.what;
        // Woken, it swings freely again and comes back to rest (a drag keeps it awake).
        if (run.screen->engine().drag().held()) {
            // While the finger holds on, twice the quiet time passes without sleep. The release
            // comes afterwards, so that the last check can expect rest in this case too.
            for (int f = 0; f < 2 * DollRest::QUIET_FRAMES; ++f)
                run.frame(*actor);
            EXPECT_EQ(actor->ragDoll()->restState(), State::LIVELY) << c.what;
            run.screen->engine().drag().release();
        }
        // Waking must restart the quiet count, so sleep cannot return much before QUIET_FRAMES.
        // The 2 makes room for the frame already run above, and the -1 of a timeout fails this
        // check as well.
        EXPECT_GT(framesToSleep(run, *actor), DollRest::QUIET_FRAMES - 2) << c.what;
    }
}

TEST(DollRest, TiltJitterInsideTheDeadBandLeavesItAsleepButASlowDriftAddsUpAndWakesIt) {
    test::DungeonRun run;
    auto actor = run.prisoner();
    b2World& world = *run.screen->engine().world();
    ASSERT_GT(framesToSleep(run, *actor), 0);
    const float band = static_cast<float>(DollRest::GRAVITY_DEAD_BAND);
    for (int f = 0; f < 300; ++f) {
        // Neighbouring frames differ by 1.6 bands, yet each lies only 0.8 from upright gravity.
        // The doll must therefore compare with the gravity it fell asleep under, not with that of
        // the frame before.
        world.SetGravity(b2Vec2(f % 2 ? 0.8f * band : -0.8f * band, Engine::GRAVITY_Y));
        run.frame(*actor);
    }
    EXPECT_EQ(actor->ragDoll()->restState(), State::ASLEEP);
    // A drift of a fiftieth of the band per frame: every step is inside it, the sum is not.
    world.SetGravity(b2Vec2(0.0f, Engine::GRAVITY_Y));
    int woken = -1;
    for (int f = 1; f <= 100 && woken < 0; ++f) {
        // The tilt reaches exactly one band at f = 50. The tolerance of 1 below covers rounding
        // and whether the limit itself already counts as outside.
        world.SetGravity(b2Vec2(f * band / 50, Engine::GRAVITY_Y));
        run.frame(*actor);
        if (actor->ragDoll()->restState() != State::ASLEEP)
            woken = f;
    }
    EXPECT_NEAR(woken, 50, 1);
}

TEST(DollRest, ATornDollIsLeftToFallAsItDid) {
    test::DungeonRun run;
    auto actor = run.prisoner();
    actor->doKill();
    // This is the time within which a whole doll must be asleep, so a torn one still lively at the
    // end has been left out of the resting.
    for (int f = 0; f < FEW_SECONDS; ++f)
        run.frame(*actor);
    EXPECT_EQ(actor->ragDoll()->restState(), State::LIVELY);
    for (std::size_t i = 0; i < ACTOR_PART_COUNT; ++i) {
        // Parts without a body after the kill are skipped. The rest must be awake and carry no
        // more damping than 0.1, the value the head has of its own.
        if (const b2Body* body = actor->bodyOf(static_cast<P>(i))) {
            EXPECT_TRUE(body->IsAwake());
            EXPECT_LE(body->GetLinearDamping(), 0.1f);
        }
    }
}

}  // namespace
}  // namespace tantrum
