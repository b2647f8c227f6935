#pragma once
// The slide directions of a screen switch and the screen order that picks them.

#include <array>
#include <string>

#include "action/NotificationNames.hpp"

namespace tantrum {

/// Slide directions and the fixed order of the screens.
class TransitionTypes {
  public:
    /// The new screen comes in from the right edge, the old one leaves to the left.
    static constexpr const char* TRANSITION_LEFT = "transitionLeft";
    /// The new screen comes in from the left edge, the old one leaves to the right.
    static constexpr const char* TRANSITION_RIGHT = "transitionRight";
    /// Placed and removed at once.
    static constexpr const char* TRANSITION_NONE = "transitionNone";

    /// Screen names by place; the help screen is not listed and counts as place 0.
    static constexpr std::array<const char*, 6> viewOrder = {
        names::VIEW_SPLASH, names::VIEW_SETTINGS,  names::VIEW_CREDITS,
        names::VIEW_MENU,   names::VIEW_CHARACTER, names::VIEW_GAME,
    };

    /// The place of a screen name in viewOrder; 0 for any name not in it (empty included).
    static int placeOf(const std::string& view);
    /// The direction of a switch: left towards a later place, right towards an earlier
    /// one, none between equal places.
    static std::string findTransition(const std::string& from, const std::string& to);
};

}  // namespace tantrum
