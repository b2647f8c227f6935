#pragma once
// The frame clock: frame events at the stage frame rate, one-shot and repeating
// timers in milliseconds, and the wall clock. Virtual in tests and headless runs,
// driven by real time in the window.

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/Handle.hpp"

namespace platform {

class ClockRef;

/// Runs frames and timers strictly in time order; equal times run in the order they were
/// scheduled. Frame k after a frame-rate change at time t0 is due at t0 + k * 1000 / fps
/// (computed as k * 1000 / fps, so 30 frames take exactly 1000 ms). Time only moves
/// through advanceTo(): the headless runner and tests move it by hand (virtual time), the
/// window runner moves it to the real elapsed time. Everything runs on one thread.
class Clock {
  public:
    /// `frameRate` frames per second from time 0.
    explicit Clock(double frameRate = 30.0);
    virtual ~Clock();
    Clock(const Clock&) = delete;
    Clock& operator=(const Clock&) = delete;

    /// Milliseconds since the start of the run.
    double now() const;
    /// Wall-clock milliseconds since the Unix epoch. Virtual clocks give a fixed start
    /// (setWallClockStart) plus now(); the real clock gives the system time.
    virtual std::int64_t wallClockMs() const;
    /// Fixes the wall-clock time at now() == 0 (virtual runs; default 1.7e12).
    void setWallClockStart(std::int64_t epochMs);
    /// Use the system's wall clock instead (window runs).
    void useSystemWallClock(bool on);

    /// Runs `fn` once, `ms` from now (negative counts as 0: at the next advance), unless
    /// the handle is dropped first.
    Handle after(double ms, std::function<void()> fn);
    /// Runs `fn` every `ms` (at least 1) from now on while the handle lives.
    Handle every(double ms, std::function<void()> fn);
    /// Calls `fn` on every frame event while the handle lives.
    /// Handlers run in the order they were added.
    Handle onFrame(std::function<void()> fn);
    /// A weak reference for objects that schedule on this clock but may outlive it.
    ClockRef ref() const;
    /// Changes the frame rate from now on (the next frame is due 1000 / fps from now).
    void setFrameRate(double fps);
    double frameRate() const;
    /// Frames run since the start.
    std::uint64_t frameCount() const;

    /// Runs every frame and timer due up to `t` in order, then sets now() to `t`.
    /// With catch-up off (real time), late frames are not repeated: at most one frame
    /// runs per call and the next is due one frame interval later.
    void advanceTo(double t);
    /// advanceTo(now() + ms).
    void advance(double ms);
    /// Time of the next due frame or timer.
    double nextDueTime() const;
    /// Whether missed frames are run one by one (virtual) or dropped (real). Default on.
    void setCatchUp(bool on);

  private:
    friend class ClockRef;
    struct Impl;
    std::shared_ptr<Impl> impl_;
};

/// A weak reference to a clock: schedules on it while the clock lives; once the clock
/// is gone it schedules nothing and returns empty handles.
class ClockRef {
  public:
    /// A reference to no clock: it schedules nothing.
    ClockRef() = default;
    /// Clock::after on the clock, or an empty handle when it is gone.
    Handle after(double ms, std::function<void()> fn) const;
    /// Clock::every on the clock, or an empty handle when it is gone.
    Handle every(double ms, std::function<void()> fn) const;

  private:
    friend class Clock;
    explicit ClockRef(std::weak_ptr<Clock::Impl> impl) : impl_(std::move(impl)) {}
    std::weak_ptr<Clock::Impl> impl_;
};

}  // namespace platform
