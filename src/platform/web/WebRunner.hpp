#pragma once
// The game in a web page: SDL on the page's canvas, the browser's main loop, and one run
// after another.

#include "platform/app/RunOptions.hpp"
#include "platform/app/Runners.hpp"

namespace platform {

/// Opens SDL on the page's canvas (id "canvas") with a stage of webStageSize for the
/// viewport, and starts a run of `boot` driven by the browser's main loop: every animation
/// frame while the page shows, once a second while it is hidden. Returns at once; the page
/// keeps running after main() returns. Touch (first finger), mouse and keys come through
/// SDL; device motion, the page's visibility and the browser's back (web/pre.js keeps a
/// history entry) through the browser. When the game exits, `teardown` runs, the run ends
/// and the page offers a new one ("Tap to play"), which starts with the same options.
/// Errors of a run go to the console in one sentence and end it. Call once per page.
void runWeb(const RunOptions& options, const Boot& boot, const Teardown& teardown = {});

}  // namespace platform
