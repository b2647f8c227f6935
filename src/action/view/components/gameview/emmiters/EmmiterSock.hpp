#pragma once
// The holder of the sock tool's sock: it fades in, swings while the sock is held and
// fades out when it is let go.

#include <functional>

#include "platform/Handle.hpp"
#include "platform/display/Sprite.hpp"

namespace tantrum {

/// A sprite whose origin is the sock's hanging point. Once started it fades in while
/// turning to 30 degrees, then swings between -30 and 30 degrees for as long as
/// `swinging` says so, each swing 0.5 s with a cubic ease-in-out; after that it fades out
/// while turning back to 0 and leaves its manager.
class EmmiterSock : public platform::Sprite {
  public:
    static constexpr double SWING_MS = 500;
    static constexpr double SWING_DEGREES = 30;

    /// A transparent holder that asks `swinging` at the end of each movement.
    explicit EmmiterSock(std::function<bool()> swinging);

    /// Starts the fade in (the holder must be on the stage).
    void start();
    /// Cancels the movement and leaves the manager at once.
    void destroyNow();
    /// Whether a movement is under way.
    bool animating() const { return motion_.active(); }

  private:
    void next();
    void animate(double alpha, double rotation, std::function<void()> then);

    std::function<bool()> swinging_;
    platform::Handle motion_;
};

}  // namespace tantrum
