#pragma once
// The 15 frame names every preview-table atlas holds, and the five tables' artwork and talk.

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
/// The calm talk each preview doll asks for while it is held, by prisoner index.
inline constexpr std::array<std::string_view, 5> PREVIEW_TALKS = {
    "TalkCalmBossPress", "TalkCalmTeacherPress", "TalkCalmGirlPress",
    "TalkCalmBoyPress",  "TalkCalmMotherPress",
};
/// The table picture every preview table shares.
inline constexpr std::string_view PREVIEW_TABLE_BACK = "CharacterViewTable";

}  // namespace tantrum
