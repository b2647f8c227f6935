#include "platform/web/WebRunner.hpp"

#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <exception>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/Errors.hpp"
#include "platform/display/Stage.hpp"
#include "platform/sdl/Renderer.hpp"
#include "platform/sdl/SdlHandles.hpp"
#include "platform/sdl/SdlSession.hpp"
#include "platform/web/MotionReading.hpp"
#include "platform/web/WebPage.hpp"
#include "platform/web/WebRun.hpp"
#include "platform/web/WebStage.hpp"
#include "platform/web/WebStorage.hpp"

namespace platform {

namespace {

constexpr int EXIT_ERROR = 1;
constexpr int EXIT_ASSET = 3;
constexpr int HIDDEN_TURN_MS = 1000;  // a hidden page's main loop: once a second

/// The page's side of the game: SDL, the canvas's window and renderer and the storage for
/// the page's whole life, and the run playing now (none between a run's end and the tap
/// that starts the next).
class WebSession {
  public:
    WebSession(const RunOptions& options, Boot boot, Teardown teardown)
        : options_(options),
          boot_(std::move(boot)),
          teardown_(std::move(teardown)),
          stageSize_(stageSize()),
          window_(openWindow(stageSize_)),
          sdlRenderer_(openRenderer(window_.get())),
          renderer_(sdlRenderer_.get()) {
        emscripten_set_visibilitychange_callback(this, false, &WebSession::onVisibility);
        emscripten_set_devicemotion_callback(this, false, &WebSession::onMotion);
        web::announceStage(stageSize_);
    }

    /// Starts a new run; does nothing while one plays.
    void play() {
        if (run_)
            return;
        try {
            run_ = std::make_unique<web::WebRun>(
                options_, stageSize_, [this](const Stage& stage) { draw(stage); }, storage_);
            run_->start(boot_);
        } catch (...) {
            end(failureStatus(std::current_exception()));
            return;
        }
        emscripten_set_main_loop_arg(&WebSession::onTurn, this, 0, false);
        timeFor(web::pageHidden());
        if (web::pageHidden())
            run_->visibility(true);
        web::announceRunning();
    }

    /// The browser's back.
    void back() {
        if (run_)
            run_->back();
    }

    /// The page is being left (closed, reloaded, navigated away): as hidden, with its save.
    void leaving() {
        if (run_)
            run_->visibility(true);
    }

  private:
    static PixelSize stageSize() {
        const web::Viewport v = web::viewport();
        return webStageSize(v.cssWidth, v.cssHeight, v.pixelRatio, v.handheld);
    }

    /// The canvas as a window of the stage's pixels (not SDL's high-DPI scaling: the page
    /// sets the canvas's CSS size itself).
    static SDL_Window* openWindow(PixelSize size) {
        SDL_Window* w = SDL_CreateWindow("", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                         size.w, size.h, 0);
        if (!w)
            throw std::runtime_error(std::string("the canvas cannot be drawn on: ") +
                                     SDL_GetError());
        return w;
    }

    void draw(const Stage& stage) {
        renderer_.draw(stage);
        SDL_RenderPresent(sdlRenderer_.get());
    }

    static void onTurn(void* self) { static_cast<WebSession*>(self)->turn(); }

    void turn() {
        if (!run_)
            return;
        std::optional<int> status;
        try {
            status = run_->turn();
        } catch (...) {
            status = failureStatus(std::current_exception());
        }
        if (status)
            end(*status);
    }

    /// Ends the run playing now with `status`.
    void end(int status) {
        emscripten_cancel_main_loop();
        if (teardown_)
            teardown_();
        run_.reset();
        web::announceEnded(status);
    }

    /// Writes what stopped the run to the console; the status the desktop would exit with.
    static int failureStatus(std::exception_ptr failure) {
        try {
            std::rethrow_exception(failure);
        } catch (const AssetError& e) {
            web::consoleError(e.what());
            return EXIT_ASSET;
        } catch (const std::exception& e) {
            web::consoleError(std::string("Tantrum stopped: ") + e.what() + ".");
        } catch (...) {
            web::consoleError("Tantrum stopped.");
        }
        return EXIT_ERROR;
    }

    /// Every animation frame while shown; once a second while hidden, where the browser
    /// runs no animation frames at all.
    void timeFor(bool hidden) {
        if (hidden)
            emscripten_set_main_loop_timing(EM_TIMING_SETTIMEOUT, HIDDEN_TURN_MS);
        else
            emscripten_set_main_loop_timing(EM_TIMING_RAF, 1);
    }

    static EM_BOOL onVisibility(int, const EmscriptenVisibilityChangeEvent* e, void* self) {
        auto* session = static_cast<WebSession*>(self);
        if (session->run_) {
            session->timeFor(e->hidden);
            session->run_->visibility(e->hidden);
        }
        return EM_FALSE;
    }

    static EM_BOOL onMotion(int, const EmscriptenDeviceMotionEvent* e, void* self) {
        auto* session = static_cast<WebSession*>(self);
        if (!session->run_)
            return EM_FALSE;
        if (auto reading =
                motionReading(e->accelerationIncludingGravityX, e->accelerationIncludingGravityY,
                              e->accelerationIncludingGravityZ))
            session->run_->motion(*reading);
        return EM_FALSE;
    }

    RunOptions options_;
    Boot boot_;
    Teardown teardown_;
    SdlSession sdl_;
    PixelSize stageSize_;
    sdl::WindowPtr window_;
    sdl::RendererPtr sdlRenderer_;
    Renderer renderer_;
    web::WebStorage storage_;
    std::unique_ptr<web::WebRun> run_;
};

/// The page's one session; the browser's callbacks reach it through here.
std::unique_ptr<WebSession>& session() {
    static std::unique_ptr<WebSession> page;
    return page;
}

}  // namespace

void runWeb(const RunOptions& options, const Boot& boot, const Teardown& teardown) {
    // Touches are the pointer as fingers; SDL's mouse events made from them would only be
    // dropped again.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    session() = std::make_unique<WebSession>(options, boot, teardown);
    session()->play();
}

}  // namespace platform

/// The page's "Tap to play" after a run ended.
extern "C" EMSCRIPTEN_KEEPALIVE void tantrum_web_play() {
    if (auto& page = platform::session())
        page->play();
}

/// The page is being closed, reloaded or left (its pagehide).
extern "C" EMSCRIPTEN_KEEPALIVE void tantrum_web_leaving() {
    if (auto& page = platform::session())
        page->leaving();
}

/// The browser's back (the page's history entry was left).
extern "C" EMSCRIPTEN_KEEPALIVE void tantrum_web_back() {
    if (auto& page = platform::session())
        page->back();
}
