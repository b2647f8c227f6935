#pragma once
// Names of the artwork preparation's notifications.

#include "action/NotificationNames.hpp"
#include "platform/display/Event.hpp"

namespace tantrum {

/// Only ever used as notification names.
class CustomEvent : public platform::Event {
  public:
    static constexpr const char* RESIZE_BITMAPS = names::RESIZE_BITMAPS;
    static constexpr const char* RESIZE_BITMAPS_INPROGRESS = names::RESIZE_BITMAPS_INPROGRESS;
    static constexpr const char* RESIZE_BITMAPS_COMPLETED = names::RESIZE_BITMAPS_COMPLETED;

    explicit CustomEvent(std::string name, const platform::Value& value = {})
        : Event(std::move(name), value, true, false) {}
};

}  // namespace tantrum
