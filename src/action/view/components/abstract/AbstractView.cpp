/*
 * Runs a screen through its build, slide-in and slide-out. Both show and hide cancel the current
 * slide, call their start hook and then a transition that ends in the matching finish hook,
 * directly or when the tween completes. With the default hooks, input is subscribed only once the
 * screen has arrived, and the screen leaves its container after sliding out, so it must be added
 * again before the next show.
 */
#include "action/view/components/abstract/AbstractView.hpp"

#include <cmath>
#include <utility>

#include "action/view/components/tools/TransitionTypes.hpp"
#include "platform/app/Runtime.hpp"
#include "platform/display/Stage.hpp"

namespace tantrum {

AbstractView::AbstractView() {}

void AbstractView::build() {
    main_ = parent();
    screenStage_ = stage();
    construct();
}

double AbstractView::stageW() const {
    return screenStage_ ? screenStage_->stageWidth() : 0;
}

double AbstractView::stageH() const {
    return screenStage_ ? screenStage_->stageHeight() : 0;
}

void AbstractView::centreOnStage(platform::DisplayObject& object) const {
    object.setPosition(std::trunc((stageW() - object.width()) / 2),
                       std::trunc((stageH() - object.height()) / 2));
}

void AbstractView::fitStageHeight(platform::DisplayObject& object) const {
    object.setHeight(stageH());
}

void AbstractView::show(const std::string& transition) {
    // Without this, an unfinished slide-out could still complete and remove the screen that is
    // being shown.
    cancelSlide();
    setVisible(true);
    showStarted();
    showTransition(transition);
}

void AbstractView::hide(const std::string& transition) {
    cancelSlide();
    hideStarted();
    hideTransition(transition);
}

void AbstractView::showTransition(const std::string& transition) {
    if (transition == TransitionTypes::TRANSITION_LEFT) {
        // Left names the direction of travel: on a stage 800 wide the screen enters from 800 to 0,
        // and hiding it left moves it on to -800.
        setX(stageW());
        slideTo(0, &AbstractView::showFinished);
    } else if (transition == TransitionTypes::TRANSITION_RIGHT) {
        setX(-stageW());
        slideTo(0, &AbstractView::showFinished);
    } else {
        setX(0);
        showFinished();
    }
}

// Starts from the current x, so hiding in the middle of a slide-in continues from there without a
// jump.
void AbstractView::hideTransition(const std::string& transition) {
    if (transition == TransitionTypes::TRANSITION_RIGHT) {
        slideTo(stageW(), &AbstractView::hideFinished);
    } else if (transition == TransitionTypes::TRANSITION_LEFT) {
        slideTo(-stageW(), &AbstractView::hideFinished);
    } else {
        setX(0);
        hideFinished();
    }
}

void AbstractView::hideFinished() {
    if (main_)
        main_->removeChild(this);
}

bool AbstractView::sliding() const {
    return slide_.active();
}

void AbstractView::slideTo(double x, void (AbstractView::*finished)()) {
    // With no stage there is no tween service, so the end state is applied at once and the finish
    // hook still runs.
    if (!screenStage_) {
        setX(x);
        (this->*finished)();
        return;
    }
    // The completion holds only a weak reference; locking it keeps the screen alive while
    // hideFinished removes it from its container. The screen must be owned by a shared_ptr, or
    // shared_from_this below throws.
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    platform::TweenSpec spec;
    spec.durationMs = SLIDE_MS;
    spec.ease = SLIDE_EASE;
    spec.onComplete = [weak, finished] {
        if (auto self = std::static_pointer_cast<AbstractView>(weak.lock()))
            ((*self).*finished)();
    };
    slide_ = screenStage_->runtime().tweens.to(shared_from_this(), {{platform::Prop::X, x}},
                                               std::move(spec));
}

void AbstractView::cancelSlide() {
    slide_.cancel();
}

}  // namespace tantrum
