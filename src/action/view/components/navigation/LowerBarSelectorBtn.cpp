/*
 * Tells a tap from a hold with one timer and one flag. A press starts the timer and sets marked_;
 * a release, the pointer leaving or the timer running out clears it, and whichever comes first
 * settles the press. The visible face follows from that flag and the selected state.
 */
#include "action/view/components/navigation/LowerBarSelectorBtn.hpp"

#include "action/events/BtnsEvent.hpp"
#include "action/view/components/navigation/LowerBar.hpp"
#include "action/view/components/navigation/LowerBarMenu.hpp"
#include "action/view/components/navigation/LowerBarPictures.hpp"
#include "platform/app/Runtime.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/Stage.hpp"

namespace tantrum {

LowerBarSelectorBtn::LowerBarSelectorBtn(LowerBar& bar, std::string side)
    : LowerBarPictureBtn(bar), side_(std::move(side)) {}

void LowerBarSelectorBtn::construct() {
    holdTimer_ = std::make_unique<platform::Timer>(stage()->runtime().clock, HOLD_MS, false,
                                                   [this] { onHoldTimer(); });
    // Shows the first item's faces without storing it, so state() stays empty until setState is
    // called.
    showItem(LowerBarMenu::ITEM0);
}

void LowerBarSelectorBtn::setState(const std::string& item) {
    // Stored before the panel is asked, since the current tool is worked out from what both
    // selectors carry.
    state_ = item;
    showItem(item);
    bar().updateCurrentFx(item);
}

void LowerBarSelectorBtn::showItem(const std::string& item) {
    showPictures(LowerBarPictures::selectorFace(side_, item, false),
                 LowerBarPictures::selectorFace(side_, item, true));
}

void LowerBarSelectorBtn::showState() {
    // The faces are missing until showPictures has run once.
    if (!outFace() || !overFace())
        return;
    // Selected always shows the pressed face; otherwise it shows while a press is marked.
    const bool pressedLook = selected() || marked_;
    outFace()->setVisible(!pressedLook);
    overFace()->setVisible(pressedLook);
}

void LowerBarSelectorBtn::redrawNow() {
    showState();
    if (auto* s = stage())
        s->renderNow();
}

void LowerBarSelectorBtn::onPointerDown(platform::Event&) {
    if (!active())
        return;
    // Restarts the count, so a second press without a release gets its full 200 ms.
    holdTimer_->stop();
    holdTimer_->start();
    marked_ = true;
    redrawNow();
}

void LowerBarSelectorBtn::onPointerUp(platform::Event&) {
    // After a hold the flag is already false, so a release at 350 ms ends here, while one at 150
    // ms goes on as a tap.
    if (!active() || !marked_)
        return;
    holdTimer_->stop();
    marked_ = false;
    redrawNow();
    if (auto* bar = holder()) {
        BtnsEvent tap(BtnsEvent::LOWER_BAR_CLICK, side_);
        bar->dispatch(tap);
    }
}

void LowerBarSelectorBtn::onPointerOut(platform::Event&) {
    // Leaving drops the press without an event, and coming back does not mark it again.
    if (!active() || !marked_)
        return;
    holdTimer_->stop();
    marked_ = false;
    redrawNow();
}

void LowerBarSelectorBtn::onHoldTimer() {
    marked_ = false;
    redrawNow();
    if (auto* bar = holder()) {
        BtnsEvent hold(BtnsEvent::LOWER_BAR_DOUBLE_CLICK, side_);
        bar->dispatch(hold);
    }
}

}  // namespace tantrum
