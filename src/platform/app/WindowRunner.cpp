#include "platform/app/WindowRunner.hpp"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/app/RealTimeServices.hpp"
#include "platform/app/Storage.hpp"
#include "platform/app/WindowSize.hpp"
#include "platform/audio/Audio.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/Stage.hpp"
#include "platform/render/FramePresenter.hpp"
#include "platform/sdl/PngFile.hpp"
#include "platform/sdl/Renderer.hpp"
#include "platform/sdl/SdlHandles.hpp"
#include "platform/sdl/SdlInput.hpp"
#include "platform/sdl/SdlSession.hpp"
#include "platform/sdl/SurfacePicture.hpp"

namespace platform {

namespace {

constexpr int MAX_WAIT_MS = 1000;          // sound ends wake the loop with an event of their own
constexpr PixelSize MIN_WINDOW{100, 160};  // the stage's picture stays big enough to play
constexpr int WARM_UP_SIDE = 4;            // the drawing path's warm-up picture

struct SensorDeleter {
    void operator()(SDL_Sensor* s) const { SDL_SensorClose(s); }
};

PixelSize windowSize(const RunOptions& o) {
    // Both sides must be given: a width without a height is ignored and the display decides.
    if (o.width > 0 && o.height > 0)
        return {o.width, o.height};
    SDL_Rect usable{0, 0, 0, 0};
    // The usable area leaves out task bars and docks; the full display is the fallback.
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0)
        SDL_GetDisplayBounds(0, &usable);
    return defaultWindowSize({usable.w, usable.h});
}

/// The window, hidden until its stage is set up and nothing presented in it before the
/// stage's first picture: resizable, and its picture fits any size.
SDL_Window* openWindow(const std::string& title, PixelSize size) {
    SDL_Window* w = SDL_CreateWindow(
        title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.w, size.h,
        SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN);
    if (!w)
        throw std::runtime_error(std::string("the window cannot open: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(w, MIN_WINDOW.w, MIN_WINDOW.h);
    return w;
}

/// Gives the window the picture of `file` as its icon; a missing or broken file leaves
/// the window manager's own, with one line saying so.
void setIcon(SDL_Window* w, const std::filesystem::path& file) {
    if (file.empty())
        return;
    try {
        sdl::SurfacePtr icon = PngFile::read(file);
        SDL_SetWindowIcon(w, icon.get());
    } catch (const std::exception& e) {
        std::cerr << "The window has no icon of its own: " << e.what() << "\n";
    }
}

/// The texture the stage is drawn into at its own size, scaled into the window from there;
/// none where the renderer cannot draw into textures (the stage is then drawn straight) and
/// on the software path.
SDL_Texture* openStageTexture(SDL_Renderer* r, PixelSize stage) {
    if (!r || !SDL_RenderTargetSupported(r))
        return nullptr;
    return SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, stage.w,
                             stage.h);
}

/// The window's drawable size in pixels: the renderer's output, or the window's own
/// surface on the software path.
PixelSize outputSize(SDL_Window* w, SDL_Renderer* r) {
    PixelSize s;
    if (r)
        SDL_GetRendererOutputSize(r, &s.w, &s.h);
    else
        SDL_GetWindowSizeInPixels(w, &s.w, &s.h);
    return s;
}

bool softwareAsked() {
    const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    return driver && SDL_strcasecmp(driver, "software") == 0;
}

/// The GPU renderer; none where there is no GPU or SDL_RENDER_DRIVER asks for "software":
/// the window is then drawn by pixman into its own surface (SurfacePicture), which draws
/// the same picture several times faster than SDL's software renderer.
SDL_Renderer* openWindowRenderer(SDL_Window* w) {
    if (!softwareAsked())
        if (SDL_Renderer* r = SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED))
            return r;
    // The window's surface is its own pixels in memory, not a texture of some GPU renderer.
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_OVERRIDE);
    if (!SDL_GetWindowSurface(w))
        throw std::runtime_error(std::string("the window cannot be drawn on: ") + SDL_GetError());
    return nullptr;
}

/// True when `o` puts any pixel on screen: it or a descendant is shown and has content.
bool showsAnything(const DisplayObject& o) {
    if (!o.visible() || o.alpha() <= 0)
        return false;
    if (const Rect own = o.contentBounds(); own.w > 0 && own.h > 0)
        return true;
    const auto* holder = dynamic_cast<const DisplayObjectContainer*>(&o);
    return holder && std::any_of(holder->children().begin(), holder->children().end(),
                                 [](const auto& child) { return showsAnything(*child); });
}

/// The first accelerometer among SDL's sensors, if any.
SDL_Sensor* openAccelerometer() {
    for (int i = 0; i < SDL_NumSensors(); ++i)
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL)
            if (SDL_Sensor* s = SDL_SensorOpen(i))
                return s;
    return nullptr;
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
    PixelSize stageSize;
    sdl::TexturePtr stageTexture;
    std::unique_ptr<SDL_Sensor, SensorDeleter> sensor;
    SystemStorage storage;
    std::unique_ptr<Renderer> renderer;              // the GPU path
    std::unique_ptr<SurfacePicture> surfacePicture;  // the software path
    RealTimeServices services;
    Clock& clock = services.clock;
    Application& app = services.app;
    Stage& stage = *services.stage;
    FramePresenter& presenter = *services.presenter;
    std::unique_ptr<SdlInput> input;
    WindowFit fit;
    bool pictured = false;  // nothing is presented before the stage's first picture
    bool straight = false;  // the drawable is the stage's size: no stage texture needed

    explicit Impl(const RunOptions& o)
        : window(openWindow(o.identity.title, windowSize(o))),
          sdlRenderer(openWindowRenderer(window.get())),
          stageSize(outputSize(window.get(), sdlRenderer.get())),
          stageTexture(openStageTexture(sdlRenderer.get(), stageSize)),
          sensor(openAccelerometer()),
          storage(o.dataDir ? *o.dataDir : privateDir(o.identity)),
          renderer(sdlRenderer ? std::make_unique<Renderer>(sdlRenderer.get()) : nullptr),
          surfacePicture(sdlRenderer ? nullptr : std::make_unique<SurfacePicture>()),
          services(o, stageSize, storage, [this] { draw(); }) {
        input = std::make_unique<SdlInput>(*services.pointer, app, services.accelerometer);
        if (sensor)
            input->setSensor(SDL_SensorGetInstanceID(sensor.get()));
        input->setRedraw([this] { presenter.present(); });
        input->setResized([this] { resized(); });
        input->setToggleFullscreen([this] { toggleFullscreen(); });
        setIcon(window.get(), o.identity.icon);
        if (o.fullscreen)
            toggleFullscreen();
        resized();
        SDL_ShowWindow(window.get());
    }

    /// Draws a small picture through the whole drawing path but the present, while the game
    /// waits for its first picture (the window is mapped; SDL draws nothing into a hidden
    /// one): the GPU driver builds its buffers and shaders, the software path touches the
    /// window's surface, now rather than on the splash's frame (tens of milliseconds in a
    /// software GL). Nothing reaches the screen; the splash's frame covers what was drawn.
    void warmUp() {
        Stage sample(stageSize.w, stageSize.h);
        auto pixels = std::make_shared<BitmapData>(WARM_UP_SIDE, WARM_UP_SIDE);
        pixels->fillRect({0, 0, WARM_UP_SIDE, WARM_UP_SIDE}, 0xFF000000);
        auto picture = std::make_shared<Bitmap>(pixels, true);
        picture->setScale(2);
        sample.addChild(picture);
        if (surfacePicture) {
            if (SDL_Surface* s = SDL_GetWindowSurface(window.get()))
                surfacePicture->draw(sample, *s, fit);
        } else {
            drawOnRenderer(sample, false);
            SDL_RenderFlush(sdlRenderer.get());
        }
        sample.removeChildren();
    }

    /// The private directory of a window run: SDL's pref path, with what an earlier version
    /// kept in its former place moved into it first.
    static std::filesystem::path privateDir(const AppIdentity& id) {
        std::filesystem::path dir = Storage::defaultPrivateDir(id.application);
        if (!id.formerDir.empty())
            Storage::adoptFormerDir(dir / id.formerDir, dir);
        return dir;
    }

    /// Fits the stage's picture to the window's new size; pointer positions follow.
    void resized() {
        PixelSize out = outputSize(window.get(), sdlRenderer.get());
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window.get(), &ww, &wh);
        fit = stageTexture || surfacePicture ? fitToWindow(stageSize, out)
                                             : WindowFit{stageSize, 0, 0, stageSize.w, stageSize.h};
        input->setPixelScale(ww > 0 ? double(out.w) / ww : 1.0, wh > 0 ? double(out.h) / wh : 1.0);
        input->setDrawableSize(out.w, out.h);
        input->setFit(fit);
        // A window of the stage's own size takes the stage straight, without the texture.
        straight = out == stageSize;
        if (stageTexture)
            SDL_SetTextureScaleMode(stageTexture.get(),
                                    fit.unscaled() ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        presenter.present();
    }

    /// True when the window covers its display exactly, as a window manager's fullscreen
    /// leaves it (SDL does not hear of that one).
    bool coversDisplay() const {
        SDL_Rect bounds{0, 0, 0, 0};
        int display = SDL_GetWindowDisplayIndex(window.get());
        if (display < 0 || SDL_GetDisplayBounds(display, &bounds) != 0)
            return false;
        int x = 0, y = 0, w = 0, h = 0;
        SDL_GetWindowPosition(window.get(), &x, &y);
        SDL_GetWindowSize(window.get(), &w, &h);
        return x == bounds.x && y == bounds.y && w == bounds.w && h == bounds.h;
    }

    /// Fullscreen on the desktop's resolution, or back to the window it was; also out of a
    /// fullscreen the window manager set.
    void toggleFullscreen() {
        bool full = SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN;
        if (!full && coversDisplay()) {
            // SDL takes the window manager's fullscreen over, so that it can leave it.
            SDL_SetWindowFullscreen(window.get(), SDL_WINDOW_FULLSCREEN_DESKTOP);
            full = true;
        }
        if (SDL_SetWindowFullscreen(window.get(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
            std::cerr << "The window cannot " << (full ? "leave" : "go")
                      << " fullscreen: " << SDL_GetError() << "\n";
    }

    /// Draws the stage at its own size, then its picture into the window, bands black.
    void draw() {
        // Nothing reaches the screen before the stage's first picture (the splash), rather
        // than an empty frame.
        if (!pictured && !(pictured = showsAnything(stage)))
            return;
        if (surfacePicture)
            surfacePicture->present(stage, *window, fit);
        else
            drawOnRenderer(stage);
    }

    /// Draws `what` at the stage's size, then its picture into the window, bands black;
    /// presents it when `show`.
    void drawOnRenderer(const Stage& what, bool show = true) {
        SDL_Renderer* r = sdlRenderer.get();
        if (!stageTexture || straight) {
            renderer->draw(what);
            if (show)
                SDL_RenderPresent(r);
            return;
        }
        SDL_SetRenderTarget(r, stageTexture.get());
        renderer->draw(what);
        SDL_SetRenderTarget(r, nullptr);
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        SDL_Rect place{fit.x, fit.y, fit.w, fit.h};
        SDL_RenderCopy(r, stageTexture.get(), nullptr, &place);
        if (show)
            SDL_RenderPresent(r);
    }

    int loop() {
        using Ms = std::chrono::duration<double, std::milli>;
        auto elapsed = [origin = origin] {
            return Ms(std::chrono::steady_clock::now() - origin).count();
        };
        std::uint64_t drawnFrame = clock.frameCount();
        presenter.present();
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
                presenter.presentIfChanged();
            }
        }
        return *app.exitStatus();
    }
};

WindowRunner::WindowRunner(const RunOptions& options) : impl_(std::make_unique<Impl>(options)) {}

// Defaulted here, where Impl is complete, because destroying it through the pointer needs its full
// definition.
WindowRunner::~WindowRunner() = default;

int WindowRunner::run(const Boot& boot) {
    // The game starts first, so that its artwork is being prepared meanwhile.
    boot(*impl_->services.runtime);
    impl_->warmUp();
    return impl_->loop();
}

}  // namespace platform
