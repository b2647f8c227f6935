#pragma once
// The controller of the credits screen.

#include "action/view/ViewMediator.hpp"

namespace tantrum {

/// Builds, shows and hides the credits screen; forwards its "SwitchView" and "PlaySound".
class CreditsViewMediator : public ViewMediator {
  public:
    static constexpr const char* NAME = "CreditsViewMediator";

    explicit CreditsViewMediator(platform::DisplayObjectContainer* container);

  protected:
    std::shared_ptr<AbstractView> takeView() override;
};

}  // namespace tantrum
