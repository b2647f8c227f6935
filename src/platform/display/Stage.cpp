#include "platform/display/Stage.hpp"

#include <stdexcept>
#include <utility>

#include "platform/display/Bitmap.hpp"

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

namespace {

/// Asks every shown bitmap under `obj` whether its pixels moved on; all of them, so that
/// each one's record is brought up to date.
bool takeBitmapChanges(DisplayObject& obj) {
    if (!obj.visible())
        return false;
    if (auto* bitmap = dynamic_cast<Bitmap*>(&obj))
        return bitmap->takeDataChange();
    bool changed = false;
    if (auto* container = dynamic_cast<DisplayObjectContainer*>(&obj))
        for (const auto& child : container->children())
            changed = takeBitmapChanges(*child) || changed;
    return changed;
}

}  // namespace

void Stage::setQuality(StageQuality q) {
    if (q == quality_)
        return;
    quality_ = q;
    invalidate();
}

bool Stage::takeChanges() {
    const bool bitmaps = takeBitmapChanges(*this);
    return std::exchange(changed_, false) || bitmaps;
}

void Stage::renderNow() {
    if (renderHook_)
        renderHook_();
}

}  // namespace platform
