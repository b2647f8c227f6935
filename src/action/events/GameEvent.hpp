#pragma once
// Screen events of the dungeon's control panel.

#include "platform/display/Event.hpp"

namespace tantrum {

/// A bubbling screen event whose value is a record ({state, value}) or a text.
class GameEvent : public platform::Event {
  public:
    static constexpr const char* HEALTH_UPDATED = "HealthUpdated";
    static constexpr const char* LEVER_UPDATED = "LeverUpdated";

    explicit GameEvent(std::string name, const platform::Value& value = {})
        : Event(std::move(name), value, true, false) {}
};

}  // namespace tantrum
