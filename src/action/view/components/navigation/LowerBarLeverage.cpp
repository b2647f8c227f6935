/*
 * Turns a two-position lever by a sideways drag and tells the dungeon screen about it. A press
 * stores its x, and a later move is compared with that and calls setState, which starts the tween
 * and dispatches the event and the sound. The flags pressed_ and turning_ together limit a press
 * to one turn. leverLevel sets the position directly and skips all of that.
 */
#include "action/view/components/navigation/LowerBarLeverage.hpp"

#include <cmath>

#include "action/events/GameEvent.hpp"
#include "action/events/SoundEvent.hpp"
#include "action/view/components/navigation/LowerBar.hpp"
#include "platform/app/Runtime.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/Stage.hpp"

namespace tantrum {

LowerBarLeverage::LowerBarLeverage(LowerBar& bar) : bar_(bar) {}

LowerBarLeverage::~LowerBarLeverage() = default;

void LowerBarLeverage::build() {
    tweens_ = &stage()->runtime().tweens;
    picture_ = bar_.spriteSheetDataByName(LEVER_PICTURE);
    back_ = bar_.spriteSheetDataByName(STAND_PICTURE);
    // An empty bitmap stands in for missing artwork, so the size reads and placements below need
    // no null checks.
    if (!picture_)
        picture_ = std::make_shared<platform::Bitmap>();
    if (!back_)
        back_ = std::make_shared<platform::Bitmap>();
    pictureW_ = picture_->width();
    pictureH_ = picture_->height();

    lever_ = std::make_shared<platform::Sprite>();
    // The picture is centred on the holder's origin, so rotating the holder turns it about its
    // middle. A picture 60 wide sits at x -30 in a holder at x 30, which puts its left edge at 0.
    picture_->setPosition(std::trunc(-pictureW_ / 2), std::trunc(-pictureH_ / 2));
    lever_->addChild(picture_);
    lever_->setPosition(std::trunc(pictureW_ / 2), 0);
    addChild(lever_);
    back_->setPosition(std::trunc(lever_->x() - back_->width() / 2),
                       std::trunc(-STAND_LIFT * back_->height()));
    addChild(back_);

    addListener(platform::ev::POINTER_DOWN, [this](platform::Event& e) { onPress(e); }).release();
    addListener(platform::ev::POINTER_MOVE, [this](platform::Event& e) { onMove(e); }).release();
    addListener(platform::ev::POINTER_UP, [this](platform::Event&) { pressed_ = false; }).release();
    addListener(platform::ev::POINTER_OUT, [this](platform::Event&) {
        pressed_ = false;
    }).release();
}

double LowerBarLeverage::angleOf(const std::string& state) {
    return state == STATE1 ? ANGLE : -ANGLE;
}

void LowerBarLeverage::leverLevel(const std::string& state) {
    // A turn still running would carry the lever away from where it jumps to.
    turn_.cancel();
    turning_ = false;
    state_ = state;
    pressed_ = false;
    if (lever_)
        lever_->setRotation(angleOf(state));
}

void LowerBarLeverage::onPress(platform::Event& e) {
    // Like the rest of the panel it takes input only while the screen is settled: a turn
    // during a slide would reach a screen that does not listen, and the lever and the
    // prisoner's clothes would disagree.
    if (!bar_.active())
        return;
    pressX_ = globalToLocal(e.stagePoint).x;
    pressed_ = true;
}

void LowerBarLeverage::onMove(platform::Event& e) {
    if (!pressed_ || turning_)
        return;
    // Both x values are in this component's own coordinates, and pressX_ stays at the press point:
    // after a press at 40 in item0, a move to 38 does nothing and one to 41 turns the lever.
    const double x = globalToLocal(e.stagePoint).x;
    if (x > pressX_ && state_ == STATE0)
        setState(STATE1);
    else if (x < pressX_ && state_ == STATE1)
        setState(STATE0);
}

void LowerBarLeverage::setState(const std::string& state) {
    if (turning_ || !lever_)
        return;
    // The state changes before the turn ends, so state() already names the target. Clearing the
    // press makes another drag wait for a new one.
    state_ = state;
    pressed_ = false;
    platform::TweenSpec spec;
    spec.durationMs = TURN_MS;
    turning_ = true;
    spec.onComplete = [this] { turning_ = false; };
    turn_ = tweens_->to(lever_, {{platform::Prop::Rotation, angleOf(state)}}, std::move(spec));
    if (auto* screen = bar_.screen()) {
        GameEvent updated(GameEvent::LEVER_UPDATED, state);
        screen->dispatch(updated);
    }
    bar_.playSound(SoundEvent::BTN_LEVER_SOUND);
}

}  // namespace tantrum
