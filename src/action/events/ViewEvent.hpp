#pragma once
// Screen events about switching screens, and the screen names they carry.

#include "action/NotificationNames.hpp"
#include "platform/display/Event.hpp"

namespace tantrum {

/// A bubbling screen event whose value is a record ({view}) or a text.
class ViewEvent : public platform::Event {
  public:
    static constexpr const char* SWITCH_VIEW = names::SWITCH_VIEW;
    static constexpr const char* VIEW_EXIT = names::VIEW_EXIT;

    static constexpr const char* VIEW_SPLASH = names::VIEW_SPLASH;
    static constexpr const char* VIEW_SETTINGS = names::VIEW_SETTINGS;
    static constexpr const char* VIEW_CREDITS = names::VIEW_CREDITS;
    static constexpr const char* VIEW_MENU = names::VIEW_MENU;
    static constexpr const char* VIEW_CHARACTER = names::VIEW_CHARACTER;
    static constexpr const char* VIEW_GAME = names::VIEW_GAME;
    static constexpr const char* VIEW_HELP = names::VIEW_HELP;
    /// Not a screen: the top bar's way back to the main menu.
    static constexpr const char* VIEW_BACK = names::VIEW_BACK;

    explicit ViewEvent(std::string name, const platform::Value& value = {})
        : Event(std::move(name), value, true, false) {}
};

}  // namespace tantrum
