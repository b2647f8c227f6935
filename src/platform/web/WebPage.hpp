#pragma once
// What the game's runtime tells the web page around it, and asks of it (web/pre.js holds
// the page's side).

#include <string>

#include "platform/app/WindowSize.hpp"

namespace platform::web {

/// The page's viewport as the stage is chosen from it.
struct Viewport {
    double cssWidth = 0;    ///< CSS pixels
    double cssHeight = 0;   ///< CSS pixels
    double pixelRatio = 1;  ///< device pixels per CSS pixel
    bool handheld = false;  ///< a touch screen is the main pointer (a phone or a tablet)
};

/// The viewport now.
Viewport viewport();
/// Tells the page the stage's size in pixels, so it fits the canvas to the window
/// (letterboxed) now and after every resize or rotation.
void announceStage(PixelSize stage);
/// Tells the page a run is playing (its state becomes "running").
void announceRunning();
/// Tells the page the run ended with `status` (0: the player's exit; the page offers a new
/// run with "Tap to play").
void announceEnded(int status);
/// Writes one line to the browser console as an error.
void consoleError(const std::string& line);
/// True when the page is hidden now (another tab, the screen off).
bool pageHidden();

}  // namespace platform::web
