#pragma once
// The first command of a run: registers the model services and the application controller.

#include "action/controller/Command.hpp"

namespace tantrum {

/// Body: the entry object, on the stage. Registers, in this order, the sound, state,
/// stage set-up and artwork services, then the application controller.
class StartupCommand : public Command {
  public:
    void run(const Notification& note) override;
};

}  // namespace tantrum
