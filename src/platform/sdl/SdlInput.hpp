#pragma once
// Turns SDL's events into the platform's pointer, key, tilt and life-cycle calls.

#include <cstdint>
#include <functional>
#include <optional>

#include "platform/app/KeyTilt.hpp"
#include "platform/app/WindowSize.hpp"
#include "platform/display/Geometry.hpp"

union SDL_Event;

namespace platform {

class Application;
class Accelerometer;
class PointerInput;

/// The mouse and the first finger drive the pointer (SDL's mouse events made from
/// touches are ignored), their window positions mapped through the stage's fit in the
/// window; a press on a band beside the stage's picture is not the pointer's. Escape,
/// Backspace and the Android back key are KEY_BACK, F11 toggles fullscreen, other keys go
/// by SDL's name in lower case; the arrow keys tilt when there is no sensor; focus and
/// minimising activate and deactivate; SDL_QUIT is an exit request.
class SdlInput {
  public:
    /// Borrows the three receivers for its whole life.
    SdlInput(PointerInput& pointer, Application& app, Accelerometer& accelerometer);

    /// Window points to drawable pixels: `scaleX` and `scaleY` drawable / window size.
    void setPixelScale(double scaleX, double scaleY) { scaleX_ = scaleX, scaleY_ = scaleY; }
    /// The drawable size, which finger positions (0..1) are multiplied by.
    void setDrawableSize(int w, int h) { drawableW_ = w, drawableH_ = h; }
    /// Where the stage's picture sits in the drawable (pointer positions go through it).
    void setFit(const WindowFit& fit) { fit_ = fit; }
    /// The SDL sensor instance whose readings feed the accelerometer; none: arrow keys.
    void setSensor(std::optional<std::int32_t> instance) { sensor_ = instance; }
    /// Called when the window needs drawing again (exposed).
    void setRedraw(std::function<void()> fn) { redraw_ = std::move(fn); }
    /// Called when the window's size changed (resized, maximised, fullscreen or back).
    void setResized(std::function<void()> fn) { resized_ = std::move(fn); }
    /// Called when the player asks for fullscreen or back (F11).
    void setToggleFullscreen(std::function<void()> fn) { toggleFullscreen_ = std::move(fn); }

    /// Handles one event.
    void handle(const SDL_Event& e);

  private:
    void mouse(const SDL_Event& e);
    void finger(const SDL_Event& e);
    void key(const SDL_Event& e, bool down);
    void window(const SDL_Event& e);
    void setActive(bool active);
    /// The stage point under a window point of the mouse.
    Point fromWindow(double x, double y) const;

    PointerInput& pointer_;
    Application& app_;
    Accelerometer& accelerometer_;
    KeyTilt keyTilt_;
    double scaleX_ = 1, scaleY_ = 1;
    int drawableW_ = 0, drawableH_ = 0;
    WindowFit fit_;
    bool bandPress_ = false;  // the mouse went down on a band: its release is not the pointer's
    std::optional<std::int32_t> sensor_;
    std::optional<std::int64_t> finger_;  // the finger that is the pointer
    std::function<void()> redraw_;
    std::function<void()> resized_;
    std::function<void()> toggleFullscreen_;
};

}  // namespace platform
