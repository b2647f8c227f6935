#pragma once
// The two ways to run: in a window on real time, or headless on virtual time.

#include <functional>

#include "platform/app/RunOptions.hpp"
#include "platform/app/Runtime.hpp"

namespace platform {

/// Builds the scene of a run (the game's entry object, or the platform check) once
/// the runtime exists; it adds what it builds to runtime.stage.
using Boot = std::function<void(Runtime&)>;

/// Drops what the scene keeps beyond the stage (the game's hub and screens) while every
/// service of the run still exists. The runners call it once at the end of the run, also
/// when the boot or the run throws. It must not throw.
using Teardown = std::function<void()>;

/// Opens a window (portrait 5:8 fitting the display, at most 800 x 1280, or the
/// options' size) titled and keeping its files as the options' identity says (unless
/// a data directory is given), with SDL_mixer audio, the SDL accelerometer (arrow keys
/// without one), mouse and touch as the pointer, and runs the SDL event loop on real time:
/// 30 frames per second while active, 1 in the background (the game sets the rate).
/// Closing the window or SIGTERM is an exit request. Returns the exit status.
int runWindow(const RunOptions& options, const Boot& boot, const Teardown& teardown = {});

/// Parses the options' script first (ScriptError: status 2), then runs it on a
/// HeadlessRunner writing the debug log to standard output. When the script ends the
/// run stops as if killed (status 0); the game's own exit ends it with its status.
int runHeadless(const RunOptions& options, const Boot& boot, const Teardown& teardown = {});

}  // namespace platform
