/*
 * Finds a screen's title key by comparing its name, case included, with each entry of a fixed
 * table.
 */
#include "action/view/components/tools/Titles.hpp"

#include <array>
#include <utility>

namespace tantrum {

namespace {

constexpr std::array<std::pair<const char*, const char*>, 5> TITLE_KEYS = {{
    {"CharacterView", "Prisoner"},
    {"GameView", "Dungeon"},
    {"SettingsView", "Settings"},
    {"HelpView", "Help"},
    {"CreditsView", "Credits"},
}};

}  // namespace

std::string Titles::findTitle(const std::string& screenName) {
    for (const auto& [screen, key] : TITLE_KEYS)
        if (screenName == screen)
            return key;
    // "MenuView", for one, has no entry and ends here.
    return {};
}

}  // namespace tantrum
