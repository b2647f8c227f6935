/*
 * Picks a slide direction by comparing the places of two screen names in one fixed list.
 */
#include "action/view/components/tools/TransitionTypes.hpp"

namespace tantrum {

int TransitionTypes::placeOf(const std::string& view) {
    for (std::size_t i = 0; i < viewOrder.size(); ++i)
        if (view == viewOrder[i])
            return static_cast<int>(i);
    return 0;
}

std::string TransitionTypes::findTransition(const std::string& from, const std::string& to) {
    // Settings (1) to game (5) slides left; help to splash is 0 against 0, so none.
    const int a = placeOf(from), b = placeOf(to);
    if (a < b)
        return TRANSITION_LEFT;
    if (a > b)
        return TRANSITION_RIGHT;
    return TRANSITION_NONE;
}

}  // namespace tantrum
