#pragma once
// Screen events of buttons and button groups.

#include "platform/display/Event.hpp"

namespace tantrum {

/// A bubbling screen event whose value is a record, a number, a text or a button.
class BtnsEvent : public platform::Event {
  public:
    static constexpr const char* BTN_CLICK = "BtnClick";
    static constexpr const char* MENU_CLICK = "MenuClick";
    static constexpr const char* TOP_BAR_CLICK = "TopBarClick";
    static constexpr const char* EXIT_BTN_CLICK = "ExitBtnClick";
    static constexpr const char* SETTINGS_BTN_CLICK = "SettingsBtnClick";
    static constexpr const char* LOWER_BAR_CLICK = "LowerBarClick";
    static constexpr const char* LOWER_BAR_DOUBLE_CLICK = "LowerBarDoubleClick";

    explicit BtnsEvent(std::string name, const platform::Value& value = {})
        : Event(std::move(name), value, true, false) {}
};

}  // namespace tantrum
