#pragma once
// The title key of each screen that carries a top bar.

#include <string>

namespace tantrum {

/// Screen NAME to title key.
class Titles {
  public:
    /// "Prisoner", "Dungeon", "Settings", "Help" or "Credits" for the screens with a top
    /// bar; an empty text for any other name.
    static std::string findTitle(const std::string& screenName);
};

}  // namespace tantrum
