#pragma once
// What the command line decides about a run.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace platform {

/// The names a window run shows and keeps its files under; the program fills them in, so the
/// platform layer carries no name of its own.
struct AppIdentity {
    std::string title;        ///< the window's title
    std::string application;  ///< the per-user private directory's name (SDL's pref path)
    /// Where earlier versions kept their files, relative to the private directory; moved up
    /// into it on the first start (empty: none).
    std::filesystem::path formerDir;
    std::filesystem::path icon;  ///< PNG picture of the window's icon (empty: none)
};

/// The options shared by the window and headless runners.
struct RunOptions {
    int width =
        0;  ///< stage width; 0: runner default (window: 5:8 fitting the display, at most 800)
    int height = 0;  ///< stage height; 0: runner default (headless: 800 x 1280)
    std::optional<std::filesystem::path> dataDir;   ///< private directory override
    std::filesystem::path assetDir;                 ///< bitmaps/, atlases/, sounds/
    std::optional<std::uint64_t> seed;              ///< random seed; clock when absent
    bool logTime = false;                           ///< prefix debug lines with ms since start
    bool logBodies = false;                         ///< notification bodies in debug lines
    bool quiet = false;                             ///< no debug log
    bool fullscreen = false;                        ///< window: start fullscreen
    std::optional<std::filesystem::path> script;    ///< headless script ("-" = standard input)
    std::optional<std::filesystem::path> shotsDir;  ///< headless screenshot directory
    AppIdentity identity;                           ///< window title and private directory names
};

}  // namespace platform
