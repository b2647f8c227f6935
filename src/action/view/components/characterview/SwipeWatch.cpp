/*
 * Keeps a private swipe recogniser in step with the presses seen by the watched objects, so a
 * button can ask about a release while it is still being dispatched. A down starts the tracking,
 * moves feed it and an up ends it; endsSwipe asks the same question without disturbing that state.
 */
#include "action/view/components/characterview/SwipeWatch.hpp"

#include "platform/app/Runtime.hpp"
#include "platform/display/Event.hpp"
#include "platform/display/Stage.hpp"
#include "platform/input/PointerInput.hpp"
#include "platform/time/Clock.hpp"

namespace tantrum {

void SwipeWatch::watch(platform::DisplayObject& on) {
    // The handles are kept as members because the callbacks capture `this` and must not outlive
    // the watch.
    listeners_.push_back(
        on.addListener(platform::ev::POINTER_DOWN, [this](platform::Event& e) { onDown(e); }));
    listeners_.push_back(
        on.addListener(platform::ev::POINTER_MOVE, [this](platform::Event& e) { onMove(e); }));
    listeners_.push_back(
        on.addListener(platform::ev::POINTER_UP, [this](platform::Event& e) { onUp(e); }));
}

platform::Stage* SwipeWatch::stageOf(const platform::Event& e) {
    return e.currentTarget() ? e.currentTarget()->stage() : nullptr;
}

void SwipeWatch::onDown(platform::Event& e) {
    platform::Stage* stage = stageOf(e);
    if (!stage)
        return;
    // The recogniser needs the stage width, so it is made at the first down that has a stage, then
    // reused for later presses.
    if (!recognizer_)
        recognizer_.emplace(stage->stageWidth());
    recognizer_->down(e.stagePoint, stage->runtime().clock.now());
}

void SwipeWatch::onMove(platform::Event& e) {
    platform::Stage* stage = stageOf(e);
    // Moves with no pointer pressed are ignored, as they belong to no press.
    if (recognizer_ && stage && stage->runtime().pointer.pressed())
        recognizer_->move(e.stagePoint, stage->runtime().clock.now());
}

void SwipeWatch::onUp(platform::Event& e) {
    platform::Stage* stage = stageOf(e);
    if (recognizer_ && stage)
        recognizer_->up(e.stagePoint, stage->runtime().clock.now());
}

bool SwipeWatch::endsSwipe(const platform::Event& up) const {
    platform::Stage* stage = stageOf(up);
    if (!recognizer_ || !stage || !stage->runtime().pointer.swipeEnabled())
        return false;
    // The question is put to a copy: `up` would end the press in the real recogniser, which still
    // has to receive this release in onUp.
    platform::SwipeRecognizer ending = *recognizer_;
    return ending.up(up.stagePoint, stage->runtime().clock.now()).has_value();
}

}  // namespace tantrum
