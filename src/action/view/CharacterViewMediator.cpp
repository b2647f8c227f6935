/*
 * Feeds the stored prisoner to the selection screen and turns the screen's events into
 * notifications, adding a time stamp to a changed choice and to a switch into the dungeon.
 */
#include "action/view/CharacterViewMediator.hpp"

#include "action/NotificationNames.hpp"
#include "action/events/BtnsEvent.hpp"
#include "action/events/SoundEvent.hpp"
#include "action/events/ViewEvent.hpp"
#include "action/model/vo/SqlVO.hpp"
#include "action/view/components/characterview/CharacterView.hpp"
#include "platform/app/Runtime.hpp"
#include "platform/display/Event.hpp"
#include "platform/time/Clock.hpp"

namespace tantrum {

CharacterViewMediator::CharacterViewMediator(platform::DisplayObjectContainer* container)
    : ScreenMediator(NAME, container,
                     {ViewEvent::SWITCH_VIEW, BtnsEvent::SETTINGS_BTN_CLICK, SoundEvent::PLAY_SOUND,
                      SoundEvent::PLAY_SCREAM, SoundEvent::STOP_SCREAM}) {}

void CharacterViewMediator::beforeShow() {
    screen().update(record().prisoner);
}

// A choice is fully handled here and not passed to the base. A value that is not a number becomes
// -1, which stands for no prisoner.
void CharacterViewMediator::onScreenEvent(platform::Event& e) {
    if (e.name() == BtnsEvent::SETTINGS_BTN_CLICK) {
        publishField(CharacterView::SET_PRISONER, "prisoner", platform::asNumber(e.value(), -1));
        publishTime();
        return;
    }
    // The stamp goes out before the switch is forwarded, because the dungeon reads the stored time
    // in its beforeShow.
    if (e.name() == ViewEvent::SWITCH_VIEW &&
        platform::textField(platform::asRecord(e.value()), "view") == ViewEvent::VIEW_GAME)
        publishTime();
    ViewMediator::onScreenEvent(e);
}

void CharacterViewMediator::publishTime() {
    publishField(names::SET_TIME, "time", static_cast<double>(runtime().clock.wallClockMs()));
}

}  // namespace tantrum
