/*
 * Builds a jointed figure in a borrowed Box2D world from the shared body plan tables, scaled and
 * placed by a blueprint, and keeps one sprite on each body. Construction runs in a fixed order,
 * because hinges read the positions of finished bodies and shackles those of finished anchors; the
 * sprites come last. After that, update() passes the bodies to the rest logic and then copies
 * their positions and angles to the sprites. The world is held weakly, and teardown checks it
 * before destroying a body, so the doll may outlive the engine.
 */
#include "action/view/components/gameview/actors/RagDoll.hpp"

#include <numbers>
#include <stdexcept>

#include "action/view/components/gameview/Engine.hpp"

namespace tantrum {

namespace {

/// Material of the bodies, each multiplied by the unit.
constexpr double BODY_FRICTION = 0.4;
constexpr double BODY_RESTITUTION = 0.3;
constexpr double BODY_DENSITY = 1.0;
/// The anchors: radius in units, material as is, and a mask that touches nothing.
constexpr double ANCHOR_RADIUS = 0.2;
constexpr float ANCHOR_FRICTION = 0.4f;
constexpr float ANCHOR_RESTITUTION = 0.3f;
constexpr float ANCHOR_DENSITY = 1.0f;
constexpr uint16 ANCHOR_MASK = 2;
/// How far, in units, a shackled limb slides either way along its own axis.
constexpr double SHACKLE_TRAVEL = 0.2;

// Box2D takes angles in radians, while the plan tables and limits are in degrees; -60 becomes
// about -1.047.
float radians(double degrees) {
    return static_cast<float>(degrees * std::numbers::pi / 180.0);
}

float asFloat(double v) {
    return static_cast<float>(v);
}

}  // namespace

RagDoll::RagDoll(Engine& engine, const RagDollBlueprint& blueprint, const RagDollPictures& pictures,
                 platform::DisplayObjectContainer& layer, std::size_t firstIndex)
    : world_(engine.borrowWorld()), blueprint_(blueprint), rest_(engine.world()) {
    if (!engine.ready())
        throw std::logic_error("A rag doll needs an engine that is set up.");
    // The destructor does not run when a constructor throws, so whatever was already built must be
    // removed here, or bodies would stay in the world and sprites in the layer.
    try {
        constructBodies(engine);
        constructSprites(pictures, layer, firstIndex);
    } catch (...) {
        destroy();
        throw;
    }
}

RagDoll::~RagDoll() {
    destroy();
}

// Scales the distance from the blueprint's design point and adds it to the origin. With the
// dungeon blueprint at scale 1 (unit 1.5), design x 6.04 lies 1.0 from 5.04 and so lands 1.5 m to
// the right of the origin.
b2Vec2 RagDoll::worldPoint(double x, double y) const {
    return blueprint_.origin + b2Vec2(asFloat((x - blueprint_.designX) * blueprint_.unit),
                                      asFloat((y - blueprint_.designY) * blueprint_.unit));
}

void RagDoll::constructBodies(Engine& engine) {
    for (std::size_t i = 0; i < ACTOR_PART_COUNT; ++i)
        parts_[i].body = makeBody(engine, static_cast<ActorPart>(i));
    constructHinges(engine);
    constructAnchors(engine);
    constructShackles(engine);
}

b2Body* RagDoll::makeBody(Engine& engine, ActorPart part) const {
    const BodyBlueprint& plan = BODY_BLUEPRINTS[index(part)];
    const CreateElement& factory = engine.createElement();
    const b2Vec2 at = worldPoint(plan.x, plan.y);
    const float k = asFloat(blueprint_.unit);
    // Unlike the anchors' material, the bodies' material grows with the unit: at unit 1.5,
    // friction is 0.6, restitution 0.45 and density 1.5.
    const float friction = asFloat(BODY_FRICTION) * k;
    const float restitution = asFloat(BODY_RESTITUTION) * k;
    const float density = asFloat(BODY_DENSITY) * k;
    // A circle takes its size from halfWidth alone; halfHeight and shapeAngle are not used.
    if (plan.circle)
        return factory.createDynamicCircle(at.x, at.y, asFloat(plan.halfWidth) * k, friction,
                                           restitution, density);
    // The torso takes the unfiltered call, so the blueprint's limbMask does not apply to it.
    if (part == ActorPart::ACTOR_BODY)
        return factory.createDynamicBox(at.x, at.y, radians(plan.shapeAngle),
                                        asFloat(plan.halfWidth) * k, asFloat(plan.halfHeight) * k,
                                        friction, restitution, density);
    return factory.createDynamicBoxFiltered(
        at.x, at.y, radians(plan.shapeAngle), asFloat(plan.halfWidth) * k,
        asFloat(plan.halfHeight) * k, friction, restitution, density, blueprint_.limbMask);
}

// The wrists are the only hinges whose travel differs between blueprints; the others read theirs
// from the shared table.
HingeLimits RagDoll::limitsOf(std::size_t hinge) const {
    if (hinge == RIGHT_WRIST_HINGE)
        return blueprint_.rightWrist;
    if (hinge == LEFT_WRIST_HINGE)
        return blueprint_.leftWrist;
    return {HINGE_BLUEPRINTS[hinge].lower, HINGE_BLUEPRINTS[hinge].upper};
}

void RagDoll::constructHinges(Engine& engine) {
    const CreateJoint& joints = engine.createJoint();
    const float k = asFloat(blueprint_.unit);
    for (std::size_t i = 0; i < HINGE_BLUEPRINTS.size(); ++i) {
        const HingeBlueprint& hinge = HINGE_BLUEPRINTS[i];
        const HingeLimits limits = limitsOf(i);
        // The pivot is an offset from a body already in the world, not a design point, so the
        // bodies must exist and still stand where they were created.
        const b2Vec2 anchor = body(hinge.anchorBody)->GetPosition() +
                              k * b2Vec2(asFloat(hinge.dx), asFloat(hinge.dy));
        // The limits apply to the angle of bodyB minus that of bodyA, so swapping the two bodies
        // would mirror the allowed travel.
        joints.createRevoluteJoint(false, radians(limits.lower), radians(limits.upper),
                                   hinge.limited, false, body(hinge.bodyA), body(hinge.bodyB),
                                   anchor);
    }
}

void RagDoll::constructAnchors(Engine& engine) {
    const CreateElement& factory = engine.createElement();
    // Only the radius scales: at unit 1.5 it is 0.3 m.
    const float radius = asFloat(ANCHOR_RADIUS * blueprint_.unit);
    for (std::size_t i = 0; i < ACTOR_ANCHOR_COUNT; ++i) {
        const b2Vec2 at = worldPoint(ANCHOR_BLUEPRINTS[i].x, ANCHOR_BLUEPRINTS[i].y);
        anchors_[i] = factory.createStaticCircleFiltered(
            at.x, at.y, radius, ANCHOR_FRICTION, ANCHOR_RESTITUTION, ANCHOR_DENSITY, ANCHOR_MASK);
    }
}

void RagDoll::constructShackles(Engine& engine) {
    const CreateJoint& joints = engine.createJoint();
    // At unit 1.5 the slide runs from -0.3 to 0.3 m around the anchor's centre.
    const float travel = asFloat(SHACKLE_TRAVEL * blueprint_.unit);
    for (const ShackleBlueprint& shackle : SHACKLE_BLUEPRINTS) {
        b2Body* fixed = anchor(shackle.anchor);
        joints.createLineJoint(false, -travel, travel, true, false, body(shackle.limb), fixed,
                               fixed->GetPosition(), b2Vec2(0.0f, 1.0f));
    }
}

void RagDoll::constructSprites(const RagDollPictures& pictures,
                               platform::DisplayObjectContainer& layer, std::size_t firstIndex) {
    for (std::size_t i = 0; i < ACTOR_PART_COUNT; ++i) {
        Part& p = parts_[i];
        p.sprite = std::make_shared<platform::Sprite>();
        // Only the torso's pictures are shifted down, and by whole pixels whatever the unit.
        const double drop = i == index(ActorPart::ACTOR_BODY) ? TORSO_PICTURE_DROP : 0.0;
        for (const auto& canvas : pictures[i]) {
            auto bitmap = std::make_shared<platform::Bitmap>(canvas, true, false);
            // Putting the canvas's middle on the sprite's origin makes the sprite turn about its
            // body's position. A 40 by 60 canvas goes to (-20, -30), or to (-20, -27) for the
            // torso.
            if (canvas)
                bitmap->setPosition(-canvas->width() / 2.0, -canvas->height() / 2.0 + drop);
            p.sprite->addChild(bitmap);
            p.bitmaps.push_back(std::move(bitmap));
        }
    }
    // Inserting at rising indices puts the first stacking entry at the back and moves children
    // already at firstIndex or above forward. The stacking must name each part once, since a part
    // left out would never reach the layer.
    for (std::size_t i = 0; i < blueprint_.stacking.size(); ++i)
        layer.addChildAt(sprite(blueprint_.stacking[i]), firstIndex + i);
    placeSprites();
}

// Collects the bodies by part index for DollRest; a torn part leaves a nullptr in its slot.
DollRest::Bodies RagDoll::bodies() const {
    DollRest::Bodies all{};
    for (std::size_t i = 0; i < ACTOR_PART_COUNT; ++i)
        all[i] = parts_[i].body;
    return all;
}

void RagDoll::wake() {
    // Once the world is gone the stored pointers dangle, so they must not reach DollRest.
    if (!world_.expired())
        rest_.wake(bodies());
}

void RagDoll::stopResting() {
    // Once the engine is gone its bodies are too: nothing of them may be touched.
    rest_.stop(world_.expired() ? DollRest::Bodies{} : bodies());
}

void RagDoll::update() {
    // The rest step comes before the sprites are placed, so that whatever it does to the bodies
    // shows in the same frame.
    if (!world_.expired())
        rest_.frame(bodies());
    placeSprites();
}

void RagDoll::placeSprites() {
    for (std::size_t i = 0; i < ACTOR_PART_COUNT; ++i) {
        const Part& p = parts_[i];
        // Parts torn off have neither body nor sprite and are skipped.
        if (!p.body || !p.sprite)
            continue;
        const b2Vec2 at = p.body->GetPosition();
        // Metres become pixels: a body at (10, 5) puts its sprite at (300, 150).
        p.sprite->setPosition(at.x * Engine::PIXELS_PER_METRE, at.y * Engine::PIXELS_PER_METRE);
        p.sprite->setRotation(p.body->GetAngle() * 180.0 / std::numbers::pi +
                              BODY_BLUEPRINTS[i].spriteRotation);
    }
}

// Takes the pointer by reference so that the owner's copy is cleared too, even when the world is
// already gone. Box2D destroys the joints attached to a body along with it, and it forbids
// destroying bodies during a world step, so this must not run from a contact callback.
void RagDoll::destroyBody(b2Body*& body) {
    if (body) {
        if (const auto world = world_.lock())
            world->DestroyBody(body);
    }
    body = nullptr;
}

void RagDoll::tearOff(ActorPart part) {
    Part& p = parts_[index(part)];
    // Resting has to stop while this body is still valid, because bodies() hands its pointer on. A
    // part already gone skips this and leaves the rest state alone.
    if (p.body)
        stopResting();
    if (p.sprite)
        p.sprite->removeFromParent();
    p.sprite = nullptr;
    p.bitmaps.clear();
    destroyBody(p.body);
}

void RagDoll::destroyAnchor(ActorAnchor which) {
    // As in tearOff(), resting stops before the body goes; losing an anchor also frees the limb
    // shackled to it.
    if (anchors_[static_cast<std::size_t>(which)])
        stopResting();
    destroyBody(anchors_[static_cast<std::size_t>(which)]);
}

// Serves both the destructor and a constructor that failed halfway: slots never filled are null,
// and tearOff() and destroyAnchor() pass over them.
void RagDoll::destroy() {
    if (destroyed_)
        return;
    for (std::size_t i = 0; i < ACTOR_PART_COUNT; ++i)
        tearOff(static_cast<ActorPart>(i));
    for (std::size_t i = 0; i < ACTOR_ANCHOR_COUNT; ++i)
        destroyAnchor(static_cast<ActorAnchor>(i));
    destroyed_ = true;
}

}  // namespace tantrum
