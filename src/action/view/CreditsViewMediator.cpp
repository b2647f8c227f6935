/*
 * Sets up the credits screen's controller with the two events it forwards; building, showing and
 * hiding come from ScreenMediator.
 */
#include "action/view/CreditsViewMediator.hpp"

#include "action/events/SoundEvent.hpp"
#include "action/events/ViewEvent.hpp"
#include "action/view/components/creditsview/CreditsView.hpp"

namespace tantrum {

CreditsViewMediator::CreditsViewMediator(platform::DisplayObjectContainer* container)
    : ScreenMediator(NAME, container, {ViewEvent::SWITCH_VIEW, SoundEvent::PLAY_SOUND}) {}

}  // namespace tantrum
