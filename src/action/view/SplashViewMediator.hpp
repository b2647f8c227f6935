#pragma once
// The controller of the splash screen.

#include "action/view/ViewMediator.hpp"

namespace tantrum {

class SplashView;

/// Registered at the first switch to the splash; shows and hides it and forwards nothing.
class SplashViewMediator : public ScreenMediator<SplashView> {
  public:
    static constexpr const char* NAME = "SplashViewMediator";

    explicit SplashViewMediator(platform::DisplayObjectContainer* container);
};

}  // namespace tantrum
