#pragma once
// Plays the whole game at one stage size and finds every screen title and every control
// that does not lie wholly inside the stage.

#include <set>
#include <string>
#include <vector>

#include "platform/display/Geometry.hpp"

namespace tantrum::testing {

/// The logo painted on the menu background (it is not a picture of its own), in design
/// pixels from the background's horizontal middle and from its top: its letters with their
/// ink rim and drop shadow, and the chained prisoner below them.
namespace menulogo {
inline constexpr double LEFT = -344, RIGHT = 341;
inline constexpr double TOP = 50, BOTTOM = 410;
/// The box's margin around the letters' colour, in design pixels: their ink rim (about 13)
/// at the left, rim and drop shadow (about 21) at the right.
inline constexpr double MIN_MARGIN = 10, MAX_MARGIN = 25;
}  // namespace menulogo

/// One title or control found outside the stage.
struct LayoutFault {
    std::string state;  ///< the tour's stop ("menu", "ViewSettings", ...)
    std::string what;   ///< the object's class, or the title's name
    platform::Rect where;
};

/// What a tour at one stage size found.
struct LayoutCheck {
    std::set<std::string> states;     ///< the stops the tour made
    std::vector<LayoutFault> faults;  ///< every title and control not wholly on the stage
    int titles = 0;                   ///< titles checked, over all stops
    int controls = 0;                 ///< controls checked, over all stops
};

/// Boots the game at `width` x `height` (fixed seed), plays it through every screen and
/// dialog (the soak's tour) and checks, at each stop, every screen title (the top bar's,
/// the logo of the splash and of the menu, the selection's question, the exit and dungeon
/// dialog pictures: their painted pixels) and every control (every button, the lever's part above
/// the panel, the credits link's band) against the stage.
LayoutCheck checkStageLayout(int width, int height);

/// "state: what at x,y wxh" lines, one per fault.
std::string describe(const std::vector<LayoutFault>& faults);

}  // namespace tantrum::testing
