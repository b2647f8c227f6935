/*
 * Builds Box2D bodies with one fixture each in the world set beforehand. The public methods only
 * choose body type, damping, shape and collision mask; their calls end in createBody, which makes
 * the body first and then attaches the fixture. The world owns the bodies, so callers must not
 * delete the returned pointers.
 */
#include "action/view/components/gameview/CreateElement.hpp"

namespace tantrum {

namespace {

/// The engine's default collision mask: collide with every category.
constexpr uint16 DEFAULT_MASK = 0xFFFF;

// The turn is baked into the box's vertices about its own centre, so a body at angle 0 can hold a
// tilted box: at a quarter turn, half extents 2 x 1 cover 1 x 2.
b2PolygonShape turnedBox(float angle, float halfWidth, float halfHeight) {
    b2PolygonShape box;
    box.SetAsBox(halfWidth, halfHeight, b2Vec2(0.0f, 0.0f), angle);
    return box;
}

b2CircleShape circle(float radius) {
    b2CircleShape shape;
    shape.m_radius = radius;
    return shape;
}

}  // namespace

b2Body* CreateElement::createDynamicBox(float x, float y, float angle, float halfWidth,
                                        float halfHeight, float friction, float restitution,
                                        float density) const {
    return createDynamicBoxFiltered(x, y, angle, halfWidth, halfHeight, friction, restitution,
                                    density, DEFAULT_MASK);
}

b2Body* CreateElement::createDynamicBoxFiltered(float x, float y, float angle, float halfWidth,
                                                float halfHeight, float friction, float restitution,
                                                float density, uint16 maskBits) const {
    // Boxes get no damping, unlike circles.
    return createBody(b2_dynamicBody, x, y, 0.0f, turnedBox(angle, halfWidth, halfHeight),
                      {friction, restitution, density}, maskBits);
}

b2Body* CreateElement::createDynamicCircle(float x, float y, float radius, float friction,
                                           float restitution, float density) const {
    return createBody(b2_dynamicBody, x, y, CIRCLE_DAMPING, circle(radius),
                      {friction, restitution, density}, DEFAULT_MASK);
}

b2Body* CreateElement::createStaticCircleFiltered(float x, float y, float radius, float friction,
                                                  float restitution, float density,
                                                  uint16 maskBits) const {
    // Damping and density do not affect motion here, because a static body has zero mass and is
    // not moved by the solver.
    return createBody(b2_staticBody, x, y, CIRCLE_DAMPING, circle(radius),
                      {friction, restitution, density}, maskBits);
}

b2Body* CreateElement::createBody(b2BodyType type, float x, float y, float damping,
                                  const b2Shape& shape, const Material& material,
                                  uint16 maskBits) const {
    b2BodyDef bodyDef;
    bodyDef.type = type;
    bodyDef.position.Set(x, y);
    bodyDef.linearDamping = damping;
    bodyDef.angularDamping = damping;
    b2Body* body = world_->CreateBody(&bodyDef);

    b2FixtureDef fixtureDef;
    // CreateFixture clones the shape, so a pointer to the caller's temporary is enough.
    fixtureDef.shape = &shape;
    fixtureDef.friction = material.friction;
    fixtureDef.restitution = material.restitution;
    fixtureDef.density = material.density;
    // The category keeps its default of 1. Two such fixtures collide only if each mask contains
    // the other's category, so mask 0xFFFE would shut out every fixture left in category 1.
    fixtureDef.filter.maskBits = maskBits;
    body->CreateFixture(&fixtureDef);
    return body;
}

}  // namespace tantrum
