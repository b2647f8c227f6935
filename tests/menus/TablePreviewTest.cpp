// The preview table: its doll's numbers, the hang, dragging and its limits, the talk while
// held, pause and resume off the display tree, the kick and the tilt.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <stdexcept>

#include "SelectionFixture.hpp"
#include "action/view/components/characterview/CharacterContent.hpp"
#include "action/view/components/characterview/CharacterView.hpp"
#include "action/view/components/characterview/btnsbox/CharacterContentBtnsBox.hpp"
#include "action/view/components/characterview/btnsbox/CharacterContentSelectBtn.hpp"
#include "action/view/components/characterview/tablebox/AbstractActor.hpp"
#include "action/view/components/characterview/tablebox/AbstractTable.hpp"
#include "action/view/components/characterview/tablebox/CharacterContentNaviLeftBtn.hpp"
#include "action/view/components/characterview/tablebox/CharacterContentNaviRightBtn.hpp"
#include "action/view/components/characterview/tablebox/CharacterContentTableBox.hpp"
#include "action/view/components/gameview/Engine.hpp"
#include "platform/display/Stage.hpp"
#include "platform/time/Clock.hpp"

namespace tantrum::testing {
namespace {

constexpr double S = 2;  // the doll scale at ratio 1
// For positions in metres read before the world has moved; float arithmetic rules out exact
// equality.
constexpr float TOLERANCE = 1e-4f;

double degrees(double radians) {
    return radians * 180 / std::numbers::pi;
}

// Reaches from a table through its engine into the Box2D world, and back from body positions to
// stage pixels for the pointer. The tests share one pattern: select() first where the doll is to
// be dragged, as a press while browsing makes no drag joint.
class TablePreviewTest : public SelectionFixture {
  protected:
    AbstractTable& boss() { return table(0); }
    /// The table's doll; when it has none, fails the test (an exception ends it).
    static preview::AbstractActor& actorOf(AbstractTable& t) {
        if (!t.actor()) {
            ADD_FAILURE() << "the table has no doll";
            throw std::logic_error("the table has no doll");
        }
        return *t.actor();
    }
    const RagDoll& doll(AbstractTable& t) { return actorOf(t).doll(); }
    b2Body* part(AbstractTable& t, ActorPart p) { return doll(t).body(p); }

    /// The stage point over a body's centre.
    platform::Point onStage(AbstractTable& t, b2Body* body) {
        // Bodies live in metres in the table's own space, so the scaling comes first and
        // localToGlobal then adds the table's place and size on the stage. The result holds for
        // this moment only, since a hanging doll keeps moving.
        const b2Vec2 at = body->GetPosition();
        return t.localToGlobal({at.x * Engine::PIXELS_PER_METRE, at.y * Engine::PIXELS_PER_METRE});
    }
    /// Selects the table on show and lets the state animation end.
    void select() {
        // The wait covers the state animation; a press before the selected state is reached would
        // not grab the doll.
        tapOn(*content().btnsBox()->selectBtn());
        run().advance(CHANGE_MS);
    }
    /// Presses on the torso of the table on show and runs frames until it is held.
    void grabTorso(AbstractTable& t) {
        const auto at = onStage(t, actorOf(t).body());
        run().down(at.x, at.y);
        // Gives the grab up to three frames, 100 ms, and stops at the first with a joint. It may
        // return with nothing held, so callers check dragJoint() themselves.
        for (int i = 0; i < 3 && !t.dragJoint(); ++i)
            run().advance(1000.0 / 30);
    }
    /// The revolute joint between two parts, or nullptr.
    b2RevoluteJoint* hinge(AbstractTable& t, ActorPart a, ActorPart b) {
        // The order of the two parts counts: a must be the joint's body A. A swapped pair gives
        // nullptr even though the joint exists.
        for (b2Joint* j = t.engine()->world()->GetJointList(); j; j = j->GetNext())
            if (j->GetType() == e_revoluteJoint && j->GetBodyA() == part(t, a) &&
                j->GetBodyB() == part(t, b))
                return static_cast<b2RevoluteJoint*>(j);
        return nullptr;
    }
    std::vector<b2WheelJoint*> straps(AbstractTable& t) {
        std::vector<b2WheelJoint*> found;
        for (b2Joint* j = t.engine()->world()->GetJointList(); j; j = j->GetNext())
            if (j->GetType() == e_wheelJoint)
                found.push_back(static_cast<b2WheelJoint*>(j));
        return found;
    }
};

TEST_F(TablePreviewTest, DollIsTheBodyPlanAroundTheTableAtScaleTwoAtRatioOne) {
    startToSelection();
    auto& t = boss();
    ASSERT_TRUE(t.built());
    EXPECT_EQ(t.dollScale(), S);
    // Built at the start of the show; read the starting pose from a fresh table instead
    // of the one that has been hanging: the teacher's is built when it is first shown.
    tapOn(*tableBox().rightArrow());
    // No advance follows the tap, because the checks below want the pose as built: angle 0 and
    // positions that gravity has not changed.
    auto& fresh = table(1);
    ASSERT_TRUE(fresh.built());

    struct BodyCase {
        ActorPart part;
        double x, y;  // centre, in units of s
        uint16 mask;
    };
    // The names do not tell the side: ARM_L_BODY_F sits at x 1.9, next to ARM_R_BODY_B at 1.6,
    // while ARM_L_BODY_T is at -0.9. With S = 2 the head's centre at -1.85 becomes y = -3.7 m.
    const BodyCase bodies[] = {
        {ActorPart::HEAD_BODY, 0, -1.85, 0xFFFF},  {ActorPart::ACTOR_BODY, 0, -0.1, 0xFFFF},
        {ActorPart::ARM_L_BODY_T, -0.9, -0.9, 4},  {ActorPart::ARM_R_BODY_B, 1.6, -1.7, 4},
        {ActorPart::ARM_L_BODY_F, 1.9, -2.5, 4},   {ActorPart::ARM_R_BODY_F, -1.9, -2.5, 4},
        {ActorPart::LEG_L_BODY_B, -1.15, 2.15, 4}, {ActorPart::LEG_R_BODY_F, 1.5, 3.0, 4},
    };
    for (const auto& c : bodies) {
        b2Body* body = part(fresh, c.part);
        ASSERT_NE(body, nullptr);
        EXPECT_NEAR(body->GetPosition().x, c.x * S, TOLERANCE) << static_cast<int>(c.part);
        EXPECT_NEAR(body->GetPosition().y, c.y * S, TOLERANCE) << static_cast<int>(c.part);
        EXPECT_EQ(body->GetAngle(), 0);
        EXPECT_EQ(body->GetType(), b2_dynamicBody);
        const b2Fixture* f = body->GetFixtureList();
        // Box2D lets two fixtures of group 0 collide when each one's mask contains the other's
        // category. With category 1 here, a limb's mask of 4 shuts out the doll's own parts, and
        // the pegs' mask of 2 keeps them from touching the doll.
        EXPECT_EQ(f->GetFilterData().maskBits, c.mask);
        EXPECT_EQ(f->GetFilterData().categoryBits, 1);
        EXPECT_FLOAT_EQ(f->GetFriction(), 0.4f * S);
        EXPECT_FLOAT_EQ(f->GetRestitution(), 0.3f * S);
        // Density grows with s as well as both sides, so mass grows with the cube of s: the torso
        // is 2.6 m by 3.8 m at density 2, which makes 19.76.
        EXPECT_FLOAT_EQ(f->GetDensity(), 1.0f * S);
    }
    // The torso: a box of 0.65 x 0.95 units; its mass follows from its area and density.
    EXPECT_NEAR(part(fresh, ActorPart::ACTOR_BODY)->GetMass(), 1.3 * S * 1.9 * S * S, 1e-3);
    const auto* head = part(fresh, ActorPart::HEAD_BODY)->GetFixtureList()->GetShape();
    EXPECT_FLOAT_EQ(head->m_radius, 0.8f * S);

    // Pegs: static circles of 0.2 s, material not scaled, mask 2.
    struct PegCase {
        ActorAnchor anchor;
        double x, y;
    };
    for (const auto& c :
         {PegCase{ActorAnchor::SOLID_TL, 2, -2.2}, PegCase{ActorAnchor::SOLID_BL, 1.5, 2.9},
          PegCase{ActorAnchor::SOLID_TR, -2, -2.2}, PegCase{ActorAnchor::SOLID_BR, -1.5, 2.9}}) {
        b2Body* peg = doll(fresh).anchor(c.anchor);
        ASSERT_NE(peg, nullptr);
        EXPECT_EQ(peg->GetType(), b2_staticBody);
        EXPECT_NEAR(peg->GetPosition().x, c.x * S, TOLERANCE);
        EXPECT_NEAR(peg->GetPosition().y, c.y * S, TOLERANCE);
        const b2Fixture* f = peg->GetFixtureList();
        EXPECT_FLOAT_EQ(f->GetShape()->m_radius, 0.2f * S);
        EXPECT_FLOAT_EQ(f->GetFriction(), 0.4f);
        EXPECT_EQ(f->GetFilterData().maskBits, 2);
    }

    // The limits are read only where limited is true; the zeros in the other rows are fillers.
    struct HingeCase {
        ActorPart a, b;
        bool limited;
        double lower, upper;      // degrees
        double anchorX, anchorY;  // units of s
    };
    const HingeCase hinges[] = {
        {ActorPart::HEAD_BODY, ActorPart::ACTOR_BODY, true, -40, 40, 0, -1.0},
        {ActorPart::ACTOR_BODY, ActorPart::ARM_L_BODY_T, true, -90, 0, -0.6, -0.7},
        {ActorPart::ARM_L_BODY_T, ActorPart::ARM_L_BODY_B, false, 0, 0, -1.25, -1.1},
        // The preview's wrists: hand R on lower arm R, hand L on lower arm L.
        {ActorPart::ARM_L_BODY_F, ActorPart::ARM_R_BODY_B, true, -60, 0, 1.9, -2.3},
        {ActorPart::ARM_R_BODY_F, ActorPart::ARM_L_BODY_B, true, 0, 60, -1.9, -2.3},
        {ActorPart::LEG_L_BODY_T, ActorPart::LEG_L_BODY_B, false, 0, 0, -0.85, 1.55},
        {ActorPart::LEG_R_BODY_B, ActorPart::LEG_R_BODY_F, true, -60, 60, 1.5, 2.8},
    };
    for (const auto& c : hinges) {
        // Looked up by body A and body B in the order of the row, so a joint built the other way
        // round fails here as missing.
        b2RevoluteJoint* j = hinge(fresh, c.a, c.b);
        ASSERT_NE(j, nullptr) << static_cast<int>(c.a) << "-" << static_cast<int>(c.b);
        EXPECT_EQ(j->IsLimitEnabled(), c.limited);
        EXPECT_FALSE(j->IsMotorEnabled());
        EXPECT_FALSE(j->GetCollideConnected());
        if (c.limited) {
            EXPECT_NEAR(degrees(j->GetLowerLimit()), c.lower, 1e-3);
            EXPECT_NEAR(degrees(j->GetUpperLimit()), c.upper, 1e-3);
        }
        // GetAnchorA gives a world point, which matches the plan because the bodies have not moved
        // yet. The neck, for example, is at -1.0 x 2 = -2 m.
        EXPECT_NEAR(j->GetAnchorA().x, c.anchorX * S, 1e-2);
        EXPECT_NEAR(j->GetAnchorA().y, c.anchorY * S, 1e-2);
    }
    int revolute = 0;
    for (b2Joint* j = fresh.engine()->world()->GetJointList(); j; j = j->GetNext())
        revolute += j->GetType() == e_revoluteJoint;
    // The rows above look at seven hinges; the total also catches one that is missing or made
    // twice among the rest.
    EXPECT_EQ(revolute, 13);
    ASSERT_EQ(straps(fresh).size(), 4u);
    for (b2WheelJoint* strap : straps(fresh)) {
        // The static body must be body B: the joint's translation is measured between the two, and
        // the limits of -0.4 m to 0.4 m let the limb slide that far about its peg.
        EXPECT_EQ(strap->GetBodyB()->GetType(), b2_staticBody);
        EXPECT_TRUE(strap->IsLimitEnabled());
        EXPECT_FLOAT_EQ(strap->GetLowerLimit(), -0.2f * S);
        EXPECT_FLOAT_EQ(strap->GetUpperLimit(), 0.2f * S);
    }
}

TEST_F(TablePreviewTest, PicturesNamePlateAndSpritesInTheirPlaces) {
    startToSelection();
    auto& t = boss();
    const auto& back = *t.tablePicture();
    // Truncation goes towards zero, so a width of 301 gives -150.5 and then -150, where rounding
    // down would give -151.
    EXPECT_EQ(back.x(), std::trunc(-back.width() / 2));
    EXPECT_EQ(back.y(), std::trunc(-back.height() / 2));
    const auto& plate = *t.namePlate();
    EXPECT_EQ(plate.x(), std::trunc(-plate.width() / 2));
    // The plate's top is 0.099 x 1280 = 126.72 px under the top edge of the table picture, and the
    // sum is truncated as a whole. For a picture 900 px high that is -450 + 126.72 = -323.28, so
    // -323.
    EXPECT_EQ(plate.y(), std::trunc(-back.height() / 2 + 0.099 * 1280));
    // Back to front: table picture, name plate, the world, then the doll's sprites.
    EXPECT_EQ(t.childIndex(&back), 0);
    EXPECT_EQ(t.childIndex(&plate), 1);
    EXPECT_EQ(t.childIndex(t.engine()), 2);
    const RagDoll& d = doll(t);
    // The doll's sprites follow the three children checked above, so their indexes start at 3.
    // Adding another child in front would shift them.
    EXPECT_EQ(t.childIndex(d.sprite(ActorPart::ARM_L_BODY_B).get()), 3);
    EXPECT_EQ(t.childIndex(d.sprite(ActorPart::ARM_L_BODY_F).get()), 5);
    EXPECT_EQ(t.childIndex(d.sprite(ActorPart::HEAD_BODY).get()), 16);
    // The sprites follow their bodies, the limbs turned by their shapes' angles.
    run().advance(500);
    // Checked after half a second of hanging, when the bodies have had time to leave their
    // starting pose. Position is metres times 30; rotation is the body's angle in degrees plus the
    // fixed turn from its blueprint.
    for (ActorPart p : {ActorPart::ACTOR_BODY, ActorPart::ARM_L_BODY_T, ActorPart::LEG_R_BODY_B}) {
        const b2Body* body = d.body(p);
        EXPECT_NEAR(d.sprite(p)->x(), body->GetPosition().x * 30, 1e-3);
        EXPECT_NEAR(
            d.sprite(p)->rotation(),
            degrees(body->GetAngle()) + BODY_BLUEPRINTS[static_cast<std::size_t>(p)].spriteRotation,
            1e-3);
    }
    // The head shows its normal face until held.
    const auto& faces = d.bitmaps(ActorPart::HEAD_BODY);
    // The list holds the normal face at 0 and the held one at 1. The width check shows that the
    // hidden picture is loaded too.
    ASSERT_EQ(faces.size(), 2u);
    EXPECT_TRUE(faces[0]->visible());
    EXPECT_FALSE(faces[1]->visible());
    EXPECT_GT(faces[1]->width(), 0);
}

TEST_F(TablePreviewTest, HangsSoundlyAfterSomeSeconds) {
    startToSelection();
    // A tilt of 0.25 reaches the bound of 10 for sideways gravity, as strong as the downward pull.
    // The doll is thus swung hard to one side and then to the other before it is measured.
    run().tilt(0.25, 0, 0);
    run().advance(4000);
    run().tilt(-0.25, 0, 0);
    run().advance(4000);
    auto& t = boss();
    for (std::size_t i = 0; i < ACTOR_PART_COUNT; ++i) {
        const b2Body* body = part(t, static_cast<ActorPart>(i));
        EXPECT_TRUE(std::isfinite(body->GetPosition().x) && std::isfinite(body->GetPosition().y) &&
                    std::isfinite(body->GetAngle()))
            << i;
        // 4 units are 8 m from the table's centre, or 240 px at 30 px a metre.
        EXPECT_LT(body->GetPosition().Length(), 4.0 * S) << i;  // still on the table
    }
    for (b2WheelJoint* strap : straps(t)) {
        // The solver may overshoot a joint limit slightly, hence 0.02 m beyond the 0.4 m on either
        // side.
        EXPECT_GE(strap->GetJointTranslation(), -0.2f * S - 0.02f);
        EXPECT_LE(strap->GetJointTranslation(), 0.2f * S + 0.02f);
    }
}

TEST_F(TablePreviewTest, WhileBrowsingAPressNeitherDragsNorTalksButAClickWakesTheTorso) {
    startToSelection();
    auto& t = boss();
    ASSERT_NE(t.actor(), nullptr);
    b2Body* torso = t.actor()->body();
    // Puts the whole doll to sleep, so that a torso found awake later must have been woken by the
    // pointer and not by its own swinging.
    for (b2Body* b = t.engine()->world()->GetBodyList(); b; b = b->GetNext())
        b->SetAwake(false);
    clearHeard();
    const auto at = onStage(t, torso);
    run().down(at.x, at.y);
    run().advance(500);
    // The press is noted even while browsing; what is missing is the joint, the talk and the held
    // face.
    EXPECT_TRUE(t.pressed());
    EXPECT_EQ(t.dragJoint(), nullptr);
    EXPECT_FALSE(t.talking());
    EXPECT_TRUE(doll(t).bitmaps(ActorPart::HEAD_BODY)[0]->visible());
    EXPECT_FALSE(torso->IsAwake());
    run().up(at.x, at.y);
    // No frame runs between the release and this check, so the waking has to happen in the
    // handling of the release itself.
    EXPECT_TRUE(torso->IsAwake());
    EXPECT_FALSE(t.pressed());
    // Longer than the greatest gap between two talks, 949 ms, so a talk timer left running would
    // be heard.
    run().advance(1000);
    EXPECT_TRUE(heardTexts("PlayScream").empty());
}

TEST_F(TablePreviewTest, HeldDollTalksAtOnceThenEvery250To949Ms) {
    startToSelection();
    select();
    auto& t = boss();
    clearHeard();
    std::vector<double> times;
    auto talk = view().addListener("PlayScream", [&](platform::Event& e) {
        EXPECT_EQ(platform::asText(e.value()), "TalkCalmBossPress");
        times.push_back(run().clock().now());
    });
    // -1 stands for no grab seen yet. The watcher then keeps the time of the first frame on which
    // the joint exists, the base for the first talk's time.
    double grabbed = -1;
    auto watch = run().clock().onFrame([&] {
        if (grabbed < 0 && t.dragJoint())
            grabbed = run().clock().now();
    });
    grabTorso(t);
    ASSERT_NE(t.dragJoint(), nullptr);
    EXPECT_FALSE(doll(t).bitmaps(ActorPart::HEAD_BODY)[0]->visible());
    EXPECT_TRUE(doll(t).bitmaps(ActorPart::HEAD_BODY)[1]->visible());
    run().advance(8000);
    // The first talk comes 1 ms after the grab and the gaps are at most 949 ms. Eight of them take
    // 7592 ms, which fits into the 8000, so nine talks are certain whatever the random gaps are.
    ASSERT_GE(times.size(), 9u);
    EXPECT_DOUBLE_EQ(times[0], grabbed + 1);
    for (std::size_t i = 1; i < times.size(); ++i) {
        EXPECT_GE(times[i] - times[i - 1], 250);
        EXPECT_LE(times[i] - times[i - 1], 949);
    }
    ASSERT_NE(t.actor(), nullptr);
    const auto held = onStage(t, t.actor()->body());
    run().up(held.x, held.y);
    run().advance(1000.0 / 30);
    EXPECT_EQ(t.dragJoint(), nullptr);
    EXPECT_FALSE(t.talking());
    EXPECT_TRUE(doll(t).bitmaps(ActorPart::HEAD_BODY)[0]->visible());
    const std::size_t talks = times.size();
    // 2000 ms hold two of the longest gaps (1898 ms), so a timer that survived the release would
    // add to the count.
    run().advance(2000);
    EXPECT_EQ(times.size(), talks);
}

TEST_F(TablePreviewTest, DraggingPullsTheBodyTowardsThePointer) {
    startToSelection();
    select();
    auto& t = boss();
    b2Body* head = part(t, ActorPart::HEAD_BODY);
    const auto at = onStage(t, head);
    run().down(at.x, at.y);
    run().advance(100);
    ASSERT_NE(t.dragJoint(), nullptr);
    EXPECT_EQ(t.engine()->drag().body(), head);
    // The limit scales with the mass of the body held, so light and heavy parts can be pulled with
    // the same acceleration.
    EXPECT_FLOAT_EQ(t.dragJoint()->GetMaxForce(), 300 * head->GetMass());
    const double before = onStage(t, head).x;
    // Moves the pointer 90 px in 15 frames of 6 px. The straps hold the doll back, so the check
    // below asks for just 20 px of it.
    for (int i = 1; i <= 15; ++i) {
        run().move(at.x + 6 * i, at.y);
        run().advance(1000.0 / 30);
    }
    EXPECT_GT(onStage(t, head).x, before + 20);
    run().up(at.x + 90, at.y);
}

TEST_F(TablePreviewTest, DollIsDroppedBeyondReachAndOnAReleaseAnywhere) {
    startToSelection();
    select();
    auto& t = boss();
    grabTorso(t);
    ASSERT_NE(t.dragJoint(), nullptr);
    const platform::Point centre = t.localToGlobal({0, 0});
    // The reach is 0.4 x stage width = 320 px from the table's centre, in its own pixels
    // (the table stands at 0.9 x 1.1 in the carousel).
    const double inside = 300 * 0.99, outside = 340 * 0.99;
    // One own pixel is 0.9 x 1.1 = 0.99 stage pixels. The first move, 297 on the stage, is 300 of
    // the table's pixels and inside the reach of 320; the second, 336.6, is 340 and outside.
    run().move(centre.x, centre.y + inside);
    run().advance(1000.0 / 30);
    EXPECT_NE(t.dragJoint(), nullptr);
    run().move(centre.x, centre.y + outside);
    run().advance(1000.0 / 30);
    EXPECT_EQ(t.dragJoint(), nullptr);
    // The pointer is still down here. Dropping the doll also ends the table's press, which is why
    // the way back grabs nothing.
    EXPECT_FALSE(t.pressed());
    EXPECT_FALSE(t.talking());
    // Coming back without a new press grabs nothing.
    run().move(centre.x, centre.y);
    run().advance(200);
    EXPECT_EQ(t.dragJoint(), nullptr);
    // Ends the pointer's old press, so that grabTorso can begin with a new one.
    run().up(centre.x, centre.y);

    grabTorso(t);
    ASSERT_NE(t.dragJoint(), nullptr);
    run().up(400, 40);  // over the top bar, off the table
    run().advance(1000.0 / 30);
    EXPECT_EQ(t.dragJoint(), nullptr);
    EXPECT_FALSE(t.talking());
}

TEST_F(TablePreviewTest, ReleaseOverAnArrowLeavesNothingPressedForTheSelectedState) {
    startToSelection();
    auto& t = boss();
    ASSERT_NE(t.actor(), nullptr);
    const auto at = onStage(t, t.actor()->body());
    // Pressed while browsing, so no joint is made, yet the table counts as pressed. If that
    // outlived the release on the arrow, the later selected state would grab the doll with no
    // finger down.
    run().down(at.x, at.y);
    const auto arrow = middleOf(*tableBox().leftArrow());
    run().move(arrow.x, arrow.y);
    run().advance(1000);
    run().up(arrow.x, arrow.y);  // the table box keeps this release from the stage
    run().advance(CHANGE_MS);
    // The release on the left arrow still works as a click: from table 0 the carousel wraps round
    // to 4. The right arrow then brings table 0 back.
    ASSERT_EQ(tableBox().dataId(), 4);
    tapOn(*tableBox().rightArrow());
    run().advance(CHANGE_MS);
    select();
    run().advance(500);
    EXPECT_EQ(t.dragJoint(), nullptr);
    EXPECT_FALSE(t.talking());
}

TEST_F(TablePreviewTest, PegsAreNeverGrabbed) {
    startToSelection();
    select();
    auto& t = boss();
    for (ActorAnchor peg : {ActorAnchor::SOLID_TL, ActorAnchor::SOLID_BL, ActorAnchor::SOLID_TR,
                            ActorAnchor::SOLID_BR}) {
        const auto at = onStage(t, doll(t).anchor(peg));
        run().down(at.x, at.y);
        run().advance(100);
        // A limb may hang over the peg and be grabbed instead, so holding something is allowed as
        // long as it is a dynamic body.
        if (b2Body* held = t.engine()->drag().body()) {
            EXPECT_EQ(held->GetType(), b2_dynamicBody);
        }
        run().up(at.x, at.y);
        run().advance(100);
    }
    // Off the doll on the table, nothing is held either.
    const auto corner = t.localToGlobal({-150, 250});
    // The point is about 292 px from the centre, within the reach of 320, so the table keeps its
    // press although there is no body to hold.
    run().down(corner.x, corner.y);
    run().advance(200);
    EXPECT_EQ(t.dragJoint(), nullptr);
    EXPECT_TRUE(t.pressed());
    run().up(corner.x, corner.y);
}

TEST_F(TablePreviewTest, BuiltOnFirstDisplayAndResumedAsItWasPaused) {
    startToSelection();
    auto& teacher = table(1);
    EXPECT_FALSE(teacher.built());
    EXPECT_EQ(teacher.engine(), nullptr);
    tapOn(*tableBox().rightArrow());
    run().advance(2000);
    ASSERT_TRUE(teacher.built());
    // Kept to compare identity later: coming back must show the same engine and torso, not a
    // rebuilt doll.
    const Engine* engine = teacher.engine();
    ASSERT_NE(teacher.actor(), nullptr);
    b2Body* torso = teacher.actor()->body();

    tapOn(*tableBox().rightArrow());
    run().advance(CHANGE_MS);
    ASSERT_FALSE(teacher.running());
    const b2Vec2 where = torso->GetPosition();
    const float angle = part(teacher, ActorPart::ARM_L_BODY_B)->GetAngle();
    run().advance(3000);
    // Exact equality is meant. A paused world is not stepped, so not even rounding may change the
    // position.
    EXPECT_EQ(torso->GetPosition(), where);

    tapOn(*tableBox().leftArrow());
    // Checked straight after the tap, before a frame can step the world, so the angle must still
    // be the one read at the pause.
    EXPECT_TRUE(teacher.running());
    EXPECT_EQ(teacher.engine(), engine);
    EXPECT_EQ(teacher.actor()->body(), torso);
    EXPECT_EQ(part(teacher, ActorPart::ARM_L_BODY_B)->GetAngle(), angle);
}

TEST_F(TablePreviewTest, NoTalkOnceTheScreenHasLeftWithTheDollHeld) {
    startToSelection();
    select();
    auto& t = boss();
    grabTorso(t);
    ASSERT_TRUE(t.talking());
    clearHeard();
    run().key("back");
    ASSERT_EQ(heardTexts("StopScream").size(), 1u);
    run().advance(SLIDE_MS);
    ASSERT_EQ(view().parent(), nullptr);
    EXPECT_FALSE(t.talking());
    // Counted only after the slide, so this says nothing of talks during it. The 3000 ms that
    // follow hold three of the longest gaps, 2847 ms.
    const std::size_t talks = heardTexts("PlayScream").size();
    run().advance(3000);
    EXPECT_EQ(heardTexts("PlayScream").size(), talks);
}

TEST_F(TablePreviewTest, KickIsTheImpulseOfTheTwoValues) {
    startToSelection();
    auto& t = boss();
    ASSERT_NE(t.actor(), nullptr);
    b2Body* torso = t.actor()->body();
    const b2Vec2 before = torso->GetLinearVelocity();
    t.doShake(-0.5, 0.25);
    const b2Vec2 change = torso->GetLinearVelocity() - before;
    // An impulse changes velocity by impulse over mass, so multiplying by the mass gives it back.
    // The x value is negated: -0.5 gives 300 x 0.5 x 2 = 300 to the right, and 0.25 gives 150
    // downwards.
    EXPECT_NEAR(change.x * torso->GetMass(), 150 * S, 1e-2);
    EXPECT_NEAR(change.y * torso->GetMass(), 300 * 0.25 * S, 1e-2);
}

TEST_F(TablePreviewTest, IncomingDollIsKickedTowardsTheSideItCameFrom) {
    struct Case {
        bool next;
        double sign;
    };
    for (const Case c : {Case{true, 1}, Case{false, -1}}) {
        startToSelection();
        // Right from table 0 leads to 1 and left wraps to 4. Neither has been shown in this run,
        // so actor() is null until the tap.
        AbstractTable& incoming = table(c.next ? 1 : 4);
        // Runs on each frame after the tweens and before the table's own step.
        std::optional<b2Vec2> kick;
        // Keeps the first velocity that is not zero, turned into an impulse. Reading it after the
        // frame would mix in what gravity and the joints add in the table's step.
        auto watch = run().clock().onFrame([&] {
            if (!kick && incoming.actor()) {
                b2Body* torso = incoming.actor()->body();
                if (torso->GetLinearVelocity().LengthSquared() > 0)
                    kick = torso->GetMass() * torso->GetLinearVelocity();
            }
        });
        tapOn(c.next ? static_cast<const platform::DisplayObject&>(*tableBox().rightArrow())
                     : *tableBox().leftArrow());
        ASSERT_NE(incoming.actor(), nullptr);
        // The doll is built by the tap but must not be kicked yet; that waits for the slide to
        // start.
        EXPECT_EQ(incoming.actor()->body()->GetLinearVelocity().x, 0);
        run().advance(1000.0 / 30);  // the slide's first frame starts it, and the kick
        ASSERT_TRUE(kick);
        EXPECT_NEAR(kick->x, c.sign * 150 * S, 1e-2);
        // The sideways part is fixed at 300 with the sign of the direction, while the vertical
        // part is checked just for its bound of 600.
        EXPECT_LE(std::abs(kick->y), 300 * S);
        // Ends this run before the next pass starts another; the framework calls TearDown once
        // more after the test.
        TearDown();
    }
}

TEST_F(TablePreviewTest, TiltSetsSidewaysGravityAndAJoltKicksAtMostTwiceASecond) {
    startToSelection();
    auto& t = boss();
    b2World& world = *t.engine()->world();
    run().tilt(0.1, 0, 0);
    run().advance(1000.0 / 30);
    // 20 x 2 x 0.1 = 4. The world gets it with the opposite sign, so a positive tilt pulls the
    // doll to the left, while the downward 10 stays as it is.
    EXPECT_DOUBLE_EQ(t.sideways(), 20 * S * 0.1);
    EXPECT_NEAR(world.GetGravity().x, -4, 1e-5);
    EXPECT_EQ(world.GetGravity().y, 10);
    run().tilt(-0.25, 0, 0);
    run().advance(1000.0 / 30);
    EXPECT_NEAR(world.GetGravity().x, 10, 1e-5);
    run().tilt(0.7, 0, 0);  // beyond the bound
    run().advance(1000.0 / 30);
    EXPECT_NEAR(world.GetGravity().x, -10, 1e-5);

    ASSERT_NE(t.actor(), nullptr);
    b2Body* torso = t.actor()->body();
    // Returns the size of the impulse, without its direction. No frame runs between the two
    // readings, so gravity and joints add nothing to the difference.
    auto kickedBy = [&](double x, double y) {
        const b2Vec2 before = torso->GetLinearVelocity();
        run().tilt(x, y, 0);
        return (torso->GetLinearVelocity() - before).Length() * torso->GetMass();
    };
    // The threshold is 1.4 x 2 = 2.8, and 2.8 itself already kicks, with 300 x 2 x 2.8 = 1680.
    EXPECT_EQ(kickedBy(0, 2.7), 0);  // below 1.4 x s g
    EXPECT_NEAR(kickedBy(0, 2.8), 300 * S * 2.8, 1);
    run().advance(400);
    EXPECT_EQ(kickedBy(3, 0), 0);  // locked for 500 ms
    // Brings the time since the last kick to exactly 500 ms, at which the lock is open again. The
    // jolt refused at 400 ms did not extend it.
    run().advance(100);
    EXPECT_NEAR(kickedBy(-3, 0), 300 * S * 3, 1);
    // Tables off the display tree do not listen.
    EXPECT_EQ(table(1).sideways(), 0);
}

}  // namespace
}  // namespace tantrum::testing
