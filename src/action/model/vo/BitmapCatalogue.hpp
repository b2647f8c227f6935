#pragma once
// The identities of the 80 embedded bitmaps, in preparation order, and the five
// wide backgrounds that are cut to the stage width. One PNG per identity lives in
// <assets>/bitmaps/<identity>.png.

#include <array>
#include <string_view>

namespace tantrum {

/// Every bitmap identity, in the order BitmapProxy prepares them.
inline constexpr std::array<std::string_view, 80> BITMAP_IDENTITIES = {
    // Splash (prepared first, before "ResizeBitmapsInProgress")
    "SplashViewBack",
    "SplashViewContent",
    "SplashViewFooter",
    // Main menu
    "MenuViewBack",
    "MenuViewCreditsBtn",
    "MenuViewCreditsOverBtn",
    "MenuViewDungeonBtn",
    "MenuViewDungeonOverBtn",
    "MenuViewExitDialog",
    "MenuViewExitDialogBack",
    "MenuViewHelpBtn",
    "MenuViewHelpOverBtn",
    "MenuViewPrisonerBtn",
    "MenuViewPrisonerOverBtn",
    "MenuViewSettingsBtn",
    "MenuViewSettingsOverBtn",
    // Help
    "HelpViewContent",
    // Prisoner selection
    "CharacterViewQuestion1",
    "CharacterViewQuestion2",
    "CharacterViewQuestionLine",
    "CharacterViewSelectBtnOut",
    "CharacterViewSelectBtnOver",
    "CharacterViewUnselectBtnOut",
    "CharacterViewUnselectBtnOver",
    "CharacterViewTable",
    "CharacterViewTableLeftBtn",
    "CharacterViewTableLeftBtnOver",
    "CharacterViewTableRightBtn",
    "CharacterViewTableRightBtnOver",
    "CharacterViewStartGameBtnOut",
    "CharacterViewStartGameBtnOver",
    // Preview-table atlases and their title images
    "ActorBoss",
    "ActorBoyfriend",
    "ActorGirlfriend",
    "ActorMother",
    "ActorTeacher",
    "TableTitleBossEN",
    "TableTitleBoyfriendEN",
    "TableTitleGirlfriendEN",
    "TableTitleMotherEN",
    "TableTitleTeacherEN",
    // Credits
    "CreditsViewContent",
    // Dungeon
    "GameViewBack",
    "GameViewEmmiterFire",
    "GameViewEmmiterSmoke",
    "GameViewEmmiterSockItem",
    "GameViewEmmiterThunder",
    "GameViewMechanismsElectricitySpriteSheet",
    "GameViewMechanismsFireSpriteSheet",
    "GameViewMechanismsGasSpriteSheet",
    "GameViewMechanismsSocksSpriteSheet",
    "GameViewDialogs",
    "DungeonBoss",
    "DungeonBoy",
    "DungeonGirl",
    "DungeonMother",
    "DungeonTeacher",
    "BloodHE",
    "BloodHL",
    "BloodHR",
    "BloodLL",
    "BloodLR",
    "BloodST",
    // Settings
    "SettingsViewContentMusic",
    "SettingsViewContentScreams",
    "SettingsViewContentSounds",
    "SettingsViewOffBtnOut",
    "SettingsViewOffBtnOver",
    "SettingsViewOnBtnOut",
    "SettingsViewOnBtnOver",
    // Navigation bars
    "NaviLowerMenus",
    "NaviLowerStdBarBack",
    "NaviTitleCreditsEN",
    "NaviTitleDungeonEN",
    "NaviTitleHelpEN",
    "NaviTitlePrisonerEN",
    "NaviTitleSettingsEN",
    "NaviUpperStdBarBack",
    "NaviUpperStdBarHomeBtn",
    "NaviUpperStdBarHomeBtnOver",
};

/// Number of splash bitmaps prepared before the in-progress notification.
inline constexpr std::size_t SPLASH_BITMAP_COUNT = 3;

/// The wide backgrounds that are cut to the stage width after scaling.
inline constexpr std::array<std::string_view, 5> BITMAPS_TO_CROP = {
    "SplashViewBack", "NaviUpperStdBarBack", "NaviLowerStdBarBack", "MenuViewBack", "GameViewBack",
};

/// The bitmaps whose atlas rectangles depend on the artwork: each has
/// <assets>/atlases/<identity>.json = {"frames": [{"name", "x", "y", "w", "h"}, ...]}.
inline constexpr std::array<std::string_view, 15> BITMAPS_WITH_ATLAS_FILES = {
    "DungeonBoss",
    "DungeonBoy",
    "DungeonGirl",
    "DungeonMother",
    "DungeonTeacher",
    "ActorBoss",
    "ActorBoyfriend",
    "ActorGirlfriend",
    "ActorMother",
    "ActorTeacher",
    "NaviLowerMenus",
    "GameViewMechanismsElectricitySpriteSheet",
    "GameViewMechanismsFireSpriteSheet",
    "GameViewMechanismsGasSpriteSheet",
    "GameViewMechanismsSocksSpriteSheet",
};

}  // namespace tantrum
