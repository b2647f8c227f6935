#pragma once
// One run of the game in a web page: the runtime services on real time, fed from SDL's
// events and the browser's own, drawn through SDL's WebGL renderer.

#include <functional>
#include <memory>
#include <optional>

#include "platform/app/RunOptions.hpp"
#include "platform/app/Runners.hpp"
#include "platform/app/WindowSize.hpp"

namespace platform {

struct Acceleration;
class Stage;
class Storage;

namespace web {

/// Owns every runtime service of one run (clock on real time, tweens, random, SDL_mixer
/// audio over WebAudio, application, accelerometer, debug log to the console, pointer,
/// stage) and advances them one main-loop turn at a time. The canvas, its renderer and the
/// storage belong to the page and outlive the run.
class WebRun {
  public:
    /// Draws the stage on the canvas and presents it.
    using Draw = std::function<void(const Stage&)>;

    /// A run on a stage of `stage` pixels drawn by `draw`, saving into `storage`.
    WebRun(const RunOptions& options, PixelSize stage, Draw draw, Storage& storage);
    ~WebRun();
    WebRun(const WebRun&) = delete;
    WebRun& operator=(const WebRun&) = delete;

    /// Builds the scene with `boot` and draws the first picture; the clock's real time
    /// counts from the end of the boot.
    void start(const Boot& boot);
    /// One turn of the browser's main loop: runs the frames and timers due by now, hands
    /// over the events that came, delivers sound ends and draws a changed picture. Returns
    /// the exit status once the game has exited.
    std::optional<int> turn();
    /// The browser's back (history) or a key standing for it.
    void back();
    /// A device-motion reading, already in g.
    void motion(const Acceleration& reading);
    /// The page was hidden (`hidden`) or shown again: deactivates, saving as at exit, or
    /// activates.
    void visibility(bool hidden);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace web
}  // namespace platform
