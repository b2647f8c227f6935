#include "action/view/CreditsViewMediator.hpp"

#include "action/events/SoundEvent.hpp"
#include "action/events/ViewEvent.hpp"
#include "action/view/components/creditsview/CreditsView.hpp"

namespace tantrum {

CreditsViewMediator::CreditsViewMediator(platform::DisplayObjectContainer* container)
    : ViewMediator(NAME, container, {CreditsView::PREPARE, CreditsView::SHOW, CreditsView::HIDE},
                   {ViewEvent::SWITCH_VIEW, SoundEvent::PLAY_SOUND}) {}

std::shared_ptr<AbstractView> CreditsViewMediator::takeView() {
    return CreditsView::getInstance();
}

}  // namespace tantrum
