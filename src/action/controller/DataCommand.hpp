#pragma once
// Routes the data and sound notifications to the operations of the model services.

#include <array>

#include "action/controller/Command.hpp"

namespace tantrum {

/// One operation of a model service per bound notification, with the body as argument.
class DataCommand : public Command {
  public:
    /// The eighteen notification names bound to this command.
    static const std::array<const char*, 18> NAMES;

    void run(const Notification& note) override;
};

}  // namespace tantrum
