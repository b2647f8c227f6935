// The physics world: its step per screen height, the factories' bodies and joints, masks,
// the drag joint and the debug view.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "PhysicsFixture.hpp"
#include "action/view/components/gameview/Engine.hpp"
#include "platform/app/HeadlessRunner.hpp"
#include "platform/display/Stage.hpp"

namespace tantrum {
namespace {

/// An engine on the stage of a headless run of the given height.
struct EngineRun {
    // The engine exists before this body runs, and adding it to the stage sets up its world. The
    // stage height is the one thing varied, because the time step is derived from it.
    explicit EngineRun(int height = 1280) : runner(test::quietRun(800, height)) {
        runner.stage().addChild(engine);
    }
    platform::HeadlessRunner runner;
    std::shared_ptr<Engine> engine = std::make_shared<Engine>();
    b2World& world() { return *engine->world(); }
    const CreateElement& bodies() { return engine->createElement(); }
};

TEST(Engine, SetsItselfUpOnlyOnceOnTheStageWithTheFirstAndLastLayers) {
    auto engine = std::make_shared<Engine>();
    EXPECT_FALSE(engine->ready());
    // An update before setup must return without touching a world.
    engine->update();  // nothing to step yet

    EngineRun run;
    run.runner.stage().addChild(engine);
    ASSERT_TRUE(engine->ready());
    b2World* world = engine->world();
    // Positive y points down, as on the screen, so gravity is positive.
    EXPECT_EQ(world->GetGravity(), b2Vec2(0, 10));
    EXPECT_TRUE(world->GetAllowSleeping());
    // The picture layer has to be the first child and the debug layer the last, so debug lines are
    // drawn above whatever lies between.
    EXPECT_EQ(engine->childAt(0), engine->screen());
    EXPECT_EQ(engine->childAt(engine->numChildren() - 1), engine->debugLayer());

    // Going back on the stage must not set the engine up again: a second world would lose the
    // bodies of the first, and a second pair of layers would bring the children to four.
    run.runner.stage().removeChild(engine.get());
    run.runner.stage().addChild(engine);
    EXPECT_EQ(engine->world(), world);
    EXPECT_EQ(engine->numChildren(), 2u);
}

TEST(Engine, StepFollowsTheScreenHeightAndStaysSoundOnVeryTallScreens) {
    struct Case {
        int height;
        double step;
    };
    // The divisors fit 22 - 8 x scale: height 640 has scale 0.5 and gives 18, 1280 gives 14, 2560
    // gives 6. Unbounded, 3520 would reach 0 and 8000 would go negative, so from 2560 up the step
    // is expected to stay at 1/6.
    for (const Case& c :
         {Case{640, 1.0 / 18}, Case{960, 1.0 / 16}, Case{1280, 1.0 / 14}, Case{1920, 1.0 / 10},
          Case{2560, 1.0 / 6}, Case{3520, 1.0 / 6}, Case{8000, 1.0 / 6}}) {
        EngineRun run(c.height);
        EXPECT_DOUBLE_EQ(run.engine->scale(), c.height / 1280.0) << c.height;
        EXPECT_DOUBLE_EQ(run.engine->step(), c.step) << c.height;
    }
}

TEST(Engine, UpdateAdvancesOneStepAndClearsForces) {
    EngineRun run;
    b2Body* box = run.bodies().createDynamicBox(1, 1, 0, 0.5f, 0.5f, 0, 0, 1);
    // The force is 100 times the mass, so it acts as an upward acceleration of 100 whatever the
    // box weighs.
    box->ApplyForceToCenter(b2Vec2(0, -100 * box->GetMass()), true);
    run.engine->update();
    const float afterForce = box->GetLinearVelocity().y;
    // One step of 1/14 s at 10 - 100 changes the speed by about -6.43.
    EXPECT_NEAR(afterForce, (10 - 100) * run.engine->step(), 1e-4);
    run.engine->update();
    // The second step adds gravity alone, about 0.71. Had the force not been cleared, the change
    // would be -6.43 again.
    EXPECT_NEAR(box->GetLinearVelocity().y - afterForce, 10 * run.engine->step(), 1e-4);
}

TEST(CreateElement, TurnsTheBoxInsideAnUnturnedBody) {
    EngineRun run;
    const float angle = std::numbers::pi_v<float> / 6;
    b2Body* box = run.bodies().createDynamicBox(2, 3, angle, 0.4f, 0.2f, 0.5f, 0.25f, 2);
    // The angle goes into the polygon's vertices and the body itself stays at 0, so code that
    // reads a body's angle sees the turn since creation and not the slant of its box.
    EXPECT_EQ(box->GetAngle(), 0);
    EXPECT_EQ(box->GetPosition(), b2Vec2(2, 3));
    EXPECT_EQ(box->GetType(), b2_dynamicBody);
    const b2Fixture* f = box->GetFixtureList();
    EXPECT_FLOAT_EQ(f->GetFriction(), 0.5f);
    EXPECT_FLOAT_EQ(f->GetRestitution(), 0.25f);
    EXPECT_FLOAT_EQ(f->GetDensity(), 2);
    // The sizes passed are half extents: 0.8 x 0.4 x density 2 gives a mass of 0.64.
    EXPECT_NEAR(box->GetMass(), 0.8 * 0.4 * 2, 1e-5);

    const auto* polygon = static_cast<const b2PolygonShape*>(f->GetShape());
    ASSERT_EQ(polygon->m_count, 4);
    const b2Rot turn(angle);
    for (int i = 0; i < 4; ++i) {
        const b2Vec2 corner = polygon->m_vertices[i];
        // Turning each vertex back by the angle must give a corner of the upright box, at 0.4 and
        // 0.2 from the centre with either sign.
        const b2Vec2 upright = b2MulT(turn, corner);  // undo the turn
        EXPECT_NEAR(std::abs(upright.x), 0.4, 1e-5) << i;
        EXPECT_NEAR(std::abs(upright.y), 0.2, 1e-5) << i;
        // Makes sure the turn really moved the corner, so the checks above compare two different
        // positions.
        EXPECT_GT(std::abs(corner.x - upright.x) + std::abs(corner.y - upright.y), 0.05) << i;
    }
}

TEST(CreateElement, DampsCirclesOnlyAndFiltersByMask) {
    EngineRun run;
    const CreateElement& make = run.bodies();
    b2Body* box = make.createDynamicBox(0, 0, 0, 1, 1, 0, 0, 1);
    b2Body* filteredBox = make.createDynamicBoxFiltered(0, 0, 0, 1, 1, 0, 0, 1, 4);
    b2Body* circle = make.createDynamicCircle(0, 0, 1, 0, 0, 1);
    b2Body* anchor = make.createStaticCircleFiltered(0, 0, 1, 0, 0, 1, 2);
    for (b2Body* b : {box, filteredBox}) {
        EXPECT_EQ(b->GetLinearDamping(), 0);
        EXPECT_EQ(b->GetAngularDamping(), 0);
    }
    // The damping belongs to the circle factories whatever the body type; on the static anchor it
    // is set but has no effect on motion.
    for (b2Body* b : {circle, anchor}) {
        EXPECT_FLOAT_EQ(b->GetLinearDamping(), 0.1f);
        EXPECT_FLOAT_EQ(b->GetAngularDamping(), 0.1f);
    }
    EXPECT_EQ(anchor->GetType(), b2_staticBody);
    EXPECT_EQ(anchor->GetFixtureList()->GetFilterData().maskBits, 2);
    EXPECT_EQ(anchor->GetFixtureList()->GetFilterData().categoryBits, 1);
    EXPECT_EQ(filteredBox->GetFixtureList()->GetFilterData().maskBits, 4);
    // 0xFFFF is Box2D's default mask, which accepts every category.
    EXPECT_EQ(box->GetFixtureList()->GetFilterData().maskBits, 0xFFFF);
}

TEST(CreateElement, MasksTwoAndFourTouchNothingOfTheGame) {
    // Pairs of overlapping bodies: which ones make contacts.
    struct Case {
        int maskA, maskB;  // 0 = unfiltered
        bool staticB;
        bool collide;
    };
    // Box2D lets two shapes collide when each one's mask contains the other's category, their
    // group being 0. The bodies have category 1, which neither 2 nor 4 contains, so one such mask
    // in a pair is enough to keep it apart.
    for (const Case& c :
         {Case{0, 0, false, true}, Case{0, 0, true, true}, Case{2, 0, false, false},
          Case{4, 0, false, false}, Case{2, 2, false, false}, Case{4, 4, false, false},
          Case{2, 4, false, false}, Case{0, 2, true, false}, Case{0, 4, true, false}}) {
        EngineRun run;
        const CreateElement& make = run.bodies();
        auto dynamicBox = [&](int mask) {
            // Mask 0 chooses the factory without a filter; passed on as a real mask it would block
            // every contact.
            return mask ? make.createDynamicBoxFiltered(5, 5, 0, 1, 1, 0, 0, 1, uint16(mask))
                        : make.createDynamicBox(5, 5, 0, 1, 1, 0, 0, 1);
        };
        dynamicBox(c.maskA);
        // The static circle comes from a factory that takes a mask, so here 0 is turned into
        // 0xFFFF to mean unfiltered.
        if (c.staticB)
            make.createStaticCircleFiltered(5, 5.5f, 1, 0, 0, 1,
                                            uint16(c.maskB ? c.maskB : 0xFFFF));
        else
            dynamicBox(c.maskB);
        // Contacts are created and updated during a step, so the list says nothing about these
        // bodies before it.
        run.engine->update();
        bool touching = false;
        // A contact can be listed when just the bounding boxes overlap, so the touching flag is
        // what counts.
        for (b2Contact* k = run.world().GetContactList(); k; k = k->GetNext())
            touching = touching || k->IsTouching();
        EXPECT_EQ(touching, c.collide) << c.maskA << " " << c.maskB << " " << c.staticB;
    }
}

TEST(CreateJoint, HingesAndSlidersAreConfiguredAsAsked) {
    EngineRun run;
    const CreateElement& make = run.bodies();
    b2Body* a = make.createDynamicBox(0, 0, 0, 1, 1, 0, 0, 1);
    b2Body* b = make.createDynamicBox(0, 2, 0, 1, 1, 0, 0, 1);
    // Turns the second body before joining. The joint has to take 0.3 as its reference angle, so
    // that its angle starts at 0 and the limits are measured from the pose at creation.
    b->SetTransform(b->GetPosition(), 0.3f);
    b2RevoluteJoint* hinge = run.engine->createJoint().createRevoluteJoint(
        false, -0.5f, 0.25f, true, false, a, b, b2Vec2(0, 1));
    // The torque limit is set even though the motor is off.
    EXPECT_FLOAT_EQ(hinge->GetMaxMotorTorque(), 100);
    EXPECT_EQ(hinge->GetMotorSpeed(), 0);
    EXPECT_FALSE(hinge->IsMotorEnabled());
    EXPECT_TRUE(hinge->IsLimitEnabled());
    EXPECT_FLOAT_EQ(hinge->GetLowerLimit(), -0.5f);
    EXPECT_FLOAT_EQ(hinge->GetUpperLimit(), 0.25f);
    EXPECT_FLOAT_EQ(hinge->GetReferenceAngle(), 0.3f);
    EXPECT_NEAR(hinge->GetJointAngle(), 0, 1e-6);
    EXPECT_FALSE(hinge->GetCollideConnected());
    EXPECT_NEAR(b2Distance(hinge->GetAnchorA(), b2Vec2(0, 1)), 0, 1e-6);

    // The slider's axis is given in world coordinates on a turned limb.
    a->SetTransform(a->GetPosition(), 0.5f);
    b2WheelJoint* slider = run.engine->createJoint().createLineJoint(
        false, -0.3f, 0.3f, true, false, a, b, b->GetPosition(), b2Vec2(0, 1));
    EXPECT_EQ(slider->GetType(), e_wheelJoint);
    // With zero stiffness the wheel joint has no spring, so it slides freely between its limits.
    EXPECT_EQ(slider->GetStiffness(), 0);
    EXPECT_EQ(slider->GetDamping(), 0);
    EXPECT_TRUE(slider->IsLimitEnabled());
    EXPECT_FLOAT_EQ(slider->GetLowerLimit(), -0.3f);
    EXPECT_FLOAT_EQ(slider->GetUpperLimit(), 0.3f);
    // The joint stores its axis relative to body a, which is turned by 0.5. Turning it back must
    // give the world axis that was passed in; an axis taken as already local would be off by that
    // angle.
    const b2Vec2 worldAxis = a->GetWorldVector(slider->GetLocalAxisA());
    EXPECT_NEAR(worldAxis.x, 0, 1e-6);
    EXPECT_NEAR(worldAxis.y, 1, 1e-6);
}

TEST(CreateJoint, DragJointPullsFromTheGroundWithTheDragSpring) {
    EngineRun run;
    run.world().SetGravity(b2Vec2(0, 0));
    b2Body* box = run.bodies().createDynamicBox(1, 1, 0, 0.5f, 0.5f, 0, 0, 3);
    b2MouseJoint* drag =
        run.engine->createJoint().createDragJoint(box, b2Vec2(1, 1), 300 * box->GetMass());
    float stiffness = 0, damping = 0;
    // The frequency and the ratio are written out as numbers here, so a change to the drag
    // constants makes this test fail.
    b2LinearStiffness(stiffness, damping, 5.0f, 0.7f, run.engine->groundBody(), box);
    EXPECT_GT(stiffness, 0);
    EXPECT_FLOAT_EQ(drag->GetStiffness(), stiffness);
    EXPECT_FLOAT_EQ(drag->GetDamping(), damping);
    EXPECT_EQ(drag->GetBodyA(), run.engine->groundBody());
    EXPECT_EQ(run.engine->groundBody()->GetType(), b2_staticBody);
    // With no fixture, the ground body can hold one end of a joint without anything colliding with
    // it.
    EXPECT_EQ(run.engine->groundBody()->GetFixtureList(), nullptr);
    EXPECT_TRUE(drag->GetCollideConnected());
    EXPECT_FLOAT_EQ(drag->GetMaxForce(), 300 * box->GetMass());
    // The box was attached at its centre, so following the target from x 1 to x 4 brings its own
    // position to 4.
    drag->SetTarget(b2Vec2(4, 1));
    for (int i = 0; i < 30; ++i)
        run.engine->update();
    EXPECT_NEAR(box->GetPosition().x, 4, 0.1);
}

TEST(Engine, DebugViewDrawsShapesAndJointsAtThirtyPixelsPerMetreOnlyWhenOn) {
    EngineRun run;
    b2Body* a = run.bodies().createStaticCircleFiltered(10, 10, 1, 0, 0, 1, 2);
    b2Body* b = run.bodies().createDynamicBox(10, 12, 0, 0.5f, 0.5f, 0, 0, 1);
    run.engine->createJoint().createRevoluteJoint(false, 0, 0, false, false, a, b, b2Vec2(10, 11));
    const auto& layer = run.engine->debugLayer();
    // The drawing is expected in the layer's first child; any other kind of object there gives
    // null and ends the test.
    auto* shape = dynamic_cast<platform::Shape*>(layer->childAt(0).get());
    ASSERT_NE(shape, nullptr);

    run.engine->update();
    EXPECT_TRUE(shape->triangles().empty());

    run.engine->setDebugDraw(true);
    run.engine->update();
    ASSERT_FALSE(shape->triangles().empty());
    // At 30 pixels per metre the circle's left edge at 9 m is 270 and its right edge at 11 m is
    // 330. The tolerance of 2 leaves room for the outline's width.
    const platform::Rect bounds = shape->contentBounds();
    // Circle of 1 m around (10, 10) m down to the box's bottom at 12.5 m (plus a line).
    EXPECT_NEAR(bounds.x, 270, 2);
    EXPECT_NEAR(bounds.y, 270, 2);
    EXPECT_NEAR(bounds.right(), 330, 2);
    EXPECT_NEAR(bounds.bottom(), 375, 2);
    bool halfFill = false;
    // The top byte is the alpha, and 0x80 is about half opaque: shapes are filled translucently.
    for (const auto& t : shape->triangles())
        halfFill = halfFill || (t.argb >> 24) == 0x80;
    EXPECT_TRUE(halfFill);

    // The world holds the same shapes and joint in the next frame, so the triangle count repeats
    // as long as the old drawing is cleared first.
    const std::size_t once = shape->triangles().size();
    run.engine->update();
    EXPECT_EQ(shape->triangles().size(), once);  // redrawn, not piled up

    // Switching off takes effect at the next update, which has to wipe the last drawing as well as
    // stop making new ones.
    run.engine->setDebugDraw(false);
    run.engine->update();
    EXPECT_TRUE(shape->triangles().empty());
}

}  // namespace
}  // namespace tantrum
