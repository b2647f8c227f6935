/*
 * Runs a modal message layer made of a backdrop, one picture cut from a sheet and an OK button.
 * show() swaps the picture and either opens the layer at once or fades it in; an OK click reaches
 * onOk(), which may ask for another view and then starts hiding. The flag blocked_ decides whether
 * OK counts, and currentView_ decides both what OK does and how the layer goes away. build() must
 * have run before show(), hide() or hideNow(), since it creates the timer and fetches the tweens
 * they use. Outgoing events are dispatched on the parent.
 */
#include "action/view/components/gameview/dialogs/DialogManager.hpp"

#include <cmath>

#include "action/ScreenParams.hpp"
#include "action/events/BtnsEvent.hpp"
#include "action/events/SoundEvent.hpp"
#include "action/events/ViewEvent.hpp"
#include "action/model/vo/DialogAtlas.hpp"
#include "action/view/components/abstract/GraphicsHolder.hpp"
#include "action/view/components/gameview/dialogs/DialogOkBtn.hpp"
#include "platform/app/Runtime.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/Stage.hpp"

namespace tantrum {

DialogManager::DialogManager() {
    // The listener sits on the layer, not on the button, which does not exist until build().
    addListener(BtnsEvent::BTN_CLICK, [this](platform::Event& e) { onOk(e); }).release();
}

DialogManager::~DialogManager() = default;

void DialogManager::build() {
    tweens_ = &stage()->runtime().tweens;
    const platform::Stage& stage = *this->stage();
    const GraphicsHolder* artwork = GraphicsHolder::nearest(parent());
    auto sheet = artwork ? artwork->graphicsDataByName(SHEET) : nullptr;
    sheet_ = AtlasSheet(sheet ? sheet->data() : nullptr, dialogAtlas(), ScreenParams::ratio(stage));

    backdrop_ = std::make_shared<platform::Sprite>();
    auto backData = sheet_.cut(BACKDROP);
    auto back = std::make_shared<platform::Bitmap>(backData);
    backdrop_->addChild(back);
    // Without a canvas there is nothing to stretch over the stage, so the bitmap stays empty.
    if (backData) {
        back->setWidth(ScreenParams::stageW(stage));
        back->setHeight(ScreenParams::stageH(stage));
    }
    addChild(backdrop_);
    // An empty placeholder, so that show() always has a picture to remove.
    picture_ = std::make_shared<platform::Bitmap>();
    addChild(picture_);
    okBtn_ = std::make_shared<DialogOkBtn>();
    addChild(okBtn_);
    // Only x is settled here; y depends on the height of each picture and is set in show().
    okBtn_->setX(std::round(ScreenParams::stageW(stage) / 2 - okBtn_->width() / 2));
    fastHideTimer_ = std::make_unique<platform::Timer>(stage.runtime().clock, FAST_HIDE_MS, false,
                                                       [this] { fastHide(); });
    fastHide();
}

void DialogManager::show(const std::string& view) {
    blocked_ = true;
    currentView_ = view;
    // A hide still under way must be stopped first, or its end would hide the new view: with OK
    // pressed on the select view and show() called 500 ms later, the timer would fire after
    // another 400 ms.
    fastHideTimer_->stop();
    fade_.cancel();
    releasePicture();
    removeChild(picture_.get());

    // Any name other than the lost and died views gets the select picture.
    const std::string name = view == VIEW_LOST   ? "GameViewDialogLostConsciousness"
                             : view == VIEW_DIED ? "GameViewDialogDied"
                                                 : "GameViewDialogFirstSelect";
    picture_ = std::make_shared<platform::Bitmap>(sheet_.cut(name));
    const double w = stage()->stageWidth(), h = stage()->stageHeight();
    picture_->setPosition(std::trunc(w / 2 - picture_->width() / 2),
                          std::round(h / 2 - picture_->height() / 2));
    // On a stage 600 high the gap is 21 pixels, so a picture at y 100 with height 400 and a button
    // 50 high give y 429.
    okBtn_->setY(std::round(picture_->y() + picture_->height() - okBtn_->height() - OK_GAP * h));
    addChild(picture_);
    // The button is added again after the new picture so that it stays in front of it.
    addChild(okBtn_);

    setVisible(true);
    if (view == VIEW_LOST || view == VIEW_DIED) {
        // The layer is visible but transparent during the wait, and OK stays blocked until the
        // fade ends: 1750 ms after the call for the lost view, 8250 ms for the died view. The
        // sound is raised at once, before the wait.
        setAlpha(0);
        fadeIn(view == VIEW_LOST ? LOST_DELAY_MS : DIED_DELAY_MS);
        SoundEvent sound(SoundEvent::PLAY_SOUND, std::string(SoundEvent::DIALOG_SOUND));
        raise(sound);
    } else {
        // A lost view that faded out left alpha at 0, so it has to be restored here.
        setAlpha(1);
        blocked_ = false;
    }
}

void DialogManager::fadeIn(double delayMs) {
    platform::TweenSpec spec;
    spec.durationMs = FADE_MS;
    spec.delayMs = delayMs;
    spec.ease = platform::Ease::ExpoOut;
    spec.onComplete = [this] { blocked_ = false; };
    fade_ = tweens_->to(shared_from_this(), {{platform::Prop::Alpha, 1}}, std::move(spec));
}

void DialogManager::onOk(platform::Event& e) {
    // Comes before the blocked check, so ignored clicks do not travel further either.
    e.stopPropagation();
    if (blocked_)
        return;
    // The lost view asks for no other view; OK merely closes it.
    if (currentView_ == VIEW_SELECT || currentView_ == VIEW_DIED) {
        ViewEvent sw(ViewEvent::SWITCH_VIEW,
                     platform::Record{{"view", std::string(ViewEvent::VIEW_CHARACTER)}});
        raise(sw);
    }
    hide();
    SoundEvent sound(SoundEvent::PLAY_SOUND, std::string(SoundEvent::BTN_WOODEN_SOUND));
    raise(sound);
}

void DialogManager::hide() {
    // Keeps a second OK from counting while the layer is on its way out.
    blocked_ = true;
    if (currentView_ == VIEW_LOST) {
        fade_.cancel();
        platform::TweenSpec spec;
        spec.durationMs = FADE_MS;
        spec.ease = platform::Ease::ExpoOut;
        spec.onComplete = [this] {
            blocked_ = false;
            setVisible(false);
            releasePicture();
        };
        fade_ = tweens_->to(shared_from_this(), {{platform::Prop::Alpha, 0}}, std::move(spec));
        return;
    }
    // These views stay fully shown until the timer calls fastHide(), and blocked_ stays true until
    // a later show() clears it.
    fastHideTimer_->stop();
    fastHideTimer_->start();
}

void DialogManager::hideNow() {
    blocked_ = true;
    // Both ways of hiding are stopped, since either the timer or a fade may be running.
    fastHideTimer_->stop();
    fade_.cancel();
    fastHide();
}

void DialogManager::fastHide() {
    setVisible(false);
    releasePicture();
}

void DialogManager::releasePicture() {
    // The placeholder, or a picture whose cut failed, may have no canvas. The bitmap itself stays
    // in picture_ until the next show(), so this can run more than once for the same picture.
    if (picture_ && picture_->data())
        picture_->data()->release();
}

void DialogManager::raise(platform::Event& e) {
    // Without a parent the event is dropped.
    if (auto* screen = parent())
        screen->dispatch(e);
}

}  // namespace tantrum
