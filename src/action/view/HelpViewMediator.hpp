#pragma once
// The controller of the help screen.

#include "action/view/ViewMediator.hpp"

namespace tantrum {

/// Builds, shows and hides the help screen; forwards its "SwitchView" and "PlaySound".
class HelpViewMediator : public ViewMediator {
  public:
    static constexpr const char* NAME = "HelpViewMediator";

    explicit HelpViewMediator(platform::DisplayObjectContainer* container);

  protected:
    std::shared_ptr<AbstractView> takeView() override;
};

}  // namespace tantrum
