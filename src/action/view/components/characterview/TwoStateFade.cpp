/*
 * Swaps two groups of display objects with a joint fade and vertical slide. The constructor
 * records each object's resting y, and every show starts one tween per object from it: the chosen
 * group comes in while the other goes out.
 */
#include "action/view/components/characterview/TwoStateFade.hpp"

#include "platform/display/DisplayObject.hpp"

namespace tantrum {

TwoStateFade::TwoStateFade(platform::Tweens& tweens, const Group& stateZero, const Group& stateOne)
    : tweens_(tweens) {
    // The y at this moment becomes the resting place, so objects must be positioned before the
    // fade is created.
    for (const auto& object : stateZero)
        stateZero_.push_back({object, object->y(), {}});
    for (const auto& object : stateOne)
        stateOne_.push_back({object, object->y(), {}});
}

void TwoStateFade::show(int state) {
    // 0 picks the first group; every other number picks the second.
    auto& in = state == 0 ? stateZero_ : stateOne_;
    auto& out = state == 0 ? stateOne_ : stateZero_;
    for (Item& item : in)
        comeIn(item);
    for (Item& item : out)
        goOut(item);
}

void TwoStateFade::comeIn(Item& item) {
    // The entrance restarts from transparent and RISE off the resting y on every call, even if the
    // object is already showing.
    item.object->setAlpha(0);
    item.object->setY(item.placeY + RISE);
    platform::TweenSpec spec;
    // The callback holds a weak pointer, so it does not keep the object alive by itself.
    std::weak_ptr<platform::DisplayObject> weak = item.object;
    spec.onStart = [weak] {
        if (auto object = weak.lock())
            object->setVisible(true);
    };
    restart(item, 1, item.placeY, std::move(spec));
}

void TwoStateFade::goOut(Item& item) {
    platform::TweenSpec spec;
    std::weak_ptr<platform::DisplayObject> weak = item.object;
    // Hiding waits for the end of the tween, or the fade would not be seen.
    spec.onComplete = [weak] {
        if (auto object = weak.lock())
            object->setVisible(false);
    };
    restart(item, 0, item.placeY - RISE, std::move(spec));
}

void TwoStateFade::restart(Item& item, double toAlpha, double toY, platform::TweenSpec spec) {
    // Without the cancel, an unfinished goOut could keep moving the object and hide it after
    // comeIn had brought it back.
    item.tween.cancel();
    spec.durationMs = DURATION_MS;
    spec.ease = EASE;
    item.tween = tweens_.to(
        item.object, {{platform::Prop::Alpha, toAlpha}, {platform::Prop::Y, toY}}, std::move(spec));
}

}  // namespace tantrum
