// Prints where everything a player can touch sits on each screen at one stage size, for
// the soak's input generator: the real game runs in-process on a headless runner, is
// switched to each screen in turn, and every display object in the tree is listed with
// its class and its bounds in stage pixels, once the screen has slid in.
//
//   soak-layout --assets DIR --width W --height H
//
// One tab-separated line per object:
//   state  id  parent  class  visible  x  y  w  h
// `state` names the screen (and what is open on it), `id` numbers the objects of one
// state in tree order, `parent` is the id of the parent (-1 for the stage's children),
// `visible` is 1 when the object and all its parents are visible.

#include <cxxabi.h>
#include <CLI/CLI.hpp>

#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <typeinfo>

#include "action/ApplicationFacade.hpp"
#include "action/Main.hpp"
#include "action/NotificationNames.hpp"
#include "platform/app/HeadlessRunner.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Event.hpp"
#include "platform/display/Stage.hpp"

namespace {

/// Virtual ms from the start of a run until the menu has slid in and its buttons work.
constexpr double TO_MENU_MS = 3100;
/// Virtual ms for a screen switch to end, with frames to spare.
constexpr double SWITCH_MS = 900;
/// Virtual ms a new dungeon prisoner is given to settle in its shackles.
constexpr double SETTLE_MS = 2000;

std::string className(const platform::DisplayObject& object) {
    const char* mangled = typeid(object).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && readable ? readable.get() : mangled;
}

/// Lists `object` and everything below it; returns the next free id.
int dump(const std::string& state, const platform::DisplayObject& object, int parent, int id,
         bool visible) {
    const bool shown = visible && object.visible();
    const platform::Rect b = object.boundsIn(nullptr);
    const int self = id++;
    std::cout << state << '\t' << self << '\t' << parent << '\t' << className(object) << '\t'
              << (shown ? 1 : 0) << '\t' << b.x << '\t' << b.y << '\t' << b.w << '\t' << b.h
              << '\n';
    if (const auto* c = dynamic_cast<const platform::DisplayObjectContainer*>(&object))
        for (std::size_t i = 0; i < c->numChildren(); ++i)
            id = dump(state, *c->childAt(i), self, id, shown);
    return id;
}

void dumpStage(const std::string& state, platform::HeadlessRunner& run) {
    platform::Stage& stage = run.stage();
    int id = 0;
    for (std::size_t i = 0; i < stage.numChildren(); ++i)
        id = dump(state, *stage.childAt(i), -1, id, true);
}

void switchTo(platform::HeadlessRunner& run, const std::string& view) {
    tantrum::ApplicationFacade::getInstance().publish(tantrum::names::SWITCH_VIEW,
                                                      platform::Record{{"view", view}});
    run.advance(SWITCH_MS);
}

/// Walks the game through its screens and dialogs, listing each.
void tour(platform::HeadlessRunner& run) {
    namespace n = tantrum::names;
    run.advance(TO_MENU_MS);
    dumpStage("menu", run);
    for (const char* view : {n::VIEW_CHARACTER, n::VIEW_SETTINGS, n::VIEW_HELP, n::VIEW_CREDITS}) {
        switchTo(run, view);
        dumpStage(view, run);
    }
    // The dungeon with no prisoner asks for one; with one it builds it.
    switchTo(run, n::VIEW_GAME);
    dumpStage("ViewGameEmpty", run);
    switchTo(run, n::VIEW_MENU);
    tantrum::ApplicationFacade::getInstance().publish(n::CHARACTER_VIEW_SET_PRISONER,
                                                      platform::Record{{"prisoner", 0.0}});
    switchTo(run, n::VIEW_GAME);
    run.advance(SETTLE_MS);
    dumpStage(n::VIEW_GAME, run);
    switchTo(run, n::VIEW_MENU);
    run.key(platform::KEY_BACK);
    run.advance(SWITCH_MS);
    dumpStage("ExitDialog", run);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli("Lists where the player's targets sit on every screen at one stage size.");
    platform::RunOptions options;
    int width = 800, height = 1280;
    cli.add_option("--assets", options.assetDir, "Directory of bitmaps/, atlases/, sounds/")
        ->required()
        ->check(CLI::ExistingDirectory);
    cli.add_option("--width", width, "Stage width")->check(CLI::Range(64, 8192));
    cli.add_option("--height", height, "Stage height")->check(CLI::Range(64, 8192));
    CLI11_PARSE(cli, argc, argv);
    options.width = width;
    options.height = height;
    options.seed = 1;
    options.quiet = true;
    try {
        platform::HeadlessRunner run(options);
        tantrum::Main::boot(run.runtime());
        tour(run);
        tantrum::ApplicationFacade::resetInstances();
    } catch (const std::exception& e) {
        std::cerr << "soak-layout: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
