#pragma once
// A restartable timer object owned by whoever uses it (shaking, flicker, holds).

#include <functional>

#include "platform/time/Clock.hpp"

namespace platform {

/// Fires `fn` after `delayMs`, once or repeatedly, while started. Stopping or destroying
/// it cancels the pending call, so it never fires into a destroyed owner. It holds its
/// clock weakly: a timer that outlives the clock never fires and stops harmlessly.
class Timer {
  public:
    /// A stopped timer on `clock`.
    Timer(const Clock& clock, double delayMs, bool repeating, std::function<void()> fn);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    /// Starts (or restarts) counting from now.
    void start();
    /// Stops; a pending call is cancelled.
    void stop();
    /// True while a call is pending.
    bool running() const;
    double delay() const { return delayMs_; }
    /// Changes the delay; takes effect at the next start.
    void setDelay(double ms) { delayMs_ = ms; }

  private:
    ClockRef clock_;
    double delayMs_;
    bool repeating_;
    std::function<void()> fn_;
    Handle pending_;
};

}  // namespace platform
