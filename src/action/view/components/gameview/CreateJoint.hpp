#pragma once
// The joint factory: the prisoner's hinges and shackles, and the finger's drag joint.

#include <box2d/box2d.h>

namespace tantrum {

/// Makes hinge, slider and drag joints in one world. Angles are radians, translations
/// metres, anchors and axes world coordinates at the moment of creation.
class CreateJoint {
  public:
    /// Maximum motor torque of every hinge, in newton-metres.
    static constexpr float REVOLUTE_MAX_MOTOR_TORQUE = 100.0f;
    /// The drag joint's spring: frequency in hertz and damping ratio.
    static constexpr float DRAG_FREQUENCY_HZ = 5.0f;
    static constexpr float DRAG_DAMPING_RATIO = 0.7f;

    /// Binds the factory to `world` and its static `ground` body (the drag joints' fixed
    /// end); both must outlive every later call.
    void setWorld(b2World* world, b2Body* ground) {
        world_ = world;
        ground_ = ground;
    }

    /// A hinge between bodyA and bodyB at the world point `anchor`; its limits apply to
    /// (angle of B - angle of A - the relative angle at creation). Motor speed stays 0.
    b2RevoluteJoint* createRevoluteJoint(bool enableMotor, float lowerAngle, float upperAngle,
                                         bool enableLimit, bool collideConnected, b2Body* bodyA,
                                         b2Body* bodyB, const b2Vec2& anchor) const;
    /// A slider without spring: bodyB's anchor point stays on the line through `anchor` along
    /// the world `axis`, which turns with bodyA from then on; rotation stays free.
    b2WheelJoint* createLineJoint(bool enableMotor, float lowerTranslation, float upperTranslation,
                                  bool enableLimit, bool collideConnected, b2Body* bodyA,
                                  b2Body* bodyB, const b2Vec2& anchor, const b2Vec2& axis) const;
    /// A drag joint pulling `body` towards `target` with at most `maxForce` newtons, from the
    /// ground body, connected bodies colliding, with the drag spring above. The caller
    /// destroys it with the world's DestroyJoint (or by destroying `body`).
    b2MouseJoint* createDragJoint(b2Body* body, const b2Vec2& target, float maxForce) const;

  private:
    b2World* world_ = nullptr;
    b2Body* ground_ = nullptr;
};

}  // namespace tantrum
