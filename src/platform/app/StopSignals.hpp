#pragma once
// SIGINT and SIGTERM turned into a request to stop a headless run, so that the run ends
// through its normal teardown (its temporary directory removed) instead of dying mid-way.

namespace platform {

/// While it lives, SIGINT and SIGTERM only mark the run as stopped; `reraise` then ends the
/// process by that signal, once the run has been cleaned up. One at a time.
class StopSignals {
  public:
    StopSignals();
    /// Puts the earlier handlers back.
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    /// The signal that asked the run to stop, or 0. Safe to call at any time.
    static int received();
    /// When a signal was received: restores its default action and raises it again, so the
    /// process ends as that signal ends it (its parent sees the signal). Otherwise nothing.
    void reraise();
};

}  // namespace platform
