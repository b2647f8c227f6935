#pragma once
// The controller of the help screen.

#include "action/view/ViewMediator.hpp"

namespace tantrum {

class HelpView;

/// Builds, shows and hides the help screen; forwards its "SwitchView" and "PlaySound".
class HelpViewMediator : public ScreenMediator<HelpView> {
  public:
    static constexpr const char* NAME = "HelpViewMediator";

    explicit HelpViewMediator(platform::DisplayObjectContainer* container);
};

}  // namespace tantrum
