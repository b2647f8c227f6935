#pragma once
// Routes the data and sound notifications to the operations of the model services.

#include <string>
#include <vector>

#include "action/controller/Command.hpp"

namespace tantrum {

/// One operation of a model service per bound notification, with the body as argument.
class DataCommand : public Command {
  public:
    /// The notification names bound to this command, one per routed operation.
    static std::vector<std::string> names();

    void run(const Notification& note) override;
};

}  // namespace tantrum
