/*
 * Passes a controller's notification on to the shared hub, moving the body along.
 */
#include "action/view/Mediator.hpp"

#include "action/ApplicationFacade.hpp"

namespace tantrum {

void Mediator::publish(const std::string& name, platform::Value body) {
    ApplicationFacade::getInstance().publish(name, std::move(body));
}

}  // namespace tantrum
