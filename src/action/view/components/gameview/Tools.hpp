#pragma once
// The four tools of the dungeon's control panel, in one table.

#include <array>
#include <string_view>

#include "action/events/SoundEvent.hpp"

namespace tantrum {

/// The control panel's two selectors.
enum class ToolSide { Left, Right };

/// One tool: its identifier, the index its machine and particles are shown by, the
/// selector and menu item that choose it, the machine's loop commands (nullptr for none),
/// the scream family of a treatment and whether its particles fly in front of the machine.
struct Tool {
    const char* name;
    int index;
    ToolSide side;
    int item;
    const char* startSound;
    const char* stopSound;
    const char* scream;
    bool particlesInFront;
};

namespace tools {

inline constexpr const char* FIRE = "FxFire";
inline constexpr const char* THUNDER = "FxThunder";
inline constexpr const char* TOXIC = "FxToxic";
inline constexpr const char* SOCKS = "FxSocks";
/// The index the layers take for no tool (any number not in the table means none).
inline constexpr int NONE_INDEX = -1;

/// Every tool; the machines are built in this order.
inline constexpr std::array<Tool, 4> ALL = {{
    {FIRE, 0, ToolSide::Left, 0, SoundEvent::EFFECTS_FIRE_SOUND_START,
     SoundEvent::EFFECTS_FIRE_SOUND_STOP, "ScreamYell", false},
    {THUNDER, 1, ToolSide::Left, 1, SoundEvent::EFFECTS_THUNDER_SOUND_START,
     SoundEvent::EFFECTS_THUNDER_SOUND_STOP, "ScreamThunder", false},
    {TOXIC, 2, ToolSide::Right, 0, nullptr, nullptr, "ScreamChoke", true},
    {SOCKS, 5, ToolSide::Right, 1, SoundEvent::EFFECTS_SOCK_SOUND_START,
     SoundEvent::EFFECTS_SOCK_SOUND_STOP, "ScreamChoke", true},
}};

/// The tool of an identifier, or nullptr.
constexpr const Tool* named(std::string_view name) {
    for (const Tool& t : ALL)
        if (name == t.name)
            return &t;
    return nullptr;
}

/// The tool of a layer index, or nullptr.
constexpr const Tool* at(int index) {
    for (const Tool& t : ALL)
        if (index == t.index)
            return &t;
    return nullptr;
}

/// The tool a selector chooses with its menu's item number (0 or 1), or nullptr.
constexpr const Tool* chosen(ToolSide side, int item) {
    for (const Tool& t : ALL)
        if (side == t.side && item == t.item)
            return &t;
    return nullptr;
}

}  // namespace tools

}  // namespace tantrum
