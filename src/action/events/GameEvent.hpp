#pragma once
// Screen events of the dungeon's control panel.

#include "action/NotificationNames.hpp"
#include "platform/display/Event.hpp"

namespace tantrum {

/// A bubbling screen event whose value is a record ({state, value}) or a text.
class GameEvent : public platform::Event {
  public:
    static constexpr const char* HEALTH_UPDATED = names::HEALTH_UPDATED;
    static constexpr const char* LEVER_UPDATED = names::LEVER_UPDATED;

    explicit GameEvent(std::string name, const platform::Value& value = {})
        : Event(std::move(name), value, true, false) {}
};

}  // namespace tantrum
