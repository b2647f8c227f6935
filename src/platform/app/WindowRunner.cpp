#include "platform/app/WindowRunner.hpp"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/app/RealTimeServices.hpp"
#include "platform/app/Storage.hpp"
#include "platform/app/WindowSize.hpp"
#include "platform/audio/Audio.hpp"
#include "platform/display/Stage.hpp"
#include "platform/render/FramePresenter.hpp"
#include "platform/sdl/Renderer.hpp"
#include "platform/sdl/SdlHandles.hpp"
#include "platform/sdl/SdlInput.hpp"
#include "platform/sdl/SdlSession.hpp"
#include "platform/time/Clock.hpp"

namespace platform {

namespace {

constexpr int MAX_WAIT_MS = 1000;  // sound ends wake the loop with an event of their own

struct SensorDeleter {
    void operator()(SDL_Sensor* s) const { SDL_SensorClose(s); }
};

PixelSize windowSize(const RunOptions& o) {
    if (o.width > 0 && o.height > 0)
        return {o.width, o.height};
    SDL_Rect usable{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0)
        SDL_GetDisplayBounds(0, &usable);
    return defaultWindowSize({usable.w, usable.h});
}

SDL_Window* openWindow(const std::string& title, PixelSize size) {
    SDL_Window* w = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     size.w, size.h, SDL_WINDOW_ALLOW_HIGHDPI);
    if (!w)
        throw std::runtime_error(std::string("the window cannot open: ") + SDL_GetError());
    return w;
}

/// The first accelerometer among SDL's sensors, if any.
SDL_Sensor* openAccelerometer() {
    for (int i = 0; i < SDL_NumSensors(); ++i)
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL)
            if (SDL_Sensor* s = SDL_SensorOpen(i))
                return s;
    return nullptr;
}

/// The drawable size of the window's renderer: the stage's size in pixels.
PixelSize drawableSize(SDL_Renderer* r) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(r, &w, &h);
    return {w, h};
}

}  // namespace

/// Declared in the order of building; torn down in reverse, so the stage and the game's
/// objects go before the services they use, and SDL last.
struct WindowRunner::Impl {
    /// The run's time origin: the clock counts from here, so the time SDL takes to open the
    /// window, its renderer and the sound device is part of the first milliseconds of the
    /// run rather than a delay before every timer.
    std::chrono::steady_clock::time_point origin = std::chrono::steady_clock::now();
    SdlSession sdl;
    sdl::WindowPtr window;
    sdl::RendererPtr sdlRenderer;
    std::unique_ptr<SDL_Sensor, SensorDeleter> sensor;
    SystemStorage storage;
    Renderer renderer;
    RealTimeServices services;
    Clock& clock = services.clock;
    Application& app = services.app;
    std::unique_ptr<SdlInput> input;

    explicit Impl(const RunOptions& o)
        : window(openWindow(o.identity.title, windowSize(o))),
          sdlRenderer(openRenderer(window.get())),
          sensor(openAccelerometer()),
          storage(o.dataDir ? *o.dataDir
                            : Storage::defaultPrivateDir(o.identity.organisation,
                                                         o.identity.application)),
          renderer(sdlRenderer.get()),
          services(o, drawableSize(sdlRenderer.get()), storage, [this] { draw(); }) {
        const PixelSize drawable = drawableSize(sdlRenderer.get());
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window.get(), &ww, &wh);
        input = std::make_unique<SdlInput>(*services.pointer, app, services.accelerometer);
        input->setPixelScale(ww > 0 ? double(drawable.w) / ww : 1.0,
                             wh > 0 ? double(drawable.h) / wh : 1.0);
        input->setDrawableSize(drawable.w, drawable.h);
        if (sensor)
            input->setSensor(SDL_SensorGetInstanceID(sensor.get()));
        input->setRedraw([this] { services.presenter->present(); });
    }

    void draw() {
        renderer.draw(*services.stage);
        SDL_RenderPresent(sdlRenderer.get());
    }

    int loop() {
        using Ms = std::chrono::duration<double, std::milli>;
        auto elapsed = [origin = origin] {
            return Ms(std::chrono::steady_clock::now() - origin).count();
        };
        std::uint64_t drawnFrame = clock.frameCount();
        services.presenter->present();
        while (!app.exitStatus()) {
            double wait = clock.nextDueTime() - elapsed();
            int timeout = wait <= 0 ? 0 : std::min(MAX_WAIT_MS, static_cast<int>(std::ceil(wait)));
            SDL_Event e;
            bool got = SDL_WaitEventTimeout(&e, timeout) != 0;
            clock.advanceTo(std::max(clock.now(), elapsed()));
            for (; got && !app.exitStatus(); got = SDL_PollEvent(&e) != 0)
                input->handle(e);
            services.audio->pump();
            // A frame whose picture is the last one's is not drawn again.
            if (clock.frameCount() != drawnFrame && !app.exitStatus()) {
                drawnFrame = clock.frameCount();
                services.presenter->presentIfChanged();
            }
        }
        return *app.exitStatus();
    }
};

WindowRunner::WindowRunner(const RunOptions& options) : impl_(std::make_unique<Impl>(options)) {}

WindowRunner::~WindowRunner() = default;

int WindowRunner::run(const Boot& boot) {
    boot(*impl_->services.runtime);
    return impl_->loop();
}

}  // namespace platform
