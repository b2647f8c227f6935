#pragma once
// What the control panel needs of the screen it sits on.

#include <optional>
#include <string>

namespace tantrum {

/// The dungeon screen as the control panel sees it: the panel dispatches its sound, lever
/// and health events on it and asks it to work out the current tool again.
class LowerBarScreen {
  public:
    virtual ~LowerBarScreen() = default;

    /// Works the current tool out again from both selectors; `item` is the item just set,
    /// or nothing after a tap, and carries no meaning for the result.
    virtual void updateCurrentFx(const std::optional<std::string>& item) = 0;
};

}  // namespace tantrum
