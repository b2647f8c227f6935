#pragma once
// The debug log of a run from its start to the main menu, with the virtual time of each
// line: shared by the in-process start-up test and the end-to-end one.

#include <string>
#include <vector>

namespace tantrum::testing {

/// One debug log line and the run time (ms) it is written at.
struct TimedLine {
    double ms;
    std::string text;
};

/// Artwork for the splash at 100 ms, the rest prepared by 1200 ms, the menu at 2200 ms.
inline const std::vector<TimedLine>& startupLog() {
    static const std::vector<TimedLine> lines = {
        {0, "Sent ApplicationFacadeStartUp"},
        {0, "Sent ResizeBitmaps"},
        {100, "Sent ResizeBitmapsInProgress"},
        {100, "Sent SwitchView"},
        {100, "Sent GameViewHide"},
        {100, "Sent MenuViewHide"},
        {100, "Sent SettingsViewHide"},
        {100, "Sent CreditsViewHide"},
        {100, "Sent CharacterViewHide"},
        {100, "Sent HelpViewHide"},
        {100, "Sent SplashViewShow"},
        {100, "Sent LoudMusic"},
        {1200, "Sent ResizeBitmapsCompleted"},
        {1200, "Sent MenuViewPrepare"},
        {1200, "Sent CharacterViewPrepare"},
        {1200, "Sent GameViewPrepare"},
        {1200, "Sent SettingsViewPrepare"},
        {1200, "Sent CreditsViewPrepare"},
        {1200, "Sent HelpViewPrepare"},
        {1200, "Sent SqlProxyLoadSettings"},
        {1200, "Sent AllowSounds"},
        {1200, "Sent AllowScreams"},
        {1200, "Sent AllowMusic"},
        {2200, "Sent SwitchView"},
        {2200, "Sent GameViewHide"},
        {2200, "Sent StopScream"},
        {2200, "Sent SplashViewHide"},
        {2200, "Sent SettingsViewHide"},
        {2200, "Sent CreditsViewHide"},
        {2200, "Sent CharacterViewHide"},
        {2200, "Sent StopScream"},  // the selection screen's hide silences its dolls
        {2200, "Sent HelpViewHide"},
        {2200, "Sent MenuViewShow"},
        {2200, "Sent PlayMusic"},
        {2200, "Sent LoudMusic"},
    };
    return lines;
}

}  // namespace tantrum::testing
