/*
 * Passes the screen's name, its container and an empty forwarding list to the shared controller
 * base, which does all the work.
 */
#include "action/view/SplashViewMediator.hpp"

#include "action/view/components/splashview/SplashView.hpp"

namespace tantrum {

SplashViewMediator::SplashViewMediator(platform::DisplayObjectContainer* container)
    : ScreenMediator(NAME, container, {}) {}

}  // namespace tantrum
