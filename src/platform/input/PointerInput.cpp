/*
 * Each call first limits its point and stores it in position_, because send() stamps every event
 * from there. It then hit-tests the stage and tells the objects left behind through updateHover(),
 * before its own event goes out. The press leaves its target in downTarget_, and the release takes
 * it back to choose between a swipe and a click. Targets are remembered by weak pointers, so
 * listeners may remove objects between calls.
 */
#include "platform/input/PointerInput.hpp"

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/HitTest.hpp"
#include "platform/display/Stage.hpp"
#include "platform/input/ReadingLimits.hpp"
#include "platform/time/Clock.hpp"

namespace platform {

namespace {

/// The nearest object on the stage that is `up` or an ancestor of it and holds `down`.
DisplayObject* commonHolder(const DisplayObject& down, DisplayObject& up) {
    // Climbing from the release target makes the first match the nearest. With a press on one
    // button and a release on its neighbour in the same panel, the climb passes the neighbour and
    // stops at the panel.
    for (DisplayObject* node = &up; node; node = node->parent()) {
        auto* container = dynamic_cast<DisplayObjectContainer*>(node);
        bool holds = node == &down || (container && container->contains(&down));
        if (holds)
            return node->stage() ? node : nullptr;
    }
    return nullptr;
}

}  // namespace

PointerInput::PointerInput(Stage& stage, Clock& clock)
    : stage_(stage), clock_(clock), swipe_(stage.stageWidth()) {}

PointerInput::~PointerInput() = default;

void PointerInput::down(Point point) {
    const std::optional<Point> limited = onStage(point);
    if (!limited)
        return;
    const Point stagePoint = *limited;
    position_ = stagePoint;
    pressed_ = true;
    auto target = hitTest(stage_, stagePoint);
    updateHover(target);
    downTarget_ = target;
    if (swipeEnabled_)
        swipe_.down(stagePoint, clock_.now());
    send(*target, ev::POINTER_DOWN);
}

void PointerInput::move(Point point) {
    const std::optional<Point> limited = onStage(point);
    if (!limited)
        return;
    const Point stagePoint = *limited;
    position_ = stagePoint;
    auto target = hitTest(stage_, stagePoint);
    updateHover(target);
    if (pressed_ && swipeEnabled_)
        swipe_.move(stagePoint, clock_.now());
    send(*target, ev::POINTER_MOVE);
}

void PointerInput::up(Point point) {
    // A release is never dropped, or the pointer would stay pressed: one without a real
    // position happens where the pointer was last.
    const Point stagePoint = onStage(point).value_or(position_);
    position_ = stagePoint;
    // Cleared before any dispatch, so listeners of the release already see pressed() as false.
    bool wasPressed = std::exchange(pressed_, false);
    // Locking keeps the press target alive through the dispatches below; if it is already
    // destroyed, no click follows.
    auto downTarget = downTarget_.lock();
    downTarget_.reset();
    auto target = hitTest(stage_, stagePoint);
    updateHover(target);
    // The gesture is decided first, so the release can say that it ends a swipe.
    const std::optional<int> direction =
        wasPressed && swipeEnabled_ ? swipe_.up(stagePoint, clock_.now()) : std::nullopt;
    Event released(ev::POINTER_UP, {}, true);
    released.stagePoint = position_;
    released.endsSwipe = direction.has_value();
    target->dispatch(released);
    if (direction) {
        // A swipe excludes a click, since the click is only tried when there is no direction.
        DisplayObject& on = downTarget && downTarget->stage() ? *downTarget : stage_;
        send(on, ev::SWIPE, static_cast<double>(*direction));
    } else if (downTarget) {
        if (DisplayObject* holder = commonHolder(*downTarget, *target))
            send(*holder, ev::CLICK);
    }
}

std::optional<Point> PointerInput::onStage(Point point) const {
    return limitPointer(point, stage_.stageWidth(), stage_.stageHeight());
}

void PointerInput::updateHover(const std::shared_ptr<DisplayObject>& target) {
    std::vector<std::weak_ptr<DisplayObject>> now;
    for (DisplayObject* node = target.get(); node; node = node->parent())
        now.push_back(node->weak_from_this());
    // The new chain is stored before any event goes out, and the loop runs over a local copy, so a
    // listener that moves the pointer again cannot disturb it. Going from button, panel, stage to
    // panel, stage notifies the button alone.
    std::vector<std::weak_ptr<DisplayObject>> before = std::exchange(hovered_, now);
    for (const auto& weak : before) {
        auto obj = weak.lock();
        if (!obj)
            continue;
        bool stillUnder =
            std::any_of(now.begin(), now.end(), [&](const auto& w) { return w.lock() == obj; });
        if (!stillUnder)
            send(*obj, ev::POINTER_OUT, {}, false);
    }
}

void PointerInput::send(DisplayObject& target, const char* name, Value value, bool bubbles) {
    Event e(name, std::move(value), bubbles);
    e.stagePoint = position_;
    target.dispatch(e);
}

}  // namespace platform
