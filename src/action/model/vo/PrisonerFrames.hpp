#pragma once
// The 120 frame names every dungeon prisoner atlas holds.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace tantrum {

/// The thirteen body-part suffixes, in atlas order.
inline constexpr std::array<std::string_view, 13> PRISONER_PART_SUFFIXES = {
    "ArmBottomL", "ArmBottomR", "ArmTopL",    "ArmTopR",    "Body",    "FootL",   "FootR",
    "HandL",      "HandR",      "LegBottomL", "LegBottomR", "LegTopL", "LegTopR",
};
/// The four faces every damage level has: calm, worried, surprised, pain.
inline constexpr std::array<std::string_view, 4> PRISONER_FACE_SUFFIXES = {
    "Head",
    "Head2",
    "HeadPressed",
    "HeadPressed2",
};
/// The unconscious head, present for "Damage0" and "Damage2" only.
inline constexpr std::string_view PRISONER_UNCONSCIOUS_SUFFIX = "HeadUnconscious";
/// The fourteen skeleton suffixes ("ActorSkeleton" + suffix).
inline constexpr std::array<std::string_view, 14> PRISONER_SKELETON_SUFFIXES = {
    "ArmBottomL", "ArmBottomR", "ArmTopL", "ArmTopR",    "Body",       "FootL",   "FootR",
    "HandL",      "HandR",      "Head",    "LegBottomL", "LegBottomR", "LegTopL", "LegTopR",
};
inline constexpr std::array<std::string_view, 2> PRISONER_OUTFITS = {"Dressed", "UnDressed"};
inline constexpr std::array<std::string_view, 3> PRISONER_DAMAGES = {"Damage0", "Damage1",
                                                                     "Damage2"};

/// "Actor" + outfit + damage + suffix.
inline std::string prisonerFrameName(std::string_view outfit, std::string_view damage,
                                     std::string_view suffix) {
    return std::string("Actor").append(outfit).append(damage).append(suffix);
}

/// "ActorSkeleton" + suffix.
inline std::string skeletonFrameName(std::string_view suffix) {
    return std::string("ActorSkeleton").append(suffix);
}

/// All 120 names in atlas order: dressed by damage, the skeleton, undressed by damage.
inline std::vector<std::string> prisonerFrameNames() {
    std::vector<std::string> names;
    auto outfitFrames = [&](std::string_view outfit) {
        for (auto damage : PRISONER_DAMAGES) {
            for (auto s : PRISONER_PART_SUFFIXES)
                names.push_back(prisonerFrameName(outfit, damage, s));
            for (auto s : PRISONER_FACE_SUFFIXES)
                names.push_back(prisonerFrameName(outfit, damage, s));
            if (damage != "Damage1")
                names.push_back(prisonerFrameName(outfit, damage, PRISONER_UNCONSCIOUS_SUFFIX));
        }
    };
    outfitFrames("Dressed");
    for (auto s : PRISONER_SKELETON_SUFFIXES)
        names.push_back(skeletonFrameName(s));
    outfitFrames("UnDressed");
    return names;
}

/// The five prisoners' dungeon sheets, by prisoner index (0 boss ... 4 mother).
inline constexpr std::array<std::string_view, 5> DUNGEON_SHEETS = {
    "DungeonBoss", "DungeonTeacher", "DungeonGirl", "DungeonBoy", "DungeonMother",
};

}  // namespace tantrum
