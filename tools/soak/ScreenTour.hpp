#pragma once
// A player's walk through every screen and dialog of the game, run in-process on a headless
// runner, and the listing of the display tree at each stop: the soak's layout helper prints
// it, and the layout tests check that every title and control lies inside the stage.

#include <functional>
#include <string>
#include <vector>

#include "platform/display/Geometry.hpp"

namespace platform {
class DisplayObject;
class HeadlessRunner;
class Stage;
}  // namespace platform

namespace tantrum::soak {

/// One display object as the listing sees it.
struct ListedObject {
    const platform::DisplayObject* object = nullptr;
    int id = 0;      ///< tree order within one listing
    int parent = 0;  ///< the parent's id, -1 for the stage's children
    std::string className;
    bool visible = false;   ///< the object and all its parents are visible
    platform::Rect bounds;  ///< in stage pixels
};

/// Every object on the stage, parents before children, in tree order.
std::vector<ListedObject> listStage(const platform::Stage& stage);

/// The class name of `object`, with its namespace ("tantrum::LowerBarSelectorBtn").
std::string className(const platform::DisplayObject& object);
/// The class name of `object` without its namespace ("LowerBarSelectorBtn").
std::string shortClassName(const platform::DisplayObject& object);

/// Plays a freshly booted game through its screens with taps on the real buttons, the back
/// key and held presses, calling `visit` with a state name at every stop once the screen
/// has settled: "splash", "menu", "ViewCharacter" (browsing), "ViewCharacterSelected",
/// "ViewSettings", "ViewHelp", "ViewCredits", "ViewGameEmpty" (the dungeon asking for a
/// prisoner), "ViewGame" (the boss settled), "ViewGameMenuLeft" and "ViewGameMenuRight" (a
/// selector held until its tool menu is open), "ViewGameLost" (only when a treatment ends
/// in a faint), "ViewGameDied" (fire held until the prisoner dies, the dialog faded in) and
/// "ExitDialog". A control whose middle lies off the stage is tapped all the same, so the
/// walk goes on (and a later stop may show another screen than its name says).
void playTour(platform::HeadlessRunner& run, const std::function<void(const std::string&)>& visit);

}  // namespace tantrum::soak
