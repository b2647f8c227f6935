#pragma once
// The single instance of a screen (or of a widget the design keeps once per run),
// dropped by ApplicationFacade::resetInstances between runs.

#include <memory>

#include "action/ApplicationFacade.hpp"

namespace tantrum {

/// The one T of the run, created on first use; resetInstances drops it.
template <class T>
std::shared_ptr<T> singleInstance() {
    static std::shared_ptr<T> instance;
    if (!instance) {
        instance = std::make_shared<T>();
        ApplicationFacade::onReset([] { instance.reset(); });
    }
    return instance;
}

}  // namespace tantrum
