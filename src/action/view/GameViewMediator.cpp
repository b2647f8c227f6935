/*
 * Carries the dungeon's state both ways: the stored record goes into the screen before a show, and
 * the screen's settings event is split into one notification per value.
 */
#include "action/view/GameViewMediator.hpp"

#include <array>
#include <cmath>
#include <limits>
#include <utility>

#include "action/NotificationNames.hpp"
#include "action/events/BtnsEvent.hpp"
#include "action/events/SoundEvent.hpp"
#include "action/events/ViewEvent.hpp"
#include "action/model/vo/SqlVO.hpp"
#include "action/view/components/gameview/GameView.hpp"
#include "platform/display/Event.hpp"

namespace tantrum {

GameViewMediator::GameViewMediator(platform::DisplayObjectContainer* container)
    : ScreenMediator(NAME, container,
                     {ViewEvent::SWITCH_VIEW, SoundEvent::PLAY_SOUND, SoundEvent::PLAY_SCREAM,
                      SoundEvent::STOP_SCREAM, BtnsEvent::SETTINGS_BTN_CLICK}) {}

void GameViewMediator::beforeShow() {
    const SqlVO& stored = record();
    screen().update(stored.prisoner, stored.clothes, stored.health, stored.time);
}

std::vector<std::string> GameViewMediator::moreInterests() const {
    return {GameView::STORE};
}

// Only asks the screen to store; the values come back through onScreenEvent and storePrisoner, the
// same path as on a leave.
void GameViewMediator::handleMore(const Notification& note) {
    if (note.name == GameView::STORE)
        screen().storeVisit();
}

void GameViewMediator::onScreenEvent(platform::Event& e) {
    if (e.name() == BtnsEvent::SETTINGS_BTN_CLICK)
        storePrisoner(platform::asRecord(e.value()));
    else
        ViewMediator::onScreenEvent(e);
}

// Publishes in table order, whatever the order of the record. A record with health 0 and time NaN
// gives SET_HEALTH with 0 and nothing else, since the test is for NaN and not for zero; a prisoner
// of -1 is likewise published.
void GameViewMediator::storePrisoner(const platform::Record& fields) {
    static constexpr std::array<std::pair<const char*, const char*>, 4> ROUTES = {{
        {"prisoner", names::CHARACTER_VIEW_SET_PRISONER},
        {"clothes", GameView::SET_CLOTHES},
        {"health", GameView::SET_HEALTH},
        {"time", GameView::SET_TIME},
    }};
    // An absent field, a text and NaN all read as NaN: nothing to store.
    constexpr double UNSET = std::numeric_limits<double>::quiet_NaN();
    for (const auto& [field, note] : ROUTES) {
        const double value = platform::numberField(fields, field, UNSET);
        if (!std::isnan(value))
            publishField(note, field, value);
    }
}

}  // namespace tantrum
