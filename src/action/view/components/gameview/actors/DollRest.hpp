#pragma once
// How a rag doll left alone comes to rest, and what wakes it.

#include <box2d/box2d.h>

#include <array>

#include "action/view/components/gameview/actors/ActorBlueprint.hpp"

namespace tantrum {

/// The rest of one rag doll's fourteen bodies. Box bodies swing without damping, so a doll
/// left alone would swing for minutes: after QUIET_FRAMES undisturbed frames the bodies get
/// SETTLING_DAMPING, and once every one is slower than the rest speeds they are put to sleep
/// together (their own damping back), so nothing moves and nothing is redrawn. Anything
/// that should move the doll disturbs it: an explicit wake(), a drag joint on one of its
/// bodies, a body woken by the world while the doll sleeps (a grab, an impulse, a joint
/// destroyed), or the world's gravity moving more than GRAVITY_DEAD_BAND from where it was
/// at the last disturbance (so a slow drift of the tilt adds up and wakes it too).
class DollRest {
  public:
    /// Frames (at 30 a second) a doll swings as it always did before it starts settling.
    static constexpr int QUIET_FRAMES = 90;
    /// Linear and angular damping, per second, of the bodies while they settle.
    static constexpr float SETTLING_DAMPING = 1.5f;
    /// A body is at rest below this many pixels a second at its centre ...
    static constexpr double REST_SPEED_PX = 1.0;
    /// ... and below this many radians a second.
    static constexpr double REST_TURN = 0.01;
    /// Gravity (m/s^2) may move this far from where it was without waking a doll.
    static constexpr double GRAVITY_DEAD_BAND = 0.3;

    enum class State { LIVELY, SETTLING, ASLEEP };

    using Bodies = std::array<b2Body*, ACTOR_PART_COUNT>;

    /// Keeps the rest of `bodies` (a null body is a part torn off) in `world`.
    explicit DollRest(b2World* world) : world_(world) {}

    /// Called once per frame after the world step: counts quiet frames, settles and puts
    /// the doll to sleep, or starts again on a disturbance.
    void frame(const Bodies& bodies);
    /// Something moves the doll: it swings freely again, awake, and the quiet count restarts.
    void wake(const Bodies& bodies);
    /// Stops keeping the rest for good (a torn doll falls as it does), with the bodies' own
    /// damping back.
    void stop(const Bodies& bodies);

    State state() const { return state_; }
    bool stopped() const { return stopped_; }

  private:
    bool disturbed(const Bodies& bodies) const;
    bool atRest(const Bodies& bodies) const;
    void settle(const Bodies& bodies);
    void unsettle(const Bodies& bodies);
    void sleep(const Bodies& bodies);
    void restart();

    b2World* world_;
    State state_ = State::LIVELY;
    bool stopped_ = false;
    int quietFrames_ = 0;
    b2Vec2 gravity_{0.0f, 0.0f};
    bool gravityKnown_ = false;
    std::array<float, ACTOR_PART_COUNT> linearDamping_{};
    std::array<float, ACTOR_PART_COUNT> angularDamping_{};
};

}  // namespace tantrum
