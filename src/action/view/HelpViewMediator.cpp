/*
 * Sets up the help screen's controller with the two events it forwards; ScreenMediator does the
 * building, showing and hiding.
 */
#include "action/view/HelpViewMediator.hpp"

#include "action/events/SoundEvent.hpp"
#include "action/events/ViewEvent.hpp"
#include "action/view/components/helpview/HelpView.hpp"

namespace tantrum {

HelpViewMediator::HelpViewMediator(platform::DisplayObjectContainer* container)
    : ScreenMediator(NAME, container, {ViewEvent::SWITCH_VIEW, SoundEvent::PLAY_SOUND}) {}

}  // namespace tantrum
