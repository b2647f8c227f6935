#include "action/view/SettingsViewMediator.hpp"

#include "action/events/BtnsEvent.hpp"
#include "action/events/SoundEvent.hpp"
#include "action/events/ViewEvent.hpp"
#include "action/model/vo/SqlVO.hpp"
#include "action/view/components/settingsview/SettingsView.hpp"
#include "platform/display/Event.hpp"

namespace tantrum {

SettingsViewMediator::SettingsViewMediator(platform::DisplayObjectContainer* container)
    : ViewMediator(
          NAME, container, {SettingsView::PREPARE, SettingsView::SHOW, SettingsView::HIDE},
          {ViewEvent::SWITCH_VIEW, BtnsEvent::SETTINGS_BTN_CLICK, SoundEvent::PLAY_SOUND}) {}

std::shared_ptr<AbstractView> SettingsViewMediator::takeView() {
    settings_ = SettingsView::getInstance();
    return settings_;
}

void SettingsViewMediator::beforeShow() {
    const SqlVO& stored = record();
    settings_->update(stored.sounds, stored.screams, stored.music);
}

void SettingsViewMediator::onScreenEvent(platform::Event& e) {
    if (e.name() != BtnsEvent::SETTINGS_BTN_CLICK) {
        ViewMediator::onScreenEvent(e);
        return;
    }
    publish(SettingsView::SET_SETTINGS, settings_->switchStates());
    publish(SoundEvent::PLAY_SOUND, std::string(SoundEvent::BTN_SETTINGS_SOUND));
}

}  // namespace tantrum
