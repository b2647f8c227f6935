#pragma once
// The runtime services of a run on real time with a screen: what the window and web
// runners both build.

#include <functional>
#include <memory>

#include "platform/app/Application.hpp"
#include "platform/app/DebugLog.hpp"
#include "platform/app/Random.hpp"
#include "platform/app/RunOptions.hpp"
#include "platform/app/Runtime.hpp"
#include "platform/app/WindowSize.hpp"
#include "platform/input/Accelerometer.hpp"
#include "platform/time/Clock.hpp"
#include "platform/tween/Tweens.hpp"

namespace platform {

class Audio;
class FramePresenter;
class PointerInput;
class Stage;
class Storage;

/// The clock on real time (30 frames per second, late frames dropped, the system's wall
/// clock), tweens, the random source (the options' seed or the clock), SDL_mixer audio or
/// a silent fake, the application, the accelerometer, the debug log on standard output as
/// the options set it, a stage of the given size with its pointer, the Runtime over them
/// and the presenter that draws the stage through the runner's `draw` when its picture
/// changed. Declared in the order of building; the stage and its children go first.
struct RealTimeServices {
    static constexpr double FRAME_RATE = 30;

    /// `storage` and whatever `draw` uses must outlive the services.
    RealTimeServices(const RunOptions& options, PixelSize stageSize, Storage& storage,
                     std::function<void()> draw);
    ~RealTimeServices();
    RealTimeServices(const RealTimeServices&) = delete;
    RealTimeServices& operator=(const RealTimeServices&) = delete;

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
};

}  // namespace platform
