/*
 * Lays out the bar's background, home button and title, then turns a home click into a sound and a
 * view switch on the parent screen. The click listener exists from construction, but onHomeClick
 * drops clicks until the bar is both built and active.
 */
#include "action/view/components/navigation/TopBar.hpp"

#include <cmath>

#include "action/events/BtnsEvent.hpp"
#include "action/events/SoundEvent.hpp"
#include "action/events/ViewEvent.hpp"
#include "action/view/components/navigation/TopBarHomeBtn.hpp"
#include "action/view/components/navigation/TopBarTitleField.hpp"
#include "platform/display/Bitmap.hpp"

namespace tantrum {

namespace {

/// To the nearest whole pixel, halves upward.
double roundHalfUp(double v) {
    // Unlike std::round, this sends negative halves up as well: 2.5 gives 3 and -2.5 gives -2.
    return std::floor(v + 0.5);
}

}  // namespace

TopBar::TopBar() {
    addListener(BtnsEvent::TOP_BAR_CLICK, [this](platform::Event& e) { onHomeClick(e); }).release();
}

double TopBar::barHeight() const {
    return back_ ? back_->height() : 0;
}

void TopBar::build() {
    screen_ = parent();
    back_ = copyByName(BACK);
    if (back_)
        addChild(back_);
    const double backW = back_ ? back_->width() : 0;
    const double backH = barHeight();

    btnHome_ = std::make_shared<TopBarHomeBtn>();
    const double inset = roundHalfUp(backH * HOME_INSET);
    btnHome_->setPosition(inset, inset);
    addChild(btnHome_);

    titleBox_ = std::make_shared<TopBarTitleField>(title_);
    // Added before it is measured, because the title gets its image, and so its size, on being
    // added. With a bar 100 high and a title 40 high, y below is 50 - 20 - 13 = 17.
    addChild(titleBox_);
    titleBox_->setPosition(roundHalfUp(backW / 2 - titleBox_->width() / 2),
                           roundHalfUp(backH / 2 - titleBox_->height() / 2 - backH * TITLE_LIFT));
}

void TopBar::onHomeClick(platform::Event& e) {
    if (!active_ || !screen_)
        return;
    e.stopPropagation();
    SoundEvent sound(SoundEvent::PLAY_SOUND, std::string(SoundEvent::BTN_WOODEN_SOUND));
    screen_->dispatch(sound);
    ViewEvent sw(ViewEvent::SWITCH_VIEW,
                 platform::Record{{"view", std::string(ViewEvent::VIEW_MENU)}});
    screen_->dispatch(sw);
}

}  // namespace tantrum
