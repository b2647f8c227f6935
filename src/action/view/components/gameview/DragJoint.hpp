#pragma once
// The finger's hold on a body: one drag joint from the ground body, pulled to a target.

#include <box2d/box2d.h>

namespace tantrum {

class CreateJoint;

/// The one drag joint of an engine's world, or none. The engine owns it and its
/// destruction listener calls forget() when the world destroys the joint together with
/// its body (a prisoner rebuilt, a part torn off), so the joint is never destroyed twice.
/// Positions are world metres.
class DragJoint {
  public:
    /// The pull's maximum force per kilogram of the held body (newtons).
    static constexpr float MAX_FORCE_PER_KG = 300.0f;

    /// Binds to `world` and its factory (both outlive every later call), or unbinds with
    /// nullptrs (forgetting the hold without touching the world).
    void bind(b2World* world, const CreateJoint* joints);

    /// Pulls `body` towards `target` with at most MAX_FORCE_PER_KG x its mass, the spring
    /// of CreateJoint::createDragJoint, the pair colliding, and wakes it. A hold already
    /// there is released first. Returns false, doing nothing, for nullptr, a body that is
    /// not dynamic, or while unbound.
    bool grab(b2Body* body, const b2Vec2& target);
    /// Moves the target of the hold; does nothing without one.
    void moveTo(const b2Vec2& target);
    /// Destroys the joint of the hold, if there is one.
    void release();

    /// Whether a body is held.
    bool held() const { return joint_ != nullptr; }
    /// The held body and the joint, or nullptr.
    b2Body* body() const { return joint_ ? joint_->GetBodyB() : nullptr; }
    b2MouseJoint* joint() const { return joint_; }

    /// Forgets the hold when `joint` is its joint, which the world is destroying.
    void forget(const b2Joint* joint);

  private:
    b2World* world_ = nullptr;
    const CreateJoint* joints_ = nullptr;
    b2MouseJoint* joint_ = nullptr;
};

}  // namespace tantrum
