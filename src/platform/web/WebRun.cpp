#include "platform/web/WebRun.hpp"

#include <SDL.h>

#include <algorithm>
#include <chrono>

#include "platform/app/Application.hpp"
#include "platform/app/RealTimeServices.hpp"
#include "platform/audio/Audio.hpp"
#include "platform/display/Event.hpp"
#include "platform/display/Stage.hpp"
#include "platform/input/Accelerometer.hpp"
#include "platform/render/FramePresenter.hpp"
#include "platform/sdl/SdlInput.hpp"

namespace platform::web {

namespace {

/// A turn whose frames and timers took longer than this leaves its drawing to the next turn,
/// which does nothing else: long work (the artwork's slices) and the upload of large
/// textures do not add up in one frame of the browser.
constexpr double LONG_TURN_MS = 30;

/// SDL's window focus and minimising: a page's life cycle follows its visibility instead
/// (a page keeps playing while another window has the focus).
bool isFocusEvent(const SDL_Event& e) {
    if (e.type != SDL_WINDOWEVENT)
        return false;
    switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_RESTORED:
            return true;
        default:
            return false;
    }
}

}  // namespace

/// The services, and the turn's bookkeeping.
struct WebRun::Impl {
    std::chrono::steady_clock::time_point origin = std::chrono::steady_clock::now();
    WebRun::Draw drawStage;
    RealTimeServices services;
    Clock& clock = services.clock;
    Application& app = services.app;
    std::unique_ptr<SdlInput> input;
    std::uint64_t drawnFrame = 0;
    bool drawPutOff = false;  ///< the last turn was long and left its drawing to the next

    Impl(const RunOptions& o, PixelSize size, WebRun::Draw draw, Storage& storage)
        : drawStage(std::move(draw)),
          services(o, size, storage, [this] { drawStage(*services.stage); }) {
        // The window is the stage in pixels: mouse points need no scaling, finger points
        // (0..1 of the canvas) are multiplied by the stage size.
        input = std::make_unique<SdlInput>(*services.pointer, app, services.accelerometer);
        input->setDrawableSize(size.w, size.h);
        input->setRedraw([this] { services.presenter->present(); });
    }

    double elapsed() const {
        using Ms = std::chrono::duration<double, std::milli>;
        return Ms(std::chrono::steady_clock::now() - origin).count();
    }

    void handle(const SDL_Event& e) {
        if (!isFocusEvent(e))
            input->handle(e);
    }
};

WebRun::WebRun(const RunOptions& options, PixelSize stage, Draw draw, Storage& storage)
    : impl_(std::make_unique<Impl>(options, stage, std::move(draw), storage)) {}

WebRun::~WebRun() = default;

void WebRun::start(const Boot& boot) {
    boot(*impl_->services.runtime);
    // The game's time starts once its scene is built: in a page the boot (every recording
    // decoded) takes long enough that a clock counting it would find the first timers and
    // frames all due at once, in the first turn of the loop, and run them as one long frame.
    impl_->origin = std::chrono::steady_clock::now();
    impl_->drawnFrame = impl_->clock.frameCount();
    impl_->services.presenter->present();
}

std::optional<int> WebRun::turn() {
    Impl& r = *impl_;
    if (r.drawPutOff) {
        // The last turn was long: this one only draws its picture.
        r.drawPutOff = false;
        r.services.presenter->presentIfChanged();
        return std::nullopt;
    }
    const double start = r.elapsed();
    r.clock.advanceTo(std::max(r.clock.now(), start));
    SDL_Event e;
    while (!r.app.exitStatus() && SDL_PollEvent(&e) != 0)
        r.handle(e);
    r.services.audio->pump();
    if (r.app.exitStatus())
        return r.app.exitStatus();
    // A frame whose picture is the last one's is not drawn again.
    if (r.clock.frameCount() != r.drawnFrame) {
        r.drawnFrame = r.clock.frameCount();
        if (r.elapsed() - start < LONG_TURN_MS)
            r.services.presenter->presentIfChanged();
        else
            r.drawPutOff = true;
    }
    return std::nullopt;
}

void WebRun::back() {
    if (!impl_->app.exitStatus())
        impl_->app.keyDown(KEY_BACK);
}

void WebRun::motion(const Acceleration& reading) {
    impl_->services.accelerometer.push(reading);
}

void WebRun::visibility(bool hidden) {
    Application& app = impl_->app;
    if (app.exitStatus())
        return;
    if (hidden && app.active())
        app.deactivate(true);
    else if (!hidden && !app.active())
        app.activate();
}

}  // namespace platform::web
