#pragma once
// Screen events of buttons and button groups.

#include "action/NotificationNames.hpp"
#include "platform/display/Event.hpp"

namespace tantrum {

/// A bubbling screen event whose value is a record, a number, a text or a button.
class BtnsEvent : public platform::Event {
  public:
    static constexpr const char* BTN_CLICK = names::BTN_CLICK;
    static constexpr const char* MENU_CLICK = names::MENU_CLICK;
    static constexpr const char* TOP_BAR_CLICK = names::TOP_BAR_CLICK;
    static constexpr const char* EXIT_BTN_CLICK = names::EXIT_BTN_CLICK;
    static constexpr const char* SETTINGS_BTN_CLICK = names::SETTINGS_BTN_CLICK;
    static constexpr const char* LOWER_BAR_CLICK = names::LOWER_BAR_CLICK;
    static constexpr const char* LOWER_BAR_DOUBLE_CLICK = names::LOWER_BAR_DOUBLE_CLICK;

    explicit BtnsEvent(std::string name, const platform::Value& value = {})
        : Event(std::move(name), value, true, false) {}
};

}  // namespace tantrum
