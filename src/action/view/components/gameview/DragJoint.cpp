/*
 * Keeps at most one drag joint, replacing it on a new grab and destroying it on release.
 */
#include "action/view/components/gameview/DragJoint.hpp"

#include "action/view/components/gameview/CreateJoint.hpp"

namespace tantrum {

void DragJoint::bind(b2World* world, const CreateJoint* joints) {
    world_ = world;
    joints_ = joints;
    joint_ = nullptr;
}

bool DragJoint::grab(b2Body* body, const b2Vec2& target) {
    // A refused body leaves the current grab in place.
    if (!world_ || !body || body->GetType() != b2_dynamicBody)
        return false;
    release();
    // Scaling the cap by mass gives light and heavy bodies the same top acceleration.
    joint_ = joints_->createDragJoint(body, target, MAX_FORCE_PER_KG * body->GetMass());
    body->SetAwake(true);
    return true;
}

void DragJoint::moveTo(const b2Vec2& target) {
    if (joint_)
        joint_->SetTarget(target);
}

void DragJoint::release() {
    if (joint_)
        world_->DestroyJoint(joint_);
    joint_ = nullptr;
}

// For a joint destroyed elsewhere: clearing the pointer keeps release from destroying it again.
void DragJoint::forget(const b2Joint* joint) {
    if (joint == joint_)
        joint_ = nullptr;
}

}  // namespace tantrum
