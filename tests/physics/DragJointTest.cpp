// The engine's drag joint: grabbing, pulling and letting go, the body under the finger, and
// a hold whose joint the world destroys with its body (a prisoner rebuilt, a part torn off,
// the engine itself gone).

#include <gtest/gtest.h>

#include <set>

#include "PhysicsFixture.hpp"
#include "action/view/components/gameview/Engine.hpp"
#include "platform/display/Stage.hpp"

namespace tantrum {
namespace {

using P = ActorPart;

// An engine on a stage, without screen or prisoner. Joining the stage is what gives the engine its
// world, so world() may be used only after the constructor has added it.
struct EngineRun {
    EngineRun() : runner(test::quietRun(800, 1280)) { runner.stage().addChild(engine); }
    platform::HeadlessRunner runner;
    std::shared_ptr<Engine> engine = std::make_shared<Engine>();
    b2World& world() { return *engine->world(); }
};

/// The drag joints in the world.
int mouseJoints(b2World& world) {
    // The comparison adds 0 or 1, so the joints that hold a doll together are passed over.
    int n = 0;
    for (b2Joint* j = world.GetJointList(); j; j = j->GetNext())
        n += j->GetType() == e_mouseJoint;
    return n;
}

TEST(DragJoint, GrabsPullsAndLetsGoWithThreeHundredTimesTheMass) {
    EngineRun run;
    // Without gravity the spring alone moves the box, and it can settle on the target instead of
    // hanging below it.
    run.world().SetGravity(b2Vec2(0, 0));
    b2Body* box = run.engine->createElement().createDynamicBox(1, 1, 0, 0.5f, 0.5f, 0, 0, 3);
    // The box is put to sleep so that the check after grab() proves that grabbing wakes it.
    box->SetAwake(false);
    DragJoint& drag = run.engine->drag();
    EXPECT_FALSE(drag.held());
    ASSERT_TRUE(drag.grab(box, b2Vec2(1, 1)));
    EXPECT_TRUE(box->IsAwake());
    EXPECT_EQ(drag.body(), box);
    b2MouseJoint* joint = drag.joint();
    EXPECT_EQ(joint->GetBodyA(), run.engine->groundBody());
    EXPECT_FLOAT_EQ(joint->GetMaxForce(), 300 * box->GetMass());
    EXPECT_TRUE(joint->GetCollideConnected());
    // b2LinearStiffness turns frequency and damping ratio into the joint's units by way of the
    // masses. The ground is static and has none, so the box's mass alone decides the result.
    float stiffness = 0, damping = 0;
    // A spring of 5 Hz with a damping ratio of 0.7.
    b2LinearStiffness(stiffness, damping, 5.0f, 0.7f, run.engine->groundBody(), box);
    EXPECT_FLOAT_EQ(joint->GetStiffness(), stiffness);
    EXPECT_FLOAT_EQ(joint->GetDamping(), damping);

    drag.moveTo(b2Vec2(4, 1));
    EXPECT_EQ(joint->GetTarget(), b2Vec2(4, 1));
    for (int i = 0; i < 30; ++i)
        run.engine->update();
    EXPECT_NEAR(box->GetPosition().x, 4, 0.1);

    // A second grab replaces the hold; letting go twice is harmless.
    b2Body* other = run.engine->createElement().createDynamicCircle(8, 8, 0.5f, 0, 0, 1);
    ASSERT_TRUE(drag.grab(other, b2Vec2(8, 8)));
    EXPECT_EQ(mouseJoints(run.world()), 1);
    EXPECT_EQ(drag.body(), other);
    drag.release();
    drag.release();
    // With nothing held, moving the target must do nothing; in particular it must not bring a
    // joint back.
    drag.moveTo(b2Vec2(0, 0));
    EXPECT_FALSE(drag.held());
    EXPECT_EQ(run.world().GetJointCount(), 0);
}

TEST(DragJoint, RefusesStaticBodiesNothingAndAnEngineNotSetUp) {
    EngineRun run;
    b2Body* peg = run.engine->createElement().createStaticCircleFiltered(1, 1, 1, 0, 0, 1, 2);
    EXPECT_FALSE(run.engine->drag().grab(peg, b2Vec2(1, 1)));
    EXPECT_FALSE(run.engine->drag().grab(nullptr, b2Vec2(1, 1)));
    EXPECT_EQ(run.world().GetJointCount(), 0);

    // This engine never joins a stage. The body offered to it is dynamic and valid in its own
    // world, so the refusal can only be due to the engine.
    Engine unset;
    b2World foreign(b2Vec2(0, 10));
    b2BodyDef def;
    def.type = b2_dynamicBody;
    EXPECT_FALSE(unset.drag().grab(foreign.CreateBody(&def), b2Vec2(0, 0)));
    EXPECT_EQ(unset.dynamicBodyAt(b2Vec2(0, 0)), nullptr);
}

TEST(Engine, FindsTheBodyUnderTheFingerPassingOverStaticOnes) {
    EngineRun run;
    const CreateElement& make = run.engine->createElement();
    make.createStaticCircleFiltered(5, 5, 1, 0, 0, 1, 2);
    b2Body* box = make.createDynamicBoxFiltered(5, 5, 0, 0.5f, 0.5f, 0, 0, 1, 4);
    // The point is about 0.28 from the common centre, inside both shapes, so the static peg must
    // not hide the box. At 5.8 the distance is 0.8, still within the peg's radius of 1 but beyond
    // the box.
    EXPECT_EQ(run.engine->dynamicBodyAt(b2Vec2(5.2f, 5.2f)), box);
    EXPECT_EQ(run.engine->dynamicBodyAt(b2Vec2(5.8f, 5.0f)), nullptr);  // on the peg only
    EXPECT_EQ(run.engine->dynamicBodyAt(b2Vec2(20, 20)), nullptr);
}

TEST(DragJoint, APrisonerRebuiltUnderTheFingerTakesTheJointAlong) {
    test::DungeonRun run;
    Engine& engine = run.screen->engine();
    b2World& world = *engine.world();
    auto actor = run.prisoner(0);
    for (P part : {P::ARM_L_BODY_B, P::HEAD_BODY, P::LEG_R_BODY_F}) {
        b2Body* held = actor->bodyOf(part);
        // The target lies away from the part, so the joint is under tension while the frames run.
        ASSERT_TRUE(engine.drag().grab(held, held->GetPosition() + b2Vec2(2, 3)));
        for (int i = 0; i < 10; ++i)
            run.frame(*actor);
        // The new prisoner is built before the assignment destroys the old one, so for a moment
        // two dolls share the world and the hold still belongs to the first.
        actor = run.prisoner(static_cast<int>(part) % 5);  // the old one is destroyed
        EXPECT_FALSE(engine.drag().held());
        EXPECT_EQ(mouseJoints(world), 0);
        engine.drag().moveTo(b2Vec2(1, 1));
        engine.drag().release();
        // Exactly one doll may remain: 13 joints for its 14 parts, plus four more joints and four
        // more bodies. The single body counted first is the ground. Anything left of the old doll
        // would raise these totals.
        EXPECT_EQ(world.GetJointCount(), 13 + 4);
        EXPECT_EQ(world.GetBodyCount(), 1 + 14 + 4);
        run.frame(*actor);
    }
    ASSERT_TRUE(engine.drag().grab(actor->body(), actor->body()->GetPosition()));
    // destroy() alone must end the hold. The reset() that follows then tears down an actor already
    // destroyed, which has to be harmless.
    actor->destroy();
    EXPECT_FALSE(engine.drag().held());
    actor.reset();
    EXPECT_EQ(world.GetJointCount(), 0);
}

TEST(DragJoint, AKillTearingOffTheHeldPartClearsTheHoldAndNoOther) {
    // Whether the held part survives depends on the seed and the part. Both outcomes are
    // collected, and the last check fails if one of them never occurred, since half of the
    // expectations would then be untested.
    std::set<bool> outcomes;
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        test::DungeonRun run(800, 1280, seed);
        Engine& engine = run.screen->engine();
        for (const KillBlueprint& kill : KILL_BLUEPRINTS) {
            auto actor = run.prisoner();
            b2Body* held = actor->bodyOf(kill.part);
            ASSERT_TRUE(engine.drag().grab(held, held->GetPosition() + b2Vec2(-1, 2)));
            run.frame(*actor);
            actor->doKill();
            // A null body after the kill marks the part as torn off, and its joint must have gone
            // with it. A surviving part has to stay held, by the same joint count of one.
            const bool survived = actor->bodyOf(kill.part) != nullptr;
            outcomes.insert(survived);
            EXPECT_EQ(engine.drag().held(), survived);
            EXPECT_EQ(mouseJoints(*engine.world()), survived ? 1 : 0);
            if (survived) {
                EXPECT_EQ(engine.drag().body(), held);
            }
            // The finger keeps moving in both outcomes, so a stale joint pointer left by the kill
            // would be used here.
            for (int i = 0; i < 5; ++i) {
                engine.drag().moveTo(b2Vec2(5, 5));
                run.frame(*actor);
            }
            engine.drag().release();
            actor.reset();
            EXPECT_EQ(engine.world()->GetJointCount(), 0);
            // Only the ground is left, so the actor takes its remaining bodies with it, whether or
            // not a part was torn off.
            EXPECT_EQ(engine.world()->GetBodyCount(), 1);
        }
    }
    EXPECT_EQ(outcomes, (std::set<bool>{false, true}));
}

TEST(DragJoint, AnEngineDestroyedWithAJointAliveTakesItAndLeavesItsDollsHarmless) {
    {
        EngineRun run;
        b2Body* box = run.engine->createElement().createDynamicBox(1, 1, 0, 0.5f, 0.5f, 0, 0, 1);
        ASSERT_TRUE(run.engine->drag().grab(box, b2Vec2(2, 2)));
        run.engine->update();
        // The stage and the fixture each hold a reference. Both must be dropped for the engine to
        // be destroyed with its joint still alive.
        run.runner.stage().removeChild(run.engine.get());
        run.engine.reset();
    }
    test::DungeonRun run;
    auto actor = run.prisoner(2);
    b2Body* arm = actor->bodyOf(P::ARM_R_BODY_T);
    ASSERT_TRUE(run.screen->engine().drag().grab(arm, arm->GetPosition()));
    run.frame(*actor);
    // The child is removed first, because the call needs the pointer that the next line clears.
    // From then on the actor outlives its world, and screen->engine() must not be used.
    run.screen->removeChild(run.screen->engine_.get());
    run.screen->engine_.reset();  // the world goes with its bodies and joints
    actor->doKill();              // the doll touches nothing of the world any more
    actor.reset();
    EXPECT_EQ(run.screen->numChildren(), 2u);  // background and particles
}

}  // namespace
}  // namespace tantrum
