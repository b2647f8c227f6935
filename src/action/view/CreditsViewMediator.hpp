#pragma once
// The controller of the credits screen.

#include "action/view/ViewMediator.hpp"

namespace tantrum {

class CreditsView;

/// Builds, shows and hides the credits screen; forwards its "SwitchView" and "PlaySound".
class CreditsViewMediator : public ScreenMediator<CreditsView> {
  public:
    static constexpr const char* NAME = "CreditsViewMediator";

    explicit CreditsViewMediator(platform::DisplayObjectContainer* container);
};

}  // namespace tantrum
