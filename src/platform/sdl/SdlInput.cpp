/*
 * Sorts SDL events by type and passes them to the pointer, the application or the accelerometer.
 * Mouse and finger compete for one pointer: while a finger holds it, mouse events are dropped, and
 * a finger cannot take it while it is pressed. Positions become drawable pixels first and then
 * stage points through the fit. The scale, drawable size and fit set from outside must therefore
 * match the current window before events are handled.
 */
#include "platform/sdl/SdlInput.hpp"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>

#include "platform/app/Application.hpp"
#include "platform/display/Event.hpp"
#include "platform/input/Accelerometer.hpp"
#include "platform/input/PointerInput.hpp"

namespace platform {

namespace {

std::string keyName(SDL_Keycode sym) {
    if (sym == SDLK_ESCAPE || sym == SDLK_BACKSPACE || sym == SDLK_AC_BACK)
        return KEY_BACK;
    // SDL gives an empty name for a key it does not know, and key then sends nothing.
    std::string name = SDL_GetKeyName(sym);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

}  // namespace

SdlInput::SdlInput(PointerInput& pointer, Application& app, Accelerometer& accelerometer)
    : pointer_(pointer), app_(app), accelerometer_(accelerometer) {}

void SdlInput::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
            return mouse(e);
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            return finger(e);
        case SDL_KEYDOWN:
            return key(e, true);
        case SDL_KEYUP:
            return key(e, false);
        case SDL_SENSORUPDATE:
            // SDL reports metres per second squared; dividing by standard gravity makes a reading
            // of 9.80665 come out as 1. Readings from other sensors are ignored.
            if (sensor_ && e.sensor.which == *sensor_) {
                const float* d = e.sensor.data;
                accelerometer_.push({d[0] / SDL_STANDARD_GRAVITY, d[1] / SDL_STANDARD_GRAVITY,
                                     d[2] / SDL_STANDARD_GRAVITY});
            }
            return;
        case SDL_WINDOWEVENT:
            return window(e);
        case SDL_APP_DIDENTERFOREGROUND:
            return setActive(true);
        case SDL_APP_WILLENTERBACKGROUND:
            return setActive(false);
        case SDL_QUIT:
            app_.requestExit();
            return;
        default:
            return;
    }
}

Point SdlInput::fromWindow(double x, double y) const {
    Point drawable{x * scaleX_, y * scaleY_};
    // Without a fit of positive width there is no stage mapping yet, so the drawable position is
    // used as it is.
    return fit_.w > 0 ? fit_.toStage(drawable) : drawable;
}

void SdlInput::mouse(const SDL_Event& e) {
    if (finger_)
        return;  // a finger is the pointer now
    if (e.type == SDL_MOUSEMOTION) {
        if (e.motion.which != SDL_TOUCH_MOUSEID)
            pointer_.move(fromWindow(e.motion.x, e.motion.y));
        return;
    }
    if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT)
        return;
    Point drawable{e.button.x * scaleX_, e.button.y * scaleY_};
    if (e.type == SDL_MOUSEBUTTONDOWN) {
        // Remembers where the press began, since the release may come elsewhere. A press on the
        // picture still gets its release when the mouse has moved onto a band.
        bandPress_ = fit_.w > 0 && !fit_.covers(drawable);
        if (!bandPress_)
            pointer_.down(fromWindow(e.button.x, e.button.y));
    } else if (std::exchange(bandPress_, false)) {
        return;
    } else {
        pointer_.up(fromWindow(e.button.x, e.button.y));
    }
}

void SdlInput::finger(const SDL_Event& e) {
    const SDL_TouchFingerEvent& f = e.tfinger;
    // Finger positions are fractions of the window: 0.5 on a drawable 800 wide is 400. The mouse's
    // pixel scale plays no part here.
    Point drawable{f.x * static_cast<float>(drawableW_), f.y * static_cast<float>(drawableH_)};
    Point p = fit_.w > 0 ? fit_.toStage(drawable) : drawable;
    if (e.type == SDL_FINGERDOWN) {
        if (finger_ || pointer_.pressed() || (fit_.w > 0 && !fit_.covers(drawable)))
            return;  // only the first finger on the stage's picture is the pointer
        finger_ = f.fingerId;
        pointer_.down(p);
        return;
    }
    // Other fingers are ignored until the one that holds the pointer lifts.
    if (!finger_ || *finger_ != f.fingerId)
        return;
    if (e.type == SDL_FINGERMOTION) {
        pointer_.move(p);
    } else {
        finger_.reset();
        pointer_.up(p);
    }
}

void SdlInput::key(const SDL_Event& e, bool down) {
    SDL_Keycode sym = e.key.keysym.sym;
    // Comes before the return for releases, because letting go of an arrow must change the tilt as
    // well. Arrow presses still go on to the application as named keys.
    if (!sensor_ && (sym == SDLK_LEFT || sym == SDLK_RIGHT) && !e.key.repeat)
        accelerometer_.push(keyTilt_.set(sym == SDLK_LEFT ? -1 : 1, down));
    // Held keys repeat in SDL; the application hears one call per press.
    if (!down || e.key.repeat)
        return;
    if (sym == SDLK_F11) {
        if (toggleFullscreen_)
            toggleFullscreen_();
        return;
    }
    std::string name = keyName(sym);
    if (!name.empty())
        app_.keyDown(name);
}

void SdlInput::window(const SDL_Event& e) {
    switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
            return setActive(true);
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
            return setActive(false);
        case SDL_WINDOWEVENT_EXPOSED:
            if (redraw_)
                redraw_();
            return;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            if (resized_)
                resized_();
            return;
        default:
            return;
    }
}

void SdlInput::setActive(bool active) {
    // Several window events can report the same change, such as restored and then focus gained;
    // the second one does nothing.
    if (active == app_.active())
        return;
    if (active)
        app_.activate();
    else
        app_.deactivate();
}

}  // namespace platform
