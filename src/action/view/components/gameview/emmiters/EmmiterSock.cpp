/*
 * Chains the sock's movements: each tween's completion calls next, which either starts the
 * opposite swing or the final fade.
 */
#include "action/view/components/gameview/emmiters/EmmiterSock.hpp"

#include "platform/app/Runtime.hpp"
#include "platform/display/Stage.hpp"
#include "platform/tween/Tweens.hpp"

namespace tantrum {

EmmiterSock::EmmiterSock(std::function<bool()> swinging) : swinging_(std::move(swinging)) {
    setAlpha(0);
}

void EmmiterSock::start() {
    animate(1, SWING_DEGREES, [this] { next(); });
}

void EmmiterSock::next() {
    // A holder already taken out of its manager ends the chain here.
    if (!parent())
        return;
    if (swinging_()) {
        // Turns to the other side: from 30 the target is -30, and from -30 it is 30.
        const double to = rotation() > 0 ? -SWING_DEGREES : SWING_DEGREES;
        animate(alpha(), to, [this] { next(); });
    } else {
        // A faded sock is done with: it leaves, so no empty holder piles up.
        animate(0, 0, [this] { removeFromParent(); });
    }
}

void EmmiterSock::animate(double alpha, double rotation, std::function<void()> then) {
    // Without a stage there is no tween runtime, so nothing starts and the completion callback is
    // not called.
    if (!stage())
        return;
    platform::TweenSpec spec;
    spec.durationMs = SWING_MS;
    spec.ease = platform::Ease::CubicInOut;
    spec.onComplete = std::move(then);
    motion_ = stage()->runtime().tweens.to(
        std::static_pointer_cast<platform::DisplayObject>(shared_from_this()),
        {{platform::Prop::Alpha, alpha}, {platform::Prop::Rotation, rotation}}, std::move(spec));
}

void EmmiterSock::destroyNow() {
    motion_.cancel();
    removeFromParent();
}

}  // namespace tantrum
