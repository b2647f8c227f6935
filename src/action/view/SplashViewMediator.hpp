#pragma once
// The controller of the splash screen.

#include "action/view/ViewMediator.hpp"

namespace tantrum {

/// Registered at the first switch to the splash; shows and hides it and forwards nothing.
class SplashViewMediator : public ViewMediator {
  public:
    static constexpr const char* NAME = "SplashViewMediator";

    explicit SplashViewMediator(platform::DisplayObjectContainer* container);

  protected:
    std::shared_ptr<AbstractView> takeView() override;
};

}  // namespace tantrum
