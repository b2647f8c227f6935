#pragma once
// The body factory: every body of the prisoner is made here, one fixture each.

#include <box2d/box2d.h>

namespace tantrum {

/// Makes dynamic boxes and circles and static filtered circles in one world. Lengths are
/// metres, angles radians; friction, restitution and density go to the fixture unchanged.
class CreateElement {
  public:
    /// Linear and angular damping of every circle body.
    static constexpr float CIRCLE_DAMPING = 0.1f;

    /// Binds the factory to `world`, which must outlive every later call.
    void setWorld(b2World* world) { world_ = world; }

    /// A dynamic body at (x, y) with a box of half extents halfWidth x halfHeight turned by
    /// `angle` inside the body; the body itself starts at angle 0.
    b2Body* createDynamicBox(float x, float y, float angle, float halfWidth, float halfHeight,
                             float friction, float restitution, float density) const;
    /// As createDynamicBox, with the fixture's collision mask set to `maskBits`.
    b2Body* createDynamicBoxFiltered(float x, float y, float angle, float halfWidth,
                                     float halfHeight, float friction, float restitution,
                                     float density, uint16 maskBits) const;
    /// A dynamic body at (x, y) with a circle centred on it, damped by CIRCLE_DAMPING.
    b2Body* createDynamicCircle(float x, float y, float radius, float friction, float restitution,
                                float density) const;
    /// A static circle body at (x, y), damped by CIRCLE_DAMPING, with collision mask
    /// `maskBits` (category stays 1).
    b2Body* createStaticCircleFiltered(float x, float y, float radius, float friction,
                                       float restitution, float density, uint16 maskBits) const;

  private:
    struct Material {
        float friction, restitution, density;
    };
    b2Body* createBody(b2BodyType type, float x, float y, float damping, const b2Shape& shape,
                       const Material& material, uint16 maskBits) const;

    b2World* world_ = nullptr;
};

}  // namespace tantrum
