/*
 * Shows a dialog over its parent screen and turns its two buttons into either an exit event or a
 * fade out that ends in removal. build() keeps the parent in screen_, which then serves as the
 * place to look for artwork, the target of the dispatched events and the container to leave. Both
 * fades go through fadeTo(), which holds one tween at a time.
 */
#include "action/view/components/menuview/ExitDialog.hpp"

#include <cmath>

#include "action/events/BtnsEvent.hpp"
#include "action/events/SoundEvent.hpp"
#include "action/view/components/abstract/GraphicsHolder.hpp"
#include "action/view/components/settingsview/SettingsOffBtn.hpp"
#include "action/view/components/settingsview/SettingsOnBtn.hpp"
#include "platform/app/Runtime.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/Stage.hpp"

namespace tantrum {

ExitDialog::ExitDialog() {
    // Starts transparent so that the fade at the end of build() has something to rise from.
    setAlpha(0);
}

void ExitDialog::build() {
    screen_ = parent();
    if (auto backdrop = addPicture(BACKDROP)) {
        const platform::Stage& stage = *this->stage();
        backdrop->setWidth(stage.stageWidth());
        backdrop->setHeight(stage.stageHeight());
        // The dialog's origin is its centre, so on an 800 by 480 stage the backdrop goes to (-400,
        // -240).
        backdrop->setPosition(std::trunc(-backdrop->width() / 2),
                              std::trunc(-backdrop->height() / 2));
    }
    if (auto picture = addPicture(PICTURE))
        picture->setPosition(std::trunc(-picture->width() / 2), std::trunc(-picture->height() / 2));
    exitBtn_ = std::make_shared<SettingsOnBtn>();
    cancelBtn_ = std::make_shared<SettingsOffBtn>();
    addChild(exitBtn_);
    addChild(cancelBtn_);
    // The width is subtracted to bring the right edge to the gap: a button 120 wide starts at -126
    // and ends at -6.
    exitBtn_->setPosition(std::trunc(-BUTTON_GAP - exitBtn_->width()), 0);
    cancelBtn_->setPosition(BUTTON_GAP, 0);
    addListener(BtnsEvent::BTN_CLICK, [this](platform::Event& e) { onBtnClick(e); }).release();
    fadeTo(1, false);
}

std::shared_ptr<platform::Bitmap> ExitDialog::addPicture(const char* identity) {
    const GraphicsHolder* artwork = GraphicsHolder::nearest(screen_);
    auto picture = artwork ? artwork->copyByName(identity) : nullptr;
    if (picture)
        addChild(picture);
    return picture;
}

void ExitDialog::onBtnClick(platform::Event& e) {
    e.stopPropagation();
    if (platform::asNumber(e.value(), -1) == SettingsOnBtn::VALUE)
        confirm();
    else
        cancel();
}

void ExitDialog::confirm() {
    if (!screen_)
        return;
    playClick();
    BtnsEvent exit(BtnsEvent::EXIT_BTN_CLICK);
    screen_->dispatch(exit);
}

void ExitDialog::cancel() {
    playClick();
    fadeTo(0, true);
}

void ExitDialog::playClick() {
    if (!screen_)
        return;
    SoundEvent sound(SoundEvent::PLAY_SOUND, std::string(SoundEvent::BTN_WOODEN_SOUND));
    screen_->dispatch(sound);
}

void ExitDialog::fadeTo(double alpha, bool leaveAtEnd) {
    platform::Stage* stage = this->stage();
    if (!stage)
        return;
    platform::TweenSpec spec;
    spec.durationMs = FADE_MS;
    spec.ease = FADE_EASE;
    if (leaveAtEnd)
        spec.onComplete = [this] {
            // The dialog may have left the screen before the fade ends, so it is removed only if
            // it is still a child there.
            if (screen_ && parent() == screen_)
                screen_->removeChild(this);
        };
    // Assigning the new fade drops the one still running.
    fade_ = stage->runtime().tweens.to(shared_from_this(), {{platform::Prop::Alpha, alpha}},
                                       std::move(spec));
}

}  // namespace tantrum
