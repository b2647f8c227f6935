/*
 * Ties the main menu to the music and the exit dialog, on top of the common screen handling.
 */
#include "action/view/MenuViewMediator.hpp"

#include "action/ApplicationFacade.hpp"
#include "action/events/BtnsEvent.hpp"
#include "action/events/SoundEvent.hpp"
#include "action/events/ViewEvent.hpp"
#include "action/model/SoundProxy.hpp"
#include "action/view/components/menuview/MenuView.hpp"

namespace tantrum {

MenuViewMediator::MenuViewMediator(platform::DisplayObjectContainer* container)
    : ScreenMediator(NAME, container,
                     {ViewEvent::SWITCH_VIEW, BtnsEvent::EXIT_BTN_CLICK, SoundEvent::PLAY_SOUND}) {}

void MenuViewMediator::onAttached() {
    // The sound model is told before the base class attaches; if the hub has no such model, this
    // step is skipped.
    if (auto* sound = ApplicationFacade::getInstance().findModel<SoundProxy>(SoundProxy::NAME))
        sound->onMenuRegistered();
    ScreenMediator::onAttached();
}

void MenuViewMediator::afterShow() {
    publish(SoundEvent::PLAY_MUSIC);
}

std::vector<std::string> MenuViewMediator::moreInterests() const {
    return {ViewEvent::VIEW_EXIT};
}

// ApplicationMediator publishes this notification when the back key is pressed on the menu.
void MenuViewMediator::handleMore(const Notification& note) {
    if (note.name == ViewEvent::VIEW_EXIT)
        screen().showExitDialog();
}

}  // namespace tantrum
