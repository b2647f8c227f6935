/*
 * Builds all services of a run on a virtual clock and drives them by direct calls. Input and
 * life-cycle calls pass through ready(), which delivers audio end notices and refuses once the run
 * is over, then go to the pointer, application or accelerometer. Time moves only in runUntil(),
 * reached through advance() and drag(), so a tap takes no virtual time. Screenshots create their
 * canvas on first use and then redraw only for a changed stage.
 */
#include "platform/app/HeadlessRunner.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/app/Application.hpp"
#include "platform/app/DebugLog.hpp"
#include "platform/app/Random.hpp"
#include "platform/app/StopSignals.hpp"
#include "platform/app/Storage.hpp"
#include "platform/app/TempPath.hpp"
#include "platform/audio/FakeAudio.hpp"
#include "platform/display/Stage.hpp"
#include "platform/input/Accelerometer.hpp"
#include "platform/input/PointerInput.hpp"
#include "platform/render/FramePresenter.hpp"
#include "platform/render/SoftwareCanvas.hpp"
#include "platform/time/Clock.hpp"
#include "platform/tween/Tweens.hpp"

namespace platform {

namespace {

constexpr int DEFAULT_WIDTH = 800;
constexpr int DEFAULT_HEIGHT = 1280;
constexpr double FRAME_RATE = 30;
constexpr std::uint64_t DEFAULT_SEED = 1;
constexpr double SWIPE_MS = 80;
constexpr double ROUNDING_SLACK = 1e-9;  // 500 ms is 15 frames, not 15.000000001

/// The run's private directory: the one the options name (kept), else a temporary one
/// removed with everything in it at the end.
class RunDirectory {
  public:
    // Only a directory made here is held by temp_, so one given by the caller is never removed
    // with the run.
    explicit RunDirectory(const std::optional<std::filesystem::path>& given) {
        if (given)
            path_ = *given;
        else
            temp_.emplace(TempPath::directory("headless-run-"));
    }
    const std::filesystem::path& path() const { return temp_ ? temp_->path() : path_; }

  private:
    std::filesystem::path path_;
    std::optional<TempPath> temp_;
};

// Zero and negative sizes both mean that the default applies.
int sizeOr(int given, int fallback) {
    return given > 0 ? given : fallback;
}

}  // namespace

/// The services of the run, declared so that the stage (and with it the game's objects)
/// goes first and the clock last.
struct HeadlessRunner::Impl {
    Clock clock{FRAME_RATE};
    Tweens tweens{clock};
    Random random;
    FakeAudio audio{&clock};
    Application app;
    Accelerometer accelerometer;
    RunDirectory directory;
    DebugLog log;
    HeadlessStorage storage;
    std::shared_ptr<Stage> stage;
    PointerInput pointer;
    Runtime runtime;
    std::unique_ptr<SoftwareCanvas> canvas;
    // The canvas is still null when this is built; the lambda looks it up only when drawing, and
    // shot() creates it before presenting.
    FramePresenter presenter{*stage, [this] { canvas->draw(*stage); }};

    // Members are built in the order of their declaration: storage needs the directory and the
    // log, and the pointer and runtime need the stage, so moving a declaration can break this
    // list.
    Impl(const RunOptions& o, std::ostream* logOut)
        : random(o.seed.value_or(DEFAULT_SEED)),
          directory(o.dataDir),
          log(logOut, &clock),
          storage(directory.path(), log),
          stage(std::make_shared<Stage>(sizeOr(o.width, DEFAULT_WIDTH),
                                        sizeOr(o.height, DEFAULT_HEIGHT))),
          pointer(*stage, clock),
          runtime{*stage,        clock,   tweens, random,  audio,     app,
                  accelerometer, storage, log,    pointer, o.assetDir} {
        log.setTimePrefix(o.logTime);
        log.setQuiet(o.quiet);
        log.setBodies(o.logBodies);
        stage->setRuntime(&runtime);
        // Frame rate changes made through the stage reach the clock, and drag() takes its step
        // length from there.
        stage->setFrameRateHook([this](double fps) { clock.setFrameRate(fps); });
    }
    // Empties the stage while every service still exists, since the children may use them as they
    // go.
    ~Impl() { stage->removeChildren(); }

    /// Runs virtual time up to `target`, event by event, so that the run stops right after
    /// the one that exits.
    void runUntil(double target) {
        while (ready()) {
            // With events due at 10 and 40 and a target of 33, the clock goes to 10, then to 33,
            // and the event at 40 stays pending.
            double next = std::min(clock.nextDueTime(), target);
            clock.advanceTo(next);
            // Tested after advancing, so a target equal to the current time still gets one
            // advanceTo() call.
            if (next >= target)
                break;
        }
    }

    /// Delivers audio end notices; false once the application has exited or a stop signal
    /// came.
    bool ready() {
        if (app.exitStatus() || StopSignals::received())
            return false;
        audio.pump();
        // Asked again because a listener to an end notice may have called exit().
        return !app.exitStatus();
    }
};

HeadlessRunner::HeadlessRunner(const RunOptions& options, std::ostream* logOut)
    : impl_(std::make_unique<Impl>(options, logOut)) {}

HeadlessRunner::~HeadlessRunner() = default;

Runtime& HeadlessRunner::runtime() {
    return impl_->runtime;
}
Stage& HeadlessRunner::stage() {
    return *impl_->stage;
}
Clock& HeadlessRunner::clock() {
    return impl_->clock;
}
FakeAudio& HeadlessRunner::audio() {
    return impl_->audio;
}
DebugLog& HeadlessRunner::log() {
    return impl_->log;
}
Application& HeadlessRunner::app() {
    return impl_->app;
}
Storage& HeadlessRunner::storage() {
    return impl_->storage;
}

void HeadlessRunner::down(double x, double y) {
    if (impl_->ready())
        impl_->pointer.down({x, y});
}

void HeadlessRunner::move(double x, double y) {
    if (impl_->ready())
        impl_->pointer.move({x, y});
}

void HeadlessRunner::up(double x, double y) {
    if (impl_->ready())
        impl_->pointer.up({x, y});
}

void HeadlessRunner::tap(double x, double y) {
    down(x, y);
    up(x, y);
}

void HeadlessRunner::drag(double x1, double y1, double x2, double y2, double ms) {
    down(x1, y1);
    // A negative duration counts as zero, which still makes one move, at the starting time.
    ms = std::max(0.0, ms);
    double frameMs = 1000.0 / impl_->clock.frameRate();
    // At 30 frames per second, 80 ms is 2.4 frames and so 3 steps, about 26.7 ms apart. The slack
    // keeps a whole number of frames from being rounded up to one more.
    int steps = std::max(1, static_cast<int>(std::ceil(ms / frameMs - ROUNDING_SLACK)));
    double start = impl_->clock.now();
    for (int i = 1; i <= steps && !exited(); ++i) {
        // Each time is reckoned from the start rather than from the step before, so rounding
        // errors do not add up. Time runs first, then the pointer moves, so events due in between
        // see the earlier position.
        impl_->runUntil(start + ms * i / steps);
        double f = static_cast<double>(i) / steps;
        move(x1 + (x2 - x1) * f, y1 + (y2 - y1) * f);
    }
    // Does nothing if the run ended during the drag, as up() asks ready() again.
    up(x2, y2);
}

void HeadlessRunner::swipe(int direction) {
    double w = impl_->stage->stageWidth(), h = impl_->stage->stageHeight();
    // Zero counts as a swipe to the right.
    double dir = direction < 0 ? -1 : 1;
    // Covers the middle half of the width: on a stage 800 wide, direction -1 goes from x 600 to x
    // 200.
    drag(w / 2 - dir * w / 4, h / 2, w / 2 + dir * w / 4, h / 2, SWIPE_MS);
}

void HeadlessRunner::key(const std::string& name) {
    if (impl_->ready())
        impl_->app.keyDown(name);
}

void HeadlessRunner::tilt(double x, double y, double z) {
    if (impl_->ready())
        impl_->accelerometer.push({x, y, z});
}

void HeadlessRunner::activate() {
    if (impl_->ready())
        impl_->app.activate();
}

void HeadlessRunner::deactivate() {
    if (impl_->ready())
        impl_->app.deactivate();
}

void HeadlessRunner::exitRequest() {
    if (impl_->ready())
        impl_->app.requestExit();
}

void HeadlessRunner::advance(double ms) {
    // A negative duration is taken as zero, so virtual time never runs backwards.
    impl_->runUntil(impl_->clock.now() + std::max(0.0, ms));
}

void HeadlessRunner::shot(const std::filesystem::path& file) {
    // A shot of an unchanged stage is the last picture again.
    if (!impl_->canvas) {
        // The canvas takes the stage's size at the first shot and keeps it. A new canvas holds no
        // picture yet, so the first drawing is unconditional.
        impl_->canvas = std::make_unique<SoftwareCanvas>(impl_->stage->stageWidth(),
                                                         impl_->stage->stageHeight());
        impl_->presenter.present();
    } else {
        impl_->presenter.presentIfChanged();
    }
    impl_->canvas->savePng(file);
}

bool HeadlessRunner::exited() const {
    // A stop signal ends the run too, without setting a status; exitStatus() then gives 0.
    return impl_->app.exitStatus().has_value() || StopSignals::received() != 0;
}

int HeadlessRunner::exitStatus() const {
    return impl_->app.exitStatus().value_or(0);
}

}  // namespace platform
