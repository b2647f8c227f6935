#pragma once
// The application's life cycle as the game sees it: activation, deactivation, a
// cancellable exit request, key-down with the back key, and exiting.

#include <optional>
#include <string>

#include "platform/display/EventDispatcher.hpp"

namespace platform {

/// Dispatches ACTIVATE, DEACTIVATE, EXITING (cancellable: preventDefault keeps the app
/// running) and KEY_DOWN (value: key name, KEY_BACK for the back key; cancellable: the
/// default action is the system's own handling). The runners call the first four; the
/// game calls exit().
class Application : public EventDispatcher {
  public:
    /// The value of a DEACTIVATE after which the app may end without an exit.
    static constexpr double MAY_END_UNSAVED = 1;

    /// The app came to the foreground. Dispatches ACTIVATE.
    void activate();
    /// The app went to the background. Dispatches DEACTIVATE; its value is MAY_END_UNSAVED
    /// when `mayEndUnsaved`: the system may end the app from there without any exit (a
    /// hidden web page is discarded so), and the game should save as it does at exit.
    void deactivate(bool mayEndUnsaved = false);
    /// The system asks to exit: dispatches EXITING; unless a listener prevents it, exits
    /// with status 0. Returns true when the exit went ahead.
    bool requestExit();
    /// A key went down. Dispatches KEY_DOWN; returns true when the default action was
    /// prevented. The runners map Escape and Backspace (Android: back) to KEY_BACK. The
    /// back key's default action, as the system's would, is requestExit().
    bool keyDown(const std::string& key);
    /// Ends the run with `status` after the current event; the runner stops its loop.
    /// This does not raise EXITING. Only the first call counts.
    void exit(int status = 0);

    bool active() const { return active_; }
    /// The status given to exit(), once it was called.
    std::optional<int> exitStatus() const { return exitStatus_; }

  private:
    bool active_ = true;
    std::optional<int> exitStatus_;
};

}  // namespace platform
