#pragma once
// Screen events about switching screens, and the screen names they carry.

#include "platform/display/Event.hpp"

namespace tantrum {

/// A bubbling screen event whose value is a record ({view}) or a text.
class ViewEvent : public platform::Event {
  public:
    static constexpr const char* SWITCH_VIEW = "SwitchView";
    static constexpr const char* VIEW_EXIT = "ViewExit";

    static constexpr const char* VIEW_SPLASH = "ViewSplash";
    static constexpr const char* VIEW_SETTINGS = "ViewSettings";
    static constexpr const char* VIEW_CREDITS = "ViewCredits";
    static constexpr const char* VIEW_MENU = "ViewMenu";
    static constexpr const char* VIEW_CHARACTER = "ViewCharacter";
    static constexpr const char* VIEW_GAME = "ViewGame";
    static constexpr const char* VIEW_HELP = "ViewHelp";
    /// Not a screen: the top bar's way back to the main menu.
    static constexpr const char* VIEW_BACK = "ViewBack";

    explicit ViewEvent(std::string name, const platform::Value& value = {})
        : Event(std::move(name), value, true, false) {}
};

}  // namespace tantrum
