#include "platform/web/WebRun.hpp"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <iostream>

#include "platform/app/Application.hpp"
#include "platform/app/DebugLog.hpp"
#include "platform/app/Random.hpp"
#include "platform/app/Runtime.hpp"
#include "platform/app/Storage.hpp"
#include "platform/audio/Audio.hpp"
#include "platform/display/Event.hpp"
#include "platform/display/Stage.hpp"
#include "platform/input/Accelerometer.hpp"
#include "platform/input/PointerInput.hpp"
#include "platform/render/FramePresenter.hpp"
#include "platform/sdl/SdlInput.hpp"
#include "platform/sdl/SdlSession.hpp"
#include "platform/time/Clock.hpp"
#include "platform/tween/Tweens.hpp"

namespace platform::web {

namespace {

constexpr double FRAME_RATE = 30;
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

/// Declared in the order of building; torn down in reverse, so the stage and the game's
/// objects go before the services they use.
struct WebRun::Impl {
    std::chrono::steady_clock::time_point origin = std::chrono::steady_clock::now();
    WebRun::Draw drawStage;
    Clock clock{FRAME_RATE};
    Tweens tweens{clock};
    Random random;
    std::unique_ptr<Audio> audio;
    Application app;
    Accelerometer accelerometer;
    DebugLog log;
    std::shared_ptr<Stage> stage;
    std::unique_ptr<PointerInput> pointer;
    std::unique_ptr<Runtime> runtime;
    std::unique_ptr<FramePresenter> presenter;
    std::unique_ptr<SdlInput> input;
    std::uint64_t drawnFrame = 0;
    bool drawPutOff = false;  ///< the last turn was long and left its drawing to the next

    Impl(const RunOptions& o, PixelSize size, WebRun::Draw draw, Storage& storage)
        : drawStage(std::move(draw)),
          random(o.seed.value_or(Random::clockSeed())),
          audio(openAudio(clock)),
          log(&std::cout, &clock) {
        clock.setCatchUp(false);
        clock.useSystemWallClock(true);
        log.setTimePrefix(o.logTime);
        log.setQuiet(o.quiet);
        log.setBodies(o.logBodies);

        stage = std::make_shared<Stage>(size.w, size.h);
        pointer = std::make_unique<PointerInput>(*stage, clock);
        runtime.reset(new Runtime{*stage, clock, tweens, random, *audio, app, accelerometer,
                                  storage, log, *pointer, o.assetDir});
        presenter = std::make_unique<FramePresenter>(*stage, [this] { drawStage(*stage); });
        stage->setRuntime(runtime.get());
        stage->setFrameRateHook([this](double fps) { clock.setFrameRate(fps); });
        stage->setRenderHook([this] { presenter->presentIfChanged(); });

        // The window is the stage in pixels: mouse points need no scaling, finger points
        // (0..1 of the canvas) are multiplied by the stage size.
        input = std::make_unique<SdlInput>(*pointer, app, accelerometer);
        input->setDrawableSize(size.w, size.h);
        input->setRedraw([this] { presenter->present(); });
    }

    ~Impl() {
        stage->removeChildren();
        stage->setRenderHook(nullptr);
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
    boot(*impl_->runtime);
    // The game's time starts once its scene is built: in a page the boot (every recording
    // decoded) takes long enough that a clock counting it would find the first timers and
    // frames all due at once, in the first turn of the loop, and run them as one long frame.
    impl_->origin = std::chrono::steady_clock::now();
    impl_->drawnFrame = impl_->clock.frameCount();
    impl_->presenter->present();
}

std::optional<int> WebRun::turn() {
    Impl& r = *impl_;
    if (r.drawPutOff) {
        // The last turn was long: this one only draws its picture.
        r.drawPutOff = false;
        r.presenter->presentIfChanged();
        return std::nullopt;
    }
    const double start = r.elapsed();
    r.clock.advanceTo(std::max(r.clock.now(), start));
    SDL_Event e;
    while (!r.app.exitStatus() && SDL_PollEvent(&e) != 0)
        r.handle(e);
    r.audio->pump();
    if (r.app.exitStatus())
        return r.app.exitStatus();
    // A frame whose picture is the last one's is not drawn again.
    if (r.clock.frameCount() != r.drawnFrame) {
        r.drawnFrame = r.clock.frameCount();
        if (r.elapsed() - start < LONG_TURN_MS)
            r.presenter->presentIfChanged();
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
    impl_->accelerometer.push(reading);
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
