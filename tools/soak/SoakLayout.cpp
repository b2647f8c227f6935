// Prints where everything a player can touch sits on each screen at one stage size, for
// the soak's input generator: the real game runs in-process on a headless runner and is
// played through every screen (ScreenTour), and at each stop every display object in the
// tree is listed with its class and its bounds in stage pixels.
//
//   soak-layout --assets DIR --width W --height H
//
// One tab-separated line per object:
//   state  id  parent  class  visible  x  y  w  h
// `state` names the screen (and what is open on it), `id` numbers the objects of one
// state in tree order, `parent` is the id of the parent (-1 for the stage's children),
// `visible` is 1 when the object and all its parents are visible.

#include <CLI/CLI.hpp>

#include <iostream>
#include <string>

#include "ScreenTour.hpp"
#include "action/ApplicationFacade.hpp"
#include "action/Main.hpp"
#include "platform/app/HeadlessRunner.hpp"
#include "platform/display/Stage.hpp"

namespace {

void dumpStage(const std::string& state, const platform::Stage& stage) {
    for (const tantrum::soak::ListedObject& o : tantrum::soak::listStage(stage))
        std::cout << state << '\t' << o.id << '\t' << o.parent << '\t' << o.className << '\t'
                  << (o.visible ? 1 : 0) << '\t' << o.bounds.x << '\t' << o.bounds.y << '\t'
                  << o.bounds.w << '\t' << o.bounds.h << '\n';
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
        tantrum::soak::playTour(
            run, [&run](const std::string& state) { dumpStage(state, run.stage()); });
        tantrum::ApplicationFacade::resetInstances();
    } catch (const std::exception& e) {
        std::cerr << "soak-layout: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
