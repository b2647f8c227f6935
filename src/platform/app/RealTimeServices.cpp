/*
 * Wires the services of a real-time run together: the stage passes frame rate changes to the clock
 * and its render hook to the presenter, which calls the runner's draw function. The hooks hold a
 * plain pointer to this object.
 */
#include "platform/app/RealTimeServices.hpp"

#include <iostream>

#include "platform/audio/Audio.hpp"
#include "platform/display/Stage.hpp"
#include "platform/input/PointerInput.hpp"
#include "platform/render/FramePresenter.hpp"
#include "platform/sdl/SdlSession.hpp"

namespace platform {

RealTimeServices::RealTimeServices(const RunOptions& o, PixelSize stageSize, Storage& storage,
                                   std::function<void()> draw)
    : random(o.seed.value_or(Random::clockSeed())),
      audio(openAudio(clock)),
      log(&std::cout, &clock),
      stage(std::make_shared<Stage>(stageSize.w, stageSize.h)),
      pointer(std::make_unique<PointerInput>(*stage, clock)),
      runtime(new Runtime{*stage, clock, tweens, random, *audio, app, accelerometer, storage, log,
                          *pointer, o.assetDir}),
      presenter(std::make_unique<FramePresenter>(*stage, std::move(draw))) {
    clock.setCatchUp(false);
    clock.useSystemWallClock(true);
    log.setTimePrefix(o.logTime);
    log.setQuiet(o.quiet);
    log.setBodies(o.logBodies);
    stage->setRuntime(runtime.get());
    stage->setFrameRateHook([this](double fps) { clock.setFrameRate(fps); });
    stage->setRenderHook([this] { presenter->presentIfChanged(); });
}

RealTimeServices::~RealTimeServices() {
    // The children go first, while the services they may use still exist.
    stage->removeChildren();
    // The presenter is destroyed before the stage, so the hook that reaches it must be gone by
    // then.
    stage->setRenderHook(nullptr);
}

}  // namespace platform
