#pragma once
// Names of the artwork preparation's notifications.

#include "platform/display/Event.hpp"

namespace tantrum {

/// Only ever used as notification names.
class CustomEvent : public platform::Event {
  public:
    static constexpr const char* RESIZE_BITMAPS = "ResizeBitmaps";
    static constexpr const char* RESIZE_BITMAPS_INPROGRESS = "ResizeBitmapsInProgress";
    static constexpr const char* RESIZE_BITMAPS_COMPLETED = "ResizeBitmapsCompleted";

    explicit CustomEvent(std::string name, const platform::Value& value = {})
        : Event(std::move(name), value, true, false) {}
};

}  // namespace tantrum
