/*
 * Steps one doll through LIVELY, SETTLING and ASLEEP, with one check per frame. A disturbance in
 * any state goes through wake(), which restores the damping, wakes the bodies and restarts the
 * count. The bodies' own damping is swapped out only while SETTLING, so unsettle() has to run
 * before the state changes.
 */
#include "action/view/components/gameview/actors/DollRest.hpp"

#include <cmath>

#include "action/view/components/gameview/Engine.hpp"

namespace tantrum {

namespace {

bool heldByDrag(const b2Body* body) {
    for (const b2JointEdge* edge = body->GetJointList(); edge; edge = edge->next)
        if (edge->joint->GetType() == e_mouseJoint)
            return true;
    return false;
}

}  // namespace

void DollRest::frame(const Bodies& bodies) {
    if (stopped_ || !world_)
        return;
    // The first frame takes the reference; measured against the initial zero vector, ordinary
    // gravity would count as a disturbance.
    if (!gravityKnown_) {
        gravity_ = world_->GetGravity();
        gravityKnown_ = true;
    }
    if (disturbed(bodies)) {
        wake(bodies);
        return;
    }
    switch (state_) {
        case State::LIVELY:
            if (++quietFrames_ >= QUIET_FRAMES)
                settle(bodies);
            break;
        case State::SETTLING:
            if (atRest(bodies))
                sleep(bodies);
            break;
        case State::ASLEEP:
            break;
    }
}

bool DollRest::disturbed(const Bodies& bodies) const {
    if ((world_->GetGravity() - gravity_).Length() > GRAVITY_DEAD_BAND)
        return true;
    for (const b2Body* body : bodies) {
        if (!body)
            continue;
        // Being awake counts only in ASLEEP, since in the other states the bodies are normally
        // awake.
        if (heldByDrag(body) || (state_ == State::ASLEEP && body->IsAwake()))
            return true;
    }
    return false;
}

bool DollRest::atRest(const Bodies& bodies) const {
    // At 30 pixels per metre, 1 pixel a second is about 0.033 m/s.
    const double restSpeed = REST_SPEED_PX / Engine::PIXELS_PER_METRE;
    for (const b2Body* body : bodies) {
        if (body && (body->GetLinearVelocity().Length() >= restSpeed ||
                     std::abs(body->GetAngularVelocity()) >= REST_TURN))
            return false;
    }
    return true;
}

void DollRest::settle(const Bodies& bodies) {
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        if (b2Body* body = bodies[i]) {
            // Saved by part index, so unsettle() needs the same body order; a part gone by then is
            // null and skipped.
            linearDamping_[i] = body->GetLinearDamping();
            angularDamping_[i] = body->GetAngularDamping();
            body->SetLinearDamping(SETTLING_DAMPING);
            body->SetAngularDamping(SETTLING_DAMPING);
        }
    }
    state_ = State::SETTLING;
}

void DollRest::unsettle(const Bodies& bodies) {
    if (state_ != State::SETTLING)
        return;
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        if (b2Body* body = bodies[i]) {
            body->SetLinearDamping(linearDamping_[i]);
            body->SetAngularDamping(angularDamping_[i]);
        }
    }
}

void DollRest::sleep(const Bodies& bodies) {
    unsettle(bodies);
    // Box2D zeroes a body's velocity here; one left awake would wake its jointed neighbours at the
    // next step.
    for (b2Body* body : bodies)
        if (body)
            body->SetAwake(false);
    state_ = State::ASLEEP;
}

void DollRest::restart() {
    state_ = State::LIVELY;
    quietFrames_ = 0;
    // The present gravity becomes the reference, so a tilt that woke the doll doesn't wake it
    // again while held.
    if (world_)
        gravity_ = world_->GetGravity();
    gravityKnown_ = world_ != nullptr;
}

void DollRest::wake(const Bodies& bodies) {
    if (stopped_)
        return;
    unsettle(bodies);
    for (b2Body* body : bodies)
        if (body)
            body->SetAwake(true);
    restart();
}

void DollRest::stop(const Bodies& bodies) {
    if (stopped_)
        return;
    unsettle(bodies);
    state_ = State::LIVELY;
    stopped_ = true;
}

}  // namespace tantrum
