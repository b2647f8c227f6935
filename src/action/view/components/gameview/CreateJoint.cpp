/*
 * Fills in Box2D joint definitions and has the bound world create them. Hinges and sliders join
 * two given bodies, while a drag joint ties one body to the bound ground body. The world owns the
 * joints, and destroying either connected body destroys the joint too.
 */
#include "action/view/components/gameview/CreateJoint.hpp"

namespace tantrum {

b2RevoluteJoint* CreateJoint::createRevoluteJoint(bool enableMotor, float lowerAngle,
                                                  float upperAngle, bool enableLimit,
                                                  bool collideConnected, b2Body* bodyA,
                                                  b2Body* bodyB, const b2Vec2& anchor) const {
    b2RevoluteJointDef def;
    // Records the current relative angle as the zero of the limits, so the bodies must already be
    // posed: at 0.2 and 0.5 rad, an upper limit of 0.1 allows a difference of up to 0.4.
    def.Initialize(bodyA, bodyB, anchor);
    def.enableMotor = enableMotor;
    def.maxMotorTorque = REVOLUTE_MAX_MOTOR_TORQUE;
    def.lowerAngle = lowerAngle;
    def.upperAngle = upperAngle;
    def.enableLimit = enableLimit;
    def.collideConnected = collideConnected;
    return static_cast<b2RevoluteJoint*>(world_->CreateJoint(&def));
}

b2WheelJoint* CreateJoint::createLineJoint(bool enableMotor, float lowerTranslation,
                                           float upperTranslation, bool enableLimit,
                                           bool collideConnected, b2Body* bodyA, b2Body* bodyB,
                                           const b2Vec2& anchor, const b2Vec2& axis) const {
    b2WheelJointDef def;
    def.Initialize(bodyA, bodyB, anchor, axis);
    def.enableMotor = enableMotor;
    def.lowerTranslation = lowerTranslation;
    def.upperTranslation = upperTranslation;
    def.enableLimit = enableLimit;
    def.collideConnected = collideConnected;
    // Zero stiffness switches off the wheel joint's spring, so nothing pulls bodyB back along the
    // axis.
    def.stiffness = 0.0f;
    def.damping = 0.0f;
    return static_cast<b2WheelJoint*>(world_->CreateJoint(&def));
}

b2MouseJoint* CreateJoint::createDragJoint(b2Body* body, const b2Vec2& target,
                                           float maxForce) const {
    b2MouseJointDef def;
    def.bodyA = ground_;
    def.bodyB = body;
    // The point of the body under the target at creation becomes the point that is pulled.
    def.target = target;
    def.maxForce = maxForce;
    def.collideConnected = true;
    // The ground has zero mass, so the spring is tuned to the dragged body's mass alone.
    b2LinearStiffness(def.stiffness, def.damping, DRAG_FREQUENCY_HZ, DRAG_DAMPING_RATIO, ground_,
                      body);
    return static_cast<b2MouseJoint*>(world_->CreateJoint(&def));
}

}  // namespace tantrum
