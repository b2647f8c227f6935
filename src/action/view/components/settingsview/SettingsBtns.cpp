/*
 * Keeps a two-way switch as a string state, fed by clicks from its own two buttons. Each click is
 * stopped here, turned into the new state and announced again on the screen under another event
 * type. The buttons exist from construction, so setState() can run before build().
 */
#include "action/view/components/settingsview/SettingsBtns.hpp"

#include <cmath>

#include "action/events/BtnsEvent.hpp"
#include "action/view/components/abstract/GraphicsHolder.hpp"
#include "action/view/components/settingsview/SettingsOffBtn.hpp"
#include "action/view/components/settingsview/SettingsOnBtn.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/Stage.hpp"

namespace tantrum {

SettingsBtns::SettingsBtns(const char* label) : labelIdentity_(label) {
    onBtn_ = std::make_shared<SettingsOnBtn>();
    offBtn_ = std::make_shared<SettingsOffBtn>();
}

void SettingsBtns::build() {
    screen_ = parent();
    const GraphicsHolder* artwork = GraphicsHolder::nearest(screen_);
    label_ = artwork ? artwork->copyByName(labelIdentity_) : nullptr;
    if (label_) {
        label_->setPosition(std::trunc(-label_->width() / 2), 0);
        addChild(label_);
    }
    const platform::Stage& stage = *this->stage();
    addChild(onBtn_);
    addChild(offBtn_);
    // A 400 x 640 stage gives (40, 16).
    onBtn_->setPosition(std::trunc(ON_BTN_X * stage.stageWidth()),
                        std::trunc(ON_BTN_Y * stage.stageHeight()));
    // Reads the on button's position and width, so that button must be placed first.
    offBtn_->setPosition(std::trunc(onBtn_->x() + onBtn_->width() + BTN_GAP), onBtn_->y());
    // Without release() the returned handle would cancel the listener as this statement ends.
    addListener(BtnsEvent::BTN_CLICK, [this](platform::Event& e) { onBtnClick(e); }).release();
    showSelection();
}

void SettingsBtns::setState(const std::string& state) {
    state_ = state;
    showSelection();
}

double SettingsBtns::value() const {
    if (state_ == STATE_ON)
        return 1;
    if (state_ == STATE_OFF)
        return 0;
    return -1;
}

void SettingsBtns::showSelection() {
    if (state_.empty())
        return;
    const bool on = state_ == STATE_ON;
    onBtn_->setSelected(!on);
    offBtn_->setSelected(on);
}

void SettingsBtns::onBtnClick(platform::Event& e) {
    e.stopPropagation();
    // Only 1 means on; the fallback -1 gives off.
    setState(platform::asNumber(e.value(), -1) == SettingsOnBtn::VALUE ? STATE_ON : STATE_OFF);
    if (screen_) {
        // The state is already set, so a listener reading value() gets the new one.
        BtnsEvent changed(BtnsEvent::SETTINGS_BTN_CLICK);
        screen_->dispatch(changed);
    }
}

}  // namespace tantrum
