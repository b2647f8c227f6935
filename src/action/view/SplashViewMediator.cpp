#include "action/view/SplashViewMediator.hpp"

#include "action/view/components/splashview/SplashView.hpp"

namespace tantrum {

SplashViewMediator::SplashViewMediator(platform::DisplayObjectContainer* container)
    : ViewMediator(NAME, container, {"", SplashView::SHOW, SplashView::HIDE}, {}) {}

std::shared_ptr<AbstractView> SplashViewMediator::takeView() {
    return SplashView::getInstance();
}

}  // namespace tantrum
