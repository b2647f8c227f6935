/*
 * Loads the three stored sound switches into the settings screen before a show and publishes their
 * states when the screen reports a click.
 */
#include "action/view/SettingsViewMediator.hpp"

#include "action/events/BtnsEvent.hpp"
#include "action/events/SoundEvent.hpp"
#include "action/events/ViewEvent.hpp"
#include "action/model/vo/SqlVO.hpp"
#include "action/view/components/settingsview/SettingsView.hpp"
#include "platform/display/Event.hpp"

namespace tantrum {

SettingsViewMediator::SettingsViewMediator(platform::DisplayObjectContainer* container)
    : ScreenMediator(
          NAME, container,
          {ViewEvent::SWITCH_VIEW, BtnsEvent::SETTINGS_BTN_CLICK, SoundEvent::PLAY_SOUND}) {}

void SettingsViewMediator::beforeShow() {
    const SqlVO& stored = record();
    screen().update(stored.sounds, stored.screams, stored.music);
}

void SettingsViewMediator::onScreenEvent(platform::Event& e) {
    if (e.name() != BtnsEvent::SETTINGS_BTN_CLICK) {
        ViewMediator::onScreenEvent(e);
        return;
    }
    // The states are read from the screen, not from the event, and are published before the click
    // sound is requested, so that request follows the new settings.
    publish(SettingsView::SET_SETTINGS, screen().switchStates());
    publish(SoundEvent::PLAY_SOUND, std::string(SoundEvent::BTN_SETTINGS_SOUND));
}

}  // namespace tantrum
