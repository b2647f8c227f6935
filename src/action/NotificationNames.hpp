#pragma once
// Every notification and screen event name of the game, in one place at the bottom of
// the game: the classes' name constants refer to these, so a model service or a command
// names a notification without knowing the screen or event class that owns it.

namespace tantrum::names {

// The hub
inline constexpr const char* APPLICATION_FACADE_STARTUP = "ApplicationFacadeStartUp";

// Artwork preparation
inline constexpr const char* RESIZE_BITMAPS = "ResizeBitmaps";
inline constexpr const char* RESIZE_BITMAPS_INPROGRESS = "ResizeBitmapsInProgress";
inline constexpr const char* RESIZE_BITMAPS_COMPLETED = "ResizeBitmapsCompleted";

// Saved state
inline constexpr const char* SQL_PROXY_LOAD_SETTINGS = "SqlProxyLoadSettings";
inline constexpr const char* SQL_PROXY_SAVE_ALL_DATA = "SqlProxySaveAllData";
inline constexpr const char* SETTINGS_VIEW_SET_SETTINGS = "SettingsViewSetSettings";
inline constexpr const char* CHARACTER_VIEW_SET_PRISONER = "CharacterViewSetPrisoner";
inline constexpr const char* SET_CLOTHES = "SetClothes";
inline constexpr const char* SET_HEALTH = "SetHealth";
inline constexpr const char* SET_TIME = "SetTime";

// Screen switches and the exit
inline constexpr const char* SWITCH_VIEW = "SwitchView";
inline constexpr const char* VIEW_EXIT = "ViewExit";

// Screen names: the `view` of "SwitchView" and the value of "MenuClick"
inline constexpr const char* VIEW_SPLASH = "ViewSplash";
inline constexpr const char* VIEW_SETTINGS = "ViewSettings";
inline constexpr const char* VIEW_CREDITS = "ViewCredits";
inline constexpr const char* VIEW_MENU = "ViewMenu";
inline constexpr const char* VIEW_CHARACTER = "ViewCharacter";
inline constexpr const char* VIEW_GAME = "ViewGame";
inline constexpr const char* VIEW_HELP = "ViewHelp";
/// Not a screen: the value of "TopBarClick", the way back to the main menu.
inline constexpr const char* VIEW_BACK = "ViewBack";

// Each screen's Prepare, Show and Hide (the splash has no Prepare)
inline constexpr const char* SPLASH_VIEW_SHOW = "SplashViewShow";
inline constexpr const char* SPLASH_VIEW_HIDE = "SplashViewHide";
inline constexpr const char* MENU_VIEW_PREPARE = "MenuViewPrepare";
inline constexpr const char* MENU_VIEW_SHOW = "MenuViewShow";
inline constexpr const char* MENU_VIEW_HIDE = "MenuViewHide";
inline constexpr const char* CHARACTER_VIEW_PREPARE = "CharacterViewPrepare";
inline constexpr const char* CHARACTER_VIEW_SHOW = "CharacterViewShow";
inline constexpr const char* CHARACTER_VIEW_HIDE = "CharacterViewHide";
inline constexpr const char* GAME_VIEW_PREPARE = "GameViewPrepare";
inline constexpr const char* GAME_VIEW_SHOW = "GameViewShow";
inline constexpr const char* GAME_VIEW_HIDE = "GameViewHide";
// The game exits while the dungeon is on show: it stores what a leave would.
inline constexpr const char* GAME_VIEW_STORE = "GameViewStore";
inline constexpr const char* SETTINGS_VIEW_PREPARE = "SettingsViewPrepare";
inline constexpr const char* SETTINGS_VIEW_SHOW = "SettingsViewShow";
inline constexpr const char* SETTINGS_VIEW_HIDE = "SettingsViewHide";
inline constexpr const char* CREDITS_VIEW_PREPARE = "CreditsViewPrepare";
inline constexpr const char* CREDITS_VIEW_SHOW = "CreditsViewShow";
inline constexpr const char* CREDITS_VIEW_HIDE = "CreditsViewHide";
inline constexpr const char* HELP_VIEW_PREPARE = "HelpViewPrepare";
inline constexpr const char* HELP_VIEW_SHOW = "HelpViewShow";
inline constexpr const char* HELP_VIEW_HIDE = "HelpViewHide";

// Sound requests
inline constexpr const char* PLAY_SOUND = "PlaySound";
inline constexpr const char* PLAY_SCREAM = "PlayScream";
inline constexpr const char* STOP_SCREAM = "StopScream";
inline constexpr const char* PLAY_MUSIC = "PlayMusic";
inline constexpr const char* STOP_MUSIC = "StopMusic";
inline constexpr const char* QUIET_MUSIC = "QuietMusic";
inline constexpr const char* LOUD_MUSIC = "LoudMusic";
inline constexpr const char* ALLOW_SOUNDS = "AllowSounds";
inline constexpr const char* ALLOW_SCREAMS = "AllowScreams";
inline constexpr const char* ALLOW_MUSIC = "AllowMusic";

// Buttons and button groups
inline constexpr const char* BTN_CLICK = "BtnClick";
inline constexpr const char* MENU_CLICK = "MenuClick";
inline constexpr const char* TOP_BAR_CLICK = "TopBarClick";
inline constexpr const char* EXIT_BTN_CLICK = "ExitBtnClick";
inline constexpr const char* SETTINGS_BTN_CLICK = "SettingsBtnClick";
inline constexpr const char* LOWER_BAR_CLICK = "LowerBarClick";
inline constexpr const char* LOWER_BAR_DOUBLE_CLICK = "LowerBarDoubleClick";

// The dungeon's control panel
inline constexpr const char* HEALTH_UPDATED = "HealthUpdated";
inline constexpr const char* LEVER_UPDATED = "LeverUpdated";

}  // namespace tantrum::names
