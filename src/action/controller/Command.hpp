#pragma once
// A command bound to a notification name: a fresh instance runs once per notification.

#include "action/Notification.hpp"

namespace tantrum {

/// Base of the commands bound through ApplicationFacade::bindCommand.
class Command {
  public:
    virtual ~Command() = default;
    /// Handles one notification.
    virtual void run(const Notification& note) = 0;
};

}  // namespace tantrum
