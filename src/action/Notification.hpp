#pragma once
// A message through the hub: a name, a body and a type (never set by this game).

#include <string>

#include "platform/Value.hpp"

namespace tantrum {

/// One published notification.
struct Notification {
    std::string name;
    platform::Value body;
    std::string type;
};

}  // namespace tantrum
