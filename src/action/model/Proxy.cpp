/*
 * Forwards notifications to the single facade instance, so services need no hub reference.
 */
#include "action/model/Proxy.hpp"

#include "action/ApplicationFacade.hpp"

namespace tantrum {

void Proxy::publish(const std::string& name, platform::Value body) {
    ApplicationFacade::getInstance().publish(name, std::move(body));
}

}  // namespace tantrum
