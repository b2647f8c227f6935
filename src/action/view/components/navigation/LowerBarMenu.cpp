/*
 * Builds a two-item menu and animates it in and out. Both show and hide cancel an item's running
 * tween before starting a new one, and both lead to unblock, which lets the panel and the items
 * take input again. They use tweens_ and items_, so they may run only once build has filled these.
 */
#include "action/view/components/navigation/LowerBarMenu.hpp"

#include <cmath>

#include "action/view/components/navigation/LowerBar.hpp"
#include "action/view/components/navigation/LowerBarMenuBtn.hpp"
#include "platform/app/Runtime.hpp"
#include "platform/display/Stage.hpp"

namespace tantrum {

LowerBarMenu::LowerBarMenu(LowerBar& bar, std::string side) : bar_(bar), side_(std::move(side)) {}

LowerBarMenu::~LowerBarMenu() = default;

void LowerBarMenu::build() {
    tweens_ = &stage()->runtime().tweens;
    const std::array<const char*, ITEM_COUNT> names = {ITEM0, ITEM1};
    for (std::size_t i = 0; i < ITEM_COUNT; ++i) {
        auto item = std::make_shared<LowerBarMenuBtn>(bar_, side_);
        item->setAlpha(0);
        item->setVisible(false);
        item->setX(0);
        item->setItem(names[i]);
        // "item1" goes in first so that "item0", lower down, is drawn above it.
        addChildAt(item, 0);
        const double h = item->height();
        // Each item stands higher than the one below by its height less the overlap: with h 130
        // the overlap is 10, so item0 stands at 0 and item1 at -120.
        item->setYPos(std::round(static_cast<double>(i) * -(h - h * OVERLAP)));
        item->setY(item->yPos());
        items_[i] = item;
    }
    hide();
}

void LowerBarMenu::show() {
    mode_ = 1;
    platform::Tweens& tweens = *tweens_;
    const double rise = std::round(RISE * bar_.stageH());
    for (std::size_t i = 0; i < ITEM_COUNT; ++i) {
        auto& item = items_[i];
        item->setActive(false);
        // An unfinished fade-out would keep lowering the alpha, and its callback would hide the
        // item and reset mode_.
        animations_[i].cancel();
        item->setY(item->yPos() + rise);
        platform::TweenSpec spec;
        spec.durationMs = FADE_MS;
        spec.delayMs = STAGGER_MS * static_cast<double>(i);
        spec.onStart = [raw = item.get()] { raw->setVisible(true); };
        // The last item starts 20 ms late and so finishes last, at 620 ms; only then is input let
        // through.
        if (i + 1 == ITEM_COUNT)
            spec.onComplete = [this] { unblock(); };
        animations_[i] = tweens.to(
            item, {{platform::Prop::Alpha, 1}, {platform::Prop::Y, item->yPos()}}, std::move(spec));
    }
}

void LowerBarMenu::hide() {
    platform::Tweens& tweens = *tweens_;
    for (std::size_t i = 0; i < ITEM_COUNT; ++i) {
        auto& item = items_[i];
        item->setActive(false);
        animations_[i].cancel();
        platform::TweenSpec spec;
        spec.durationMs = FADE_MS;
        // The stagger runs the other way here: item1 starts after 20 ms, item0 after 40 ms.
        spec.delayMs = STAGGER_MS * static_cast<double>(ITEM_COUNT - i);
        const bool last = i + 1 == ITEM_COUNT;
        spec.onComplete = [this, raw = item.get(), last] {
            raw->setVisible(false);
            mode_ = 0;
            if (last)
                unblock();
        };
        animations_[i] = tweens.to(item, {{platform::Prop::Alpha, 0}}, std::move(spec));
    }
}

void LowerBarMenu::unblock() {
    bar_.setBlockMenu(false);
    for (auto& item : items_)
        item->setActive(true);
}

}  // namespace tantrum
