#include "platform/display/Stage.hpp"

#include <stdexcept>

namespace platform {

Stage::Stage(int width, int height) : width_(width), height_(height) {}

Stage::~Stage() = default;

Runtime& Stage::runtime() const {
    if (!runtime_)
        throw std::logic_error("the stage has no runtime yet");
    return *runtime_;
}

void Stage::setFrameRate(double fps) {
    frameRate_ = fps;
    if (frameRateHook_)
        frameRateHook_(fps);
}

void Stage::renderNow() {
    if (renderHook_)
        renderHook_();
}

}  // namespace platform
