#include "action/view/HelpViewMediator.hpp"

#include "action/events/SoundEvent.hpp"
#include "action/events/ViewEvent.hpp"
#include "action/view/components/helpview/HelpView.hpp"

namespace tantrum {

HelpViewMediator::HelpViewMediator(platform::DisplayObjectContainer* container)
    : ViewMediator(NAME, container, {HelpView::PREPARE, HelpView::SHOW, HelpView::HIDE},
                   {ViewEvent::SWITCH_VIEW, SoundEvent::PLAY_SOUND}) {}

std::shared_ptr<AbstractView> HelpViewMediator::takeView() {
    return HelpView::getInstance();
}

}  // namespace tantrum
