// The rag doll piece: built with the preview table's numbers around a table's centre, and
// with the dungeon's, from the same body plan.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "PhysicsFixture.hpp"
#include "action/view/components/gameview/Engine.hpp"
#include "action/view/components/gameview/actors/RagDoll.hpp"
#include "platform/display/Stage.hpp"

namespace tantrum {
namespace {

using P = ActorPart;
using A = ActorAnchor;

/// A table-like holder on the stage of a headless run, its engine as first child and a
/// preview doll above it, built at doll scale 2 x ratio around the holder's origin.
struct PreviewRun {
    explicit PreviewRun(int width = 800, int height = 1280)
        : runner(test::quietRun(width, height)) {
        // The engine goes on the stage, through the table, before its scale is read for s. The
        // pictures and the doll come last because the doll's constructor takes them all.
        runner.stage().addChild(table);
        table->setPosition(width / 2.0, height / 2.0);
        table->addChild(engine);
        s = 2 * engine->scale();
        // Each part gets a different width (10, 12, 14 and so on, all 20 high), so a bitmap's
        // offset shows which part's picture was used.
        for (std::size_t i = 0; i < ACTOR_PART_COUNT; ++i)
            pictures[i] = {std::make_shared<platform::BitmapData>(10 + 2 * int(i), 20)};
        pictures[static_cast<std::size_t>(P::HEAD_BODY)].push_back(
            std::make_shared<platform::BitmapData>(12, 14));  // the pressed head above
        // The engine is the table's only child here, so the insertion index is 1 and the doll's
        // sprites go in above it.
        doll = std::make_unique<RagDoll>(*engine, RagDollBlueprint::preview(s), pictures, *table,
                                         table->numChildren());
    }
    b2World& world() { return *engine->world(); }

    // Members are destroyed in reverse order, so the declaration order matters: the doll goes
    // first, while the engine, the table and the runner it was built on still exist.
    platform::HeadlessRunner runner;
    std::shared_ptr<platform::Sprite> table = std::make_shared<platform::Sprite>();
    std::shared_ptr<Engine> engine = std::make_shared<Engine>();
    double s = 0;
    RagDollPictures pictures;
    std::unique_ptr<RagDoll> doll;
};

double degrees(float radians) {
    return radians * 180.0 / std::numbers::pi;
}

/// The hinge joining the two bodies (in either order), or nullptr.
b2RevoluteJoint* hingeBetween(b2World& world, const b2Body* a, const b2Body* b) {
    // Other joint types are skipped before the cast, so a slider is never returned as a hinge.
    // Either body order matches, which leaves callers that care about the order to check GetBodyA
    // themselves.
    for (b2Joint* j = world.GetJointList(); j; j = j->GetNext())
        if (j->GetType() == e_revoluteJoint && ((j->GetBodyA() == a && j->GetBodyB() == b) ||
                                                (j->GetBodyA() == b && j->GetBodyB() == a)))
            return static_cast<b2RevoluteJoint*>(j);
    return nullptr;
}

TEST(RagDoll, PreviewBodiesAndPegsStandWhereTheTableTablesThemAtScaleS) {
    PreviewRun run;
    // An 800 x 1280 stage has to give s = 2, because literals further down, such as the head
    // radius and the torso mass, hold for that value only.
    ASSERT_EQ(run.s, 2.0);
    struct Case {
        P part;
        double x, y;  // multiples of s around the table's origin
    };
    // Each expected position is the table value times s: the head's -1.85 becomes -3.7 metres. The
    // two arm parts ending in F stand on the opposite side from the upper arm of the same letter,
    // ARM_L_BODY_T at -0.9 but ARM_L_BODY_F at 1.9.
    for (const Case& c : {Case{P::HEAD_BODY, 0, -1.85}, Case{P::ACTOR_BODY, 0, -0.1},
                          Case{P::ARM_L_BODY_T, -0.9, -0.9}, Case{P::ARM_R_BODY_B, 1.6, -1.7},
                          Case{P::ARM_L_BODY_F, 1.9, -2.5}, Case{P::ARM_R_BODY_F, -1.9, -2.5},
                          Case{P::LEG_L_BODY_B, -1.15, 2.15}, Case{P::LEG_R_BODY_F, 1.5, 3.0}}) {
        const b2Vec2 at = run.doll->body(c.part)->GetPosition();
        EXPECT_NEAR(at.x, c.x * run.s, 1e-5) << static_cast<int>(c.part);
        EXPECT_NEAR(at.y, c.y * run.s, 1e-5) << static_cast<int>(c.part);
    }
    struct Peg {
        A anchor;
        double x, y;
    };
    for (const Peg& p : {Peg{A::SOLID_TL, 2, -2.2}, Peg{A::SOLID_BL, 1.5, 2.9},
                         Peg{A::SOLID_TR, -2, -2.2}, Peg{A::SOLID_BR, -1.5, 2.9}}) {
        const b2Body* peg = run.doll->anchor(p.anchor);
        EXPECT_NEAR(peg->GetPosition().x, p.x * run.s, 1e-5);
        EXPECT_NEAR(peg->GetPosition().y, p.y * run.s, 1e-5);
        EXPECT_EQ(peg->GetType(), b2_staticBody);
        const b2Fixture* f = peg->GetFixtureList();
        EXPECT_FLOAT_EQ(f->GetShape()->m_radius, 0.2f * 2);
        EXPECT_FLOAT_EQ(f->GetFriction(), 0.4f);
        // Unless a shared group index decides, Box2D lets two fixtures collide only when each
        // one's mask contains the other's category, so a peg can meet only category bit 2.
        EXPECT_EQ(f->GetFilterData().maskBits, 2);
    }
    for (std::size_t i = 0; i < ACTOR_PART_COUNT; ++i) {
        const b2Fixture* f = run.doll->body(static_cast<P>(i))->GetFixtureList();
        // The head and the torso may collide with every category, while the other twelve parts are
        // restricted to category bit 4.
        const bool limb = i != std::size_t(P::HEAD_BODY) && i != std::size_t(P::ACTOR_BODY);
        EXPECT_EQ(f->GetFilterData().maskBits, limb ? 4 : 0xFFFF) << i;
        EXPECT_FLOAT_EQ(f->GetFriction(), 0.8f) << i;
        EXPECT_FLOAT_EQ(f->GetRestitution(), 0.6f) << i;
        EXPECT_FLOAT_EQ(f->GetDensity(), 2.0f) << i;
    }
    EXPECT_FLOAT_EQ(run.doll->body(P::HEAD_BODY)->GetFixtureList()->GetShape()->m_radius, 1.6f);
    // Mass is area times density. The torso measures 1.3 s by 1.9 s, so at s = 2 it is 2.6 x 3.8 =
    // 9.88 square metres, and density 2 makes 19.76. The 4 is s squared.
    EXPECT_NEAR(run.doll->body(P::ACTOR_BODY)->GetMass(), 1.3 * 1.9 * 4 * 2, 1e-3);
    // The engine's world holds one body of its own, to which the doll adds fourteen parts and four
    // pegs.
    EXPECT_EQ(run.world().GetBodyCount(), 1 + 14 + 4);
}

TEST(RagDoll, PreviewHingesCarryThePreviewWristLimitsAndTheSlidersTheirTravel) {
    PreviewRun run;
    const RagDoll& d = *run.doll;
    struct Case {
        P first, second;
        double ax, ay;  // anchor, multiples of s
        bool limited;
        double lower, upper;
    };
    // Limits are in degrees, and a row with limited false has placeholder bounds that are not
    // compared. The wrist rows join an F part to the lower arm of the other letter, in keeping
    // with where the bodies stand.
    for (const Case& c : {
             Case{P::HEAD_BODY, P::ACTOR_BODY, 0, -1.0, true, -40, 40},
             Case{P::ACTOR_BODY, P::ARM_L_BODY_T, -0.6, -0.7, true, -90, 0},
             Case{P::ARM_R_BODY_T, P::ARM_R_BODY_B, 1.25, -1.1, false, 0, 0},
             Case{P::ARM_L_BODY_F, P::ARM_R_BODY_B, 1.9, -2.3, true, -60, 0},  // right wrist
             Case{P::ARM_R_BODY_F, P::ARM_L_BODY_B, -1.9, -2.3, true, 0, 60},  // left wrist
             Case{P::ACTOR_BODY, P::LEG_R_BODY_T, 0.4, 0.7, true, -60, 50},
             Case{P::LEG_L_BODY_B, P::LEG_L_BODY_F, -1.5, 2.8, true, -60, 60},
         }) {
        b2RevoluteJoint* j = hingeBetween(run.world(), d.body(c.first), d.body(c.second));
        ASSERT_NE(j, nullptr) << static_cast<int>(c.first) << "-" << static_cast<int>(c.second);
        // The lookup accepts both orders, so the order is checked here. A hinge's angle is body
        // B's relative to body A's, and swapping them would mirror the range: -60 to 0 would act
        // as 0 to 60.
        EXPECT_EQ(j->GetBodyA(), d.body(c.first));
        EXPECT_NEAR(j->GetAnchorA().x, c.ax * run.s, 1e-5);
        EXPECT_NEAR(j->GetAnchorA().y, c.ay * run.s, 1e-5);
        EXPECT_EQ(j->IsLimitEnabled(), c.limited);
        EXPECT_FALSE(j->IsMotorEnabled());
        EXPECT_FALSE(j->GetCollideConnected());
        if (c.limited) {
            EXPECT_NEAR(degrees(j->GetLowerLimit()), c.lower, 1e-4);
            EXPECT_NEAR(degrees(j->GetUpperLimit()), c.upper, 1e-4);
        }
    }
    // A second pass over all joints catches extra ones that the table above would miss.
    int hinges = 0, sliders = 0;
    for (b2Joint* j = run.world().GetJointList(); j; j = j->GetNext()) {
        if (j->GetType() == e_revoluteJoint) {
            ++hinges;
            continue;
        }
        ASSERT_EQ(j->GetType(), e_wheelJoint);
        ++sliders;
        auto* wheel = static_cast<b2WheelJoint*>(j);
        EXPECT_EQ(wheel->GetBodyB()->GetType(), b2_staticBody);  // limb first, peg second
        // The limits are distances along the slider's axis, not angles: at s = 2 a limb may travel
        // 0.4 metres either way from its peg.
        EXPECT_NEAR(wheel->GetLowerLimit(), -0.2 * run.s, 1e-6);
        EXPECT_NEAR(wheel->GetUpperLimit(), 0.2 * run.s, 1e-6);
        // The world has not been stepped yet, so the limb's anchor still lies exactly on the peg's
        // centre and can be compared without a tolerance.
        EXPECT_EQ(wheel->GetAnchorA(), wheel->GetBodyB()->GetPosition());
    }
    // Joining fourteen parts into one piece without a closed loop takes thirteen hinges.
    EXPECT_EQ(hinges, 13);
    EXPECT_EQ(sliders, 4);
}

TEST(RagDoll, PreviewSpritesStackInThePreviewOrderAboveTheWorldAndFollowTheirBodies) {
    PreviewRun run;
    const RagDoll& d = *run.doll;
    // The sprites must fill consecutive slots directly after the engine. Later children are drawn
    // over earlier ones, so the stacking list runs from back to front.
    const int first = run.table->childIndex(run.engine.get()) + 1;
    for (std::size_t i = 0; i < PREVIEW_SPRITE_STACKING.size(); ++i)
        EXPECT_EQ(run.table->childIndex(d.sprite(PREVIEW_SPRITE_STACKING[i]).get()),
                  first + static_cast<int>(i))
            << i;
    EXPECT_EQ(PREVIEW_SPRITE_STACKING.front(), P::ARM_L_BODY_B);
    EXPECT_EQ(PREVIEW_SPRITE_STACKING.back(), P::HEAD_BODY);

    const auto& head = d.bitmaps(P::HEAD_BODY);
    ASSERT_EQ(head.size(), 2u);
    EXPECT_EQ(d.sprite(P::HEAD_BODY)->childIndex(head[1].get()), 1);  // pressed head above
    // The bitmap is centred on its sprite's origin, which lets it turn about the body's centre: 12
    // x 14 gives -6 and -7.
    EXPECT_EQ(head[1]->x(), -6);
    EXPECT_EQ(head[1]->y(), -7);
    const auto& torso = d.bitmaps(P::ACTOR_BODY);
    ASSERT_EQ(torso.size(), 1u);
    EXPECT_EQ(torso[0]->x(), -6);
    // The torso picture is 12 x 20, so centring gives -6 and -10, and the part's own offset then
    // moves it 3 pixels down.
    EXPECT_EQ(torso[0]->y(), -10 + 3);

    // The engine steps first and the doll then copies the poses to its sprites. In the reverse
    // order the sprites would lag one step behind the bodies they are compared with.
    for (int i = 0; i < 20; ++i) {
        run.engine->update();
        run.doll->update();
    }
    for (std::size_t i = 0; i < ACTOR_PART_COUNT; ++i) {
        const b2Body* body = d.body(static_cast<P>(i));
        const auto& sprite = d.sprite(static_cast<P>(i));
        // Only the factor of 30 pixels per metre is needed, with no offset, because the sprites
        // and the world share the table's origin.
        EXPECT_NEAR(sprite->x(), body->GetPosition().x * 30, 1e-3) << i;
        EXPECT_NEAR(sprite->y(), body->GetPosition().y * 30, 1e-3) << i;
        EXPECT_NEAR(sprite->rotation(),
                    degrees(body->GetAngle()) + BODY_BLUEPRINTS[i].spriteRotation, 1e-3)
            << i;
    }
}

TEST(RagDoll, PreviewDollHangsWithinItsLimitsAtSeveralScreenSizes) {
    // The widths come out as 400, 800 and 1600. Multiplying before dividing keeps the integer
    // arithmetic exact, and the doll's scale changes with the stage.
    for (int height : {640, 1280, 2560}) {
        PreviewRun run(height * 10 / 16, height);
        for (int i = 0; i < 140; ++i) {
            run.engine->update();
            run.doll->update();
        }
        // An unstable simulation shows up as infinite or NaN values. ASSERT ends the whole test
        // there, since the joint checks would mean nothing on such numbers.
        for (const b2Body* b = run.world().GetBodyList(); b; b = b->GetNext())
            ASSERT_TRUE(std::isfinite(b->GetPosition().x) && std::isfinite(b->GetPosition().y) &&
                        std::isfinite(b->GetAngle()))
                << height;
        for (b2Joint* j = run.world().GetJointList(); j; j = j->GetNext()) {
            if (j->GetType() == e_wheelJoint) {
                auto* wheel = static_cast<b2WheelJoint*>(j);
                // Box2D's solver tolerates a position error of about b2_linearSlop, so a limb
                // resting against its stop may lie slightly past it.
                EXPECT_LE(std::abs(wheel->GetJointTranslation()), 0.2 * run.s + b2_linearSlop)
                    << height;
                continue;
            }
            // The cast relies on the doll having only hinges and sliders, which the hinge test
            // above asserts.
            auto* hinge = static_cast<b2RevoluteJoint*>(j);
            // The two anchors of a hinge coincide only in theory. The solver may pull them apart
            // under load, and 0.05 s allows 0.1 metres at s = 2.
            EXPECT_LT(b2Distance(hinge->GetAnchorA(), hinge->GetAnchorB()), 0.05 * run.s) << height;
            if (hinge->IsLimitEnabled()) {
                // Joint angles are in radians, so the allowance of 0.05 is just under 3 degrees.
                EXPECT_GE(hinge->GetJointAngle(), hinge->GetLowerLimit() - 0.05f) << height;
                EXPECT_LE(hinge->GetJointAngle(), hinge->GetUpperLimit() + 0.05f) << height;
            }
        }
    }
}

TEST(RagDoll, TearingOffAndDestroyingTouchEachBodyOnce) {
    PreviewRun run;
    run.doll->tearOff(P::ARM_L_BODY_B);
    // The repeated calls must do nothing: Box2D does not allow a body to be destroyed twice, so
    // the doll has to remember which ones are gone.
    run.doll->tearOff(P::ARM_L_BODY_B);
    run.doll->destroyAnchor(A::SOLID_TR);
    run.doll->destroyAnchor(A::SOLID_TR);
    EXPECT_EQ(run.doll->body(P::ARM_L_BODY_B), nullptr);
    EXPECT_EQ(run.doll->sprite(P::ARM_L_BODY_B), nullptr);
    EXPECT_TRUE(run.doll->bitmaps(P::ARM_L_BODY_B).empty());
    EXPECT_EQ(run.world().GetBodyCount(), 1 + 13 + 3);
    // The table keeps the engine and thirteen sprites. Destroying a peg takes no child away, as
    // pegs have no sprite.
    EXPECT_EQ(run.table->numChildren(), 1u + 13u);
    // The destructor has to skip the part and the peg already destroyed. Box2D removes a body's
    // joints along with it, which is why no joint is left either.
    run.doll.reset();
    EXPECT_EQ(run.world().GetBodyCount(), 1);
    EXPECT_EQ(run.world().GetJointCount(), 0);
    EXPECT_EQ(run.table->numChildren(), 1u);
}

TEST(RagDoll, TheDungeonBlueprintKeepsTheDungeonWristsAndTheStageCentre) {
    test::DungeonRun run;
    auto actor = run.prisoner();
    const RagDoll& d = *actor->ragDoll();
    b2World& world = *run.screen->engine().world();
    // These are the same crossed wrist pairs as in the preview, but with other limits: the right
    // one opens to 20 degrees instead of 0, and the left one starts at 20 instead of 0.
    b2RevoluteJoint* right = hingeBetween(world, d.body(P::ARM_L_BODY_F), d.body(P::ARM_R_BODY_B));
    b2RevoluteJoint* left = hingeBetween(world, d.body(P::ARM_R_BODY_F), d.body(P::ARM_L_BODY_B));
    ASSERT_TRUE(right && left);
    EXPECT_NEAR(degrees(right->GetLowerLimit()), -60, 1e-4);
    EXPECT_NEAR(degrees(right->GetUpperLimit()), 20, 1e-4);
    EXPECT_NEAR(degrees(left->GetLowerLimit()), 20, 1e-4);
    EXPECT_NEAR(degrees(left->GetUpperLimit()), 60, 1e-4);
    // This point of the body plan has to land on the centre of the 800 x 1280 stage, pixel (400,
    // 640), expressed in metres at 30 pixels each.
    EXPECT_EQ(d.worldPoint(5.04, 6.8), b2Vec2(400.0f / 30, 640.0f / 30));
    EXPECT_DOUBLE_EQ(d.blueprint().unit, 3.0);
    // In the dungeon this leg part collides with every category, whereas the preview limits it to
    // category bit 4.
    EXPECT_EQ(d.body(P::LEG_L_BODY_T)->GetFixtureList()->GetFilterData().maskBits, 0xFFFF);
}

}  // namespace
}  // namespace tantrum
