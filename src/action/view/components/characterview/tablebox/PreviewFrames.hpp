#pragma once
// The 15 frame names every preview-table atlas holds, and the five sheets.

#include <array>
#include <string_view>

namespace tantrum {

/// Frame names of a preview doll ("L" on the viewer's left half, "R" on the right).
inline constexpr std::array<std::string_view, 15> PREVIEW_FRAME_NAMES = {
    "ActorHead",       "ActorHeadPressed", "ActorBody",       "ActorArmTopL", "ActorArmTopR",
    "ActorArmBottomL", "ActorArmBottomR",  "ActorHandL",      "ActorHandR",   "ActorLegTopL",
    "ActorLegTopR",    "ActorLegBottomL",  "ActorLegBottomR", "ActorFootL",   "ActorFootR",
};

/// The preview sheets and name plates, by prisoner index (0 boss ... 4 mother).
inline constexpr std::array<std::string_view, 5> PREVIEW_SHEETS = {
    "ActorBoss", "ActorTeacher", "ActorGirlfriend", "ActorBoyfriend", "ActorMother",
};
inline constexpr std::array<std::string_view, 5> PREVIEW_TITLES = {
    "TableTitleBossEN",      "TableTitleTeacherEN", "TableTitleGirlfriendEN",
    "TableTitleBoyfriendEN", "TableTitleMotherEN",
};

}  // namespace tantrum
