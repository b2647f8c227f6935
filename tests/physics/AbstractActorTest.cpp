// The rag doll: where it is built, how it hangs, its pictures, the atlas lookup, kills
// and teardown.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "PhysicsFixture.hpp"
#include "action/model/AssetFiles.hpp"
#include "action/model/vo/PrisonerFrames.hpp"
#include "platform/Errors.hpp"

namespace tantrum {
namespace {

using P = ActorPart;
using A = ActorAnchor;

// Converts a body's position from Box2D metres to screen pixels so it can be compared with sprite
// coordinates. The body must not be null, and `bodyOf` returns null for a part that has been
// killed.
platform::Point pixels(const b2Body* body) {
    return {body->GetPosition().x * Engine::PIXELS_PER_METRE,
            body->GetPosition().y * Engine::PIXELS_PER_METRE};
}

bool finite(const b2Body* body) {
    return std::isfinite(body->GetPosition().x) && std::isfinite(body->GetPosition().y) &&
           std::isfinite(body->GetAngle());
}

/// The sprite's index among the screen's children.
int layerIndex(test::DungeonRun& run, const std::shared_ptr<platform::Sprite>& sprite) {
    return run.screen->childIndex(sprite.get());
}

TEST(AbstractActor, BuildsTheDollWhereTheDesignPlacesIt) {
    test::DungeonRun run;
    auto actor = run.prisoner();
    struct Case {
        P part;
        double x, y;
    };
    // The suffixes follow no single side of the screen: ARM_L sits to the right of the torso
    // (567.4 against 396.4) while LEG_L sits to its left (261.4). Each pair is symmetric about the
    // torso, 171 pixels out for the arms and 135 for the legs.
    for (const Case& c : {Case{P::ACTOR_BODY, 396.4, 523}, Case{P::HEAD_BODY, 396.4, 365.5},
                          Case{P::ARM_L_BODY_F, 567.4, 307}, Case{P::ARM_R_BODY_F, 225.4, 307},
                          Case{P::LEG_L_BODY_F, 261.4, 802}, Case{P::LEG_R_BODY_F, 531.4, 802}}) {
        const platform::Point at = pixels(actor->bodyOf(c.part));
        EXPECT_NEAR(at.x, c.x, 1e-3) << static_cast<int>(c.part);
        EXPECT_NEAR(at.y, c.y, 1e-3) << static_cast<int>(c.part);
    }
    for (std::size_t i = 0; i < ACTOR_PART_COUNT; ++i) {
        const b2Body* body = actor->bodyOf(static_cast<P>(i));
        EXPECT_EQ(body->GetAngle(), 0) << i;
        EXPECT_EQ(body->GetType(), b2_dynamicBody) << i;
        const auto& sprite = actor->spriteOf(static_cast<P>(i));
        // No frame has run yet, so this shows that construction itself places the sprites, without
        // waiting for the first update.
        EXPECT_NEAR(sprite->x(), pixels(body).x, 1e-9) << i;
        EXPECT_NEAR(sprite->y(), pixels(body).y, 1e-9) << i;
    }
    // The bodies stand at angle 0, so these 60 degrees are purely a picture offset added on top of
    // the body's angle.
    EXPECT_EQ(actor->spriteOf(P::ARM_L_BODY_T)->rotation(), -60);
    EXPECT_EQ(actor->spriteOf(P::ARM_R_BODY_T)->rotation(), 60);
    // 27 is 3 cubed, 3 being the size factor here. Fixture area grows with the square of the
    // factor, and the density of 3 expected below supplies the third power.
    EXPECT_NEAR(actor->body()->GetMass(), 2.47 * 27, 0.01);
    EXPECT_FLOAT_EQ(actor->body()->GetFixtureList()->GetFriction(), 1.2f);
    EXPECT_FLOAT_EQ(actor->body()->GetFixtureList()->GetRestitution(), 0.9f);
    EXPECT_FLOAT_EQ(actor->body()->GetFixtureList()->GetDensity(), 3);

    b2World& world = *run.screen->engine().world();
    EXPECT_EQ(world.GetBodyCount(), 1 + 14 + 4);  // the ground, the doll, the anchors
    // Thirteen joints are just enough to link fourteen parts without a loop; the other four tie
    // limbs to the anchors.
    EXPECT_EQ(world.GetJointCount(), 13 + 4);
    for (std::size_t i = 0; i < ACTOR_ANCHOR_COUNT; ++i) {
        const b2Body* anchor = actor->anchorOf(static_cast<A>(i));
        EXPECT_EQ(anchor->GetType(), b2_staticBody);
        // Box2D lets two fixtures touch only if each one's mask shares a bit with the other's
        // category, unless a group index overrides that. The default category is 1, so a fixture
        // left on the defaults passes through an anchor.
        EXPECT_EQ(anchor->GetFixtureList()->GetFilterData().maskBits, 2);
        EXPECT_FLOAT_EQ(anchor->GetFixtureList()->GetShape()->m_radius, 0.6f);
    }
    // Worked through, the top left anchor lies at x = 1.96 * 90 + 400 = 576.4, and the bottom
    // right one at y = 1.7 * 90 + 640 = 793.
    EXPECT_NEAR(pixels(actor->anchorOf(A::SOLID_TL)).x, (7 - 5.04) * 90 + 400, 1e-3);
    EXPECT_NEAR(pixels(actor->anchorOf(A::SOLID_BR)).y, (8.5 - 6.8) * 90 + 640, 1e-3);
}

TEST(AbstractActor, ATallerScreenStepsFurtherAndBuildsLargerBodies) {
    test::DungeonRun small(600, 960);
    test::DungeonRun large(800, 1280);
    auto a = small.prisoner();
    auto b = large.prisoner();
    EXPECT_DOUBLE_EQ(small.screen->engine().step(), 1.0 / 16);
    EXPECT_DOUBLE_EQ(large.screen->engine().step(), 1.0 / 14);
    EXPECT_DOUBLE_EQ(a->sizeFactor(), 2.25);
    // 2.25 cubed is about 11.39, so the torso weighs about 28.1 here, against about 66.7 at factor
    // 3.
    EXPECT_NEAR(a->body()->GetMass(), 2.47 * std::pow(2.25, 3), 0.01);
    EXPECT_GT(b->body()->GetMass(), a->body()->GetMass());
    EXPECT_NEAR(a->head()->GetFixtureList()->GetShape()->m_radius, 0.8 * 2.25, 1e-5);
}

TEST(AbstractActor, StacksItsPicturesAboveTheParticlesAndCentresThem) {
    test::DungeonRun run;
    auto actor = run.prisoner();
    const int particles = run.screen->childIndex(run.screen->particles.get());
    // The sprites must occupy consecutive slots directly after the particles. Appending them to
    // the screen instead would put them after `engine_`, which has to remain the last child.
    for (std::size_t i = 0; i < SPRITE_STACKING.size(); ++i)
        EXPECT_EQ(layerIndex(run, actor->spriteOf(SPRITE_STACKING[i])),
                  particles + 1 + static_cast<int>(i))
            << i;
    EXPECT_EQ(SPRITE_STACKING.back(), P::HEAD_BODY);
    EXPECT_EQ(run.screen->childAt(run.screen->numChildren() - 1), run.screen->engine_);

    for (std::size_t i = 0; i < ACTOR_PART_COUNT; ++i) {
        const auto& sprite = actor->spriteOf(static_cast<P>(i));
        ASSERT_EQ(sprite->numChildren(), 1u);
        const auto picture = sprite->childAt(0);
        const auto& canvas = actor->canvasOf(static_cast<P>(i));
        EXPECT_EQ(canvas->width(), test::CELL);
        // The picture is shifted by half its size so that the sprite's origin, which is placed on
        // the body's position, falls in the middle of the picture and rotation turns about that
        // point. The torso's picture alone hangs 3 pixels lower.
        EXPECT_EQ(picture->x(), -canvas->width() / 2.0) << i;
        const double drop = static_cast<P>(i) == P::ACTOR_BODY ? 3 : 0;
        EXPECT_EQ(picture->y(), -canvas->height() / 2.0 + drop) << i;
        // The middle pixel ties the canvas to the frame named for this part. The corner would not
        // do, as the atlas lookup test finds a marker colour at (0, 0).
        EXPECT_EQ(
            canvas->getPixel(test::CELL / 2, test::CELL / 2),
            test::fixtureColour(prisonerFrameName("Dressed", "Damage0", BODY_BLUEPRINTS[i].suffix)))
            << i;
    }
}

TEST(AbstractActor, SpritesFollowTheirBodiesWithTheirRotationOffsets) {
    test::DungeonRun run;
    auto actor = run.prisoner();
    for (int i = 0; i < 20; ++i)
        run.frame(*actor);
    for (std::size_t i = 0; i < ACTOR_PART_COUNT; ++i) {
        const P part = static_cast<P>(i);
        const b2Body* body = actor->bodyOf(part);
        const auto& sprite = actor->spriteOf(part);
        EXPECT_DOUBLE_EQ(sprite->x(), pixels(body).x);
        EXPECT_DOUBLE_EQ(sprite->y(), pixels(body).y);
        // Box2D angles are radians and sprite rotations degrees, so the angle is converted before
        // the part's fixed offset is added. The tolerance is wider than for x and y because the
        // body's angle is a float.
        EXPECT_NEAR(sprite->rotation(),
                    body->GetAngle() * 180 / M_PI + AbstractActor::spriteRotationOf(part), 1e-4);
    }
    // Without movement, the loop above would also pass for sprites that were placed once and never
    // updated.
    EXPECT_NE(actor->spriteOf(P::ACTOR_BODY)->y(), 523);  // it has moved
}

/// Checks that the doll is whole: nothing NaN, no hinge gaping, every shackled limb
/// within `travel` units of its anchor along its axis and on the line through it.
void expectHangingTogether(test::DungeonRun& run, const AbstractActor& actor,
                           const std::string& when, double travel = 0.2) {
    b2World& world = *run.screen->engine().world();
    const double k = actor.sizeFactor();
    // Walks every body in the world, ground and anchors included. A failed ASSERT leaves only this
    // helper, so the calling test carries on with its next step.
    for (const b2Body* b = world.GetBodyList(); b; b = b->GetNext())
        ASSERT_TRUE(finite(b)) << when;
    int shackles = 0;
    for (b2Joint* j = world.GetJointList(); j; j = j->GetNext()) {
        if (j->GetType() == e_revoluteJoint) {
            // A hinge's two anchor points are the same spot seen from each of its bodies, so their
            // distance is the gap. At size factor 3 it must stay under 0.15 metres.
            EXPECT_LT(b2Distance(j->GetAnchorA(), j->GetAnchorB()), 0.05 * k) << when;
            continue;
        }
        // The drag joint is still in the world when the dragged doll is checked, and it is no part
        // of the doll.
        if (j->GetType() == e_mouseJoint)
            continue;
        ASSERT_EQ(j->GetType(), e_wheelJoint);
        auto* wheel = static_cast<b2WheelJoint*>(j);
        // The solver's slop, like the doll, grows with the size factor.
        EXPECT_LE(std::abs(wheel->GetJointTranslation()), (travel + b2_linearSlop) * k) << when;
        // The translation checked above is the offset measured along the axis. The cross product
        // with the unit axis gives the distance sideways from that line, so the two checks
        // together bound the limb in both directions.
        const b2Vec2 axis = wheel->GetBodyA()->GetWorldVector(wheel->GetLocalAxisA());
        const b2Vec2 d = wheel->GetAnchorB() - wheel->GetAnchorA();
        EXPECT_LT(std::abs(b2Cross(axis, d)), 0.05 * k) << when;
        ++shackles;
    }
    // The loop can judge only joints that exist, so a lost shackle would go unnoticed without this
    // count.
    EXPECT_EQ(shackles, 4) << when;
}

// Screen y grows downwards, so a smaller y means higher up. The shoulders are points fixed in the
// torso's own frame and therefore follow its tilt.
void expectHandsAboveShoulders(const AbstractActor& actor, const std::string& when) {
    const float k = static_cast<float>(actor.sizeFactor());
    const b2Body* torso = actor.body();
    // `shoulderL` means the left side of the screen, where the ARM_R parts hang, which is why the
    // names cross over in the comparisons below.
    const float shoulderL = torso->GetWorldPoint(b2Vec2(-0.6f * k, -0.6f * k)).y;
    const float shoulderR = torso->GetWorldPoint(b2Vec2(0.6f * k, -0.6f * k)).y;
    EXPECT_LT(actor.bodyOf(P::ARM_R_BODY_F)->GetPosition().y, shoulderL) << when;
    EXPECT_LT(actor.bodyOf(P::ARM_L_BODY_F)->GetPosition().y, shoulderR) << when;
}

TEST(AbstractActor, HangsTogetherWhileStillWrithingAndDragged) {
    struct Case {
        int width, height;
    };
    // All three screens have the same 5:8 proportions, so only the scale differs between the runs.
    for (const Case& c : {Case{800, 1280}, Case{400, 640}, Case{2200, 3520}}) {
        test::DungeonRun run(c.width, c.height);
        auto actor = run.prisoner();
        const std::string size = std::to_string(c.height);
        for (int i = 0; i < 150; ++i)
            run.frame(*actor);
        expectHangingTogether(run, *actor, "hanging " + size);
        expectHandsAboveShoulders(*actor, "hanging " + size);

        for (int i = 0; i < 90; ++i) {
            // Shakes on frames 0, 3, 6 and so on up to 57, twenty in all; the last thirty frames
            // run undisturbed.
            if (i % 3 == 0 && i < 60)
                actor->doShake();  // two seconds of writhing, then one to settle
            run.frame(*actor);
        }
        expectHangingTogether(run, *actor, "shaken " + size);

        // A finger pulls the left lower arm far down and away from its anchor.
        Engine& engine = run.screen->engine();
        b2Body* arm = actor->bodyOf(P::ARM_L_BODY_B);
        // The target lies 20 metres towards smaller x and 40 metres down. The last argument is a
        // multiple of the arm's mass, so the pull keeps pace with heavier dolls on larger screens.
        b2MouseJoint* drag = engine.createJoint().createDragJoint(
            arm, arm->GetPosition() + b2Vec2(-20, 40), 300 * arm->GetMass());
        for (int i = 0; i < 60; ++i)
            run.frame(*actor);
        // Under a steady pull the solver lets a limit give a little.
        expectHangingTogether(run, *actor, "dragged " + size, 0.25);
        // The joint has to go while the arm still exists: Box2D destroys a body's joints along
        // with the body, which would leave `drag` dangling.
        engine.world()->DestroyJoint(drag);
    }
}

TEST(AbstractActor, AtlasLookupCutsNewCanvasesAtTheSpriteScale) {
    test::DungeonRun run(400, 640);
    auto actor = run.prisoner();
    EXPECT_EQ(actor->spriteScale(), 0.5);
    EXPECT_EQ(actor->canvasOf(P::HEAD_BODY)->width(), test::CELL / 2);

    const std::string name = "ActorUnDressedDamage2LegTopR";
    // The atlas keeps its rectangles at full size, so every comparison with the half-size sheet
    // below divides them by 2.
    const AtlasFrame* frame = findFrame(actor->coordsArray(), name);
    ASSERT_NE(frame, nullptr);
    const auto a = actor->spriteSheetDataByName(name);
    const auto b = actor->spriteSheetDataByName(name);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    // Each lookup must hand out a canvas of its own, so that releasing or repainting one leaves
    // the other untouched.
    EXPECT_NE(a, b);
    EXPECT_EQ(a->width(), test::CELL / 2);
    EXPECT_EQ(a->height(), test::CELL / 2);
    const auto sheet = run.screen->graphicsDataByName(std::string(DUNGEON_SHEETS[0]))->data();
    for (int y = 0; y < a->height(); ++y)
        for (int x = 0; x < a->width(); ++x) {
            const std::uint32_t want = sheet->getPixel(frame->x / 2 + x, frame->y / 2 + y);
            ASSERT_EQ(a->getPixel(x, y), want) << x << "," << y;
            ASSERT_EQ(b->getPixel(x, y), want) << x << "," << y;
        }
    EXPECT_EQ(a->getPixel(0, 0), test::MARKER);
    // `currentRect` holds the scaled rectangle of the last successful lookup. It is checked twice
    // because a name that isn't in the atlas must return null and leave the rectangle as it was.
    auto expectCurrent = [&] {
        EXPECT_EQ(actor->currentRect().x, frame->x / 2);
        EXPECT_EQ(actor->currentRect().y, frame->y / 2);
        EXPECT_EQ(actor->currentRect().w, test::CELL / 2);
        EXPECT_EQ(actor->currentRect().h, test::CELL / 2);
    };
    expectCurrent();
    EXPECT_EQ(actor->spriteSheetDataByName("ActorDressedDamage1HeadUnconscious"), nullptr);
    expectCurrent();
}

/// The world's bodies other than the ground.
int dollBodies(test::DungeonRun& run) {
    // The shackle anchors count too, so a whole doll gives 14 + 4 = 18.
    return run.screen->engine().world()->GetBodyCount() - 1;
}

TEST(AbstractActor, KillsTearOffTheHeadAndUpToFourPartsButNoHandOrFoot) {
    std::set<int> partsSeen;
    std::set<std::size_t> sizesSeen;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        // The twenty rounds of a seed share one world and screen, so anything a doll leaves behind
        // upsets the counts of the next round.
        test::DungeonRun run(800, 1280, seed);
        for (int round = 0; round < 20; ++round) {
            auto actor = run.prisoner(round % 5);
            // These references are taken before the kill because the actor gives up the sprites of
            // killed parts, and the test must still be able to ask whether each canvas was
            // released.
            std::array<std::shared_ptr<platform::BitmapData>, ACTOR_PART_COUNT> canvases;
            for (std::size_t i = 0; i < ACTOR_PART_COUNT; ++i)
                canvases[i] = actor->canvasOf(static_cast<P>(i));

            const std::vector<int> kill = actor->doKill();
            ASSERT_GE(kill.size(), 2u);
            ASSERT_LE(kill.size(), 5u);
            // Number 0 closes each list, and the set comparison below rules out repeats. The range
            // check then has to pass before the numbers index `KILL_BLUEPRINTS`.
            EXPECT_EQ(kill.back(), 0);
            EXPECT_EQ(std::set<int>(kill.begin(), kill.end()).size(), kill.size());
            for (int n : kill)
                ASSERT_TRUE(n >= 0 && n <= 9) << n;
            sizesSeen.insert(kill.size());
            partsSeen.insert(kill.begin(), kill.end());
            ASSERT_FALSE(run.screen->bloodCalls.empty());
            EXPECT_EQ(run.screen->bloodCalls.back(), kill);
            EXPECT_TRUE(actor->killedNow());

            std::set<P> killed;
            for (int n : kill)
                killed.insert(KILL_BLUEPRINTS[static_cast<std::size_t>(n)].part);
            for (std::size_t i = 0; i < ACTOR_PART_COUNT; ++i) {
                const P part = static_cast<P>(i);
                const bool gone = killed.count(part) > 0;
                EXPECT_EQ(actor->bodyOf(part) == nullptr, gone) << i;
                EXPECT_EQ(actor->spriteOf(part) == nullptr, gone) << i;
                EXPECT_EQ(canvases[i]->released(), gone) << i;
            }
            for (P limb : {P::ARM_L_BODY_F, P::ARM_R_BODY_F, P::LEG_L_BODY_F, P::LEG_R_BODY_F})
                EXPECT_NE(actor->bodyOf(limb), nullptr);
            // True if the kill contains at least one of the two numbers.
            auto has = [&](int a, int b) {
                return std::count(kill.begin(), kill.end(), a) +
                           std::count(kill.begin(), kill.end(), b) >
                       0;
            };
            // Both bottom anchors go with every kill. A top anchor goes only if one of its two
            // numbers was drawn: 2 or 3 for the right one, 6 or 7 for the left.
            EXPECT_EQ(actor->anchorOf(A::SOLID_BL), nullptr);
            EXPECT_EQ(actor->anchorOf(A::SOLID_BR), nullptr);
            EXPECT_EQ(actor->anchorOf(A::SOLID_TR) == nullptr, has(2, 3));
            EXPECT_EQ(actor->anchorOf(A::SOLID_TL) == nullptr, has(6, 7));
            const int anchorsLeft = !has(2, 3) + !has(6, 7);
            // For a kill of 2 and 0, the right top anchor goes and the left one stays, giving 14 -
            // 2 + 1 = 13 bodies.
            EXPECT_EQ(dollBodies(run), 14 - static_cast<int>(kill.size()) + anchorsLeft);
            EXPECT_EQ(run.screen->numChildren(), 3u + 14u - kill.size());

            const std::size_t calls = run.screen->bloodCalls.size();
            EXPECT_TRUE(actor->doKill().empty());  // only once
            EXPECT_EQ(run.screen->bloodCalls.size(), calls);
            for (int i = 0; i < 5; ++i)
                run.frame(*actor);  // the survivors keep following their bodies

            actor->destroy();
            EXPECT_EQ(dollBodies(run), 0);
            EXPECT_EQ(run.screen->numChildren(), 3u);
            for (const auto& canvas : canvases)
                EXPECT_TRUE(canvas->released());
            actor->destroy();
            EXPECT_EQ(dollBodies(run), 0);
        }
    }
    // Over the 240 kills every number and every list size must turn up at least once. This depends
    // on the random draws, so changing the seeds or the number of rounds can break it.
    EXPECT_EQ(partsSeen, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(sizesSeen, (std::set<std::size_t>{2, 3, 4, 5}));
}

TEST(AbstractActor, DestroyOrDroppingRemovesEverythingOnce) {
    test::DungeonRun run;
    auto actor = run.prisoner(3);
    const auto canvas = actor->canvasOf(P::HEAD_BODY);
    actor->destroy();
    EXPECT_TRUE(actor->destroyed());
    // The test still holds a reference here, so the canvas must have been released by `destroy`
    // itself and not by its last owner going away.
    EXPECT_TRUE(canvas->released());
    EXPECT_EQ(dollBodies(run), 0);
    EXPECT_EQ(run.screen->numChildren(), 3u);
    EXPECT_EQ(actor->body(), nullptr);
    // A destroyed doll must still accept these calls and do nothing. The empty `bloodCalls` shows
    // that `doKill` stops before it reaches the screen.
    actor->update();
    actor->destroy();
    EXPECT_TRUE(actor->doKill().empty());
    EXPECT_TRUE(run.screen->bloodCalls.empty());

    auto dropped = run.prisoner(4);
    EXPECT_EQ(dollBodies(run), 18);
    // Dropping the last reference without calling `destroy` must clean up just as fully.
    dropped.reset();
    EXPECT_EQ(dollBodies(run), 0);
    EXPECT_EQ(run.screen->numChildren(), 3u);
}

TEST(AbstractActor, ABadAtlasOrAMissingSheetLeavesNothingBehind) {
    test::DungeonRun run;
    // Two separate failures are tried: an entry whose atlas is gone, then no entries at all. The
    // counts at the end cover both, so a constructor that throws must not leave bodies or sprites
    // behind.
    run.screen->prepared[1].atlas.reset();
    EXPECT_THROW(run.prisoner(1), std::logic_error);
    run.screen->prepared.clear();
    EXPECT_THROW(run.prisoner(0), std::logic_error);
    EXPECT_EQ(dollBodies(run), 0);
    EXPECT_EQ(run.screen->numChildren(), 3u);
}

TEST(AbstractActor, AMissingPictureLeavesItsSpriteEmptyAndTheRestWorking) {
    test::DungeonRun run(800, 1280, 1, test::fixtureAtlas({"ActorDressedDamage0FootL"}));
    auto actor = run.prisoner();
    // The part without a frame has no canvas but keeps its sprite and body. The calls that follow
    // must therefore cope with a null canvas while changing pictures, killing and tearing down.
    EXPECT_EQ(actor->canvasOf(P::LEG_L_BODY_F), nullptr);
    ASSERT_NE(actor->spriteOf(P::LEG_L_BODY_F), nullptr);
    actor->outfit(1);
    actor->thunder();
    run.frame(*actor);
    actor->doKill();
    actor->destroy();
    EXPECT_EQ(dollBodies(run), 0);
}

TEST(AbstractActor, ThousandBuildKillDestroyCycles) {
    test::DungeonRun run;
    for (int i = 0; i < 1000; ++i) {
        auto actor = run.prisoner(i % 5);
        run.frame(*actor);
        actor->doKill();
        actor->destroy();
    }
    EXPECT_EQ(dollBodies(run), 0);
    EXPECT_EQ(run.screen->numChildren(), 3u);
    // One call per cycle: each new doll can be killed once, and no kill is lost or reported twice.
    EXPECT_EQ(run.screen->bloodCalls.size(), 1000u);
}

}  // namespace
}  // namespace tantrum
