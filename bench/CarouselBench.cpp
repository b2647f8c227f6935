// One frame of the selection screen while its carousel changes slides (the tweens, two
// preview tables stepping their worlds and moving their dolls' sprites), beside the two
// bare world steps of those tables.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "action/ApplicationFacade.hpp"
#include "action/Main.hpp"
#include "action/events/ViewEvent.hpp"
#include "action/model/AssetFiles.hpp"
#include "action/view/components/characterview/CharacterContent.hpp"
#include "action/view/components/characterview/CharacterView.hpp"
#include "action/view/components/characterview/tablebox/AbstractActor.hpp"
#include "action/view/components/characterview/tablebox/AbstractTable.hpp"
#include "action/view/components/characterview/tablebox/CharacterContentNaviRightBtn.hpp"
#include "action/view/components/characterview/tablebox/CharacterContentTableBox.hpp"
#include "action/view/components/gameview/Engine.hpp"
#include "platform/app/HeadlessRunner.hpp"

namespace {

namespace fs = std::filesystem;
using namespace tantrum;

constexpr double FRAME_MS = 1000.0 / 30;
/// Long enough for the start-up to reach the menu, and for a screen's slide.
constexpr double TO_MENU_MS = 3000;
constexpr double SLIDE_MS = 800;

/// The whole game on the built artwork, on the selection screen with every table built.
struct Carousel {
    /// Throws std::logic_error when the carousel does not turn (the screen is not shown).
    Carousel() : runner(options()) {
        Main::boot(runner.runtime());
        runner.advance(TO_MENU_MS);
        ApplicationFacade::getInstance().publish(
            ViewEvent::SWITCH_VIEW,
            platform::Record{{"view", std::string(ViewEvent::VIEW_CHARACTER)}});
        runner.advance(SLIDE_MS);
        for (int i = 0; i < CharacterContentTableBox::TABLE_COUNT; ++i) {
            startChange();
            runner.advance(CharacterContentTableBox::ANIMATION_MS + FRAME_MS);
        }
        if (box().dataId() != 0 ||
            !box().tables()[CharacterContentTableBox::TABLE_COUNT - 1]->built())
            throw std::logic_error("the carousel did not turn");
    }
    ~Carousel() { ApplicationFacade::resetInstances(); }

    static platform::RunOptions options() {
        platform::RunOptions o;
        o.assetDir = TANTRUM_ASSET_DIR;
        o.quiet = true;
        o.seed = 1;
        return o;
    }
    CharacterContentTableBox& box() { return *CharacterView::getInstance()->content()->tableBox(); }
    /// A press of the right arrow, where it is on the stage.
    void startChange() {
        const platform::Rect r = box().rightArrow()->boundsIn(nullptr);
        runner.tap(r.x + r.w / 2, r.y + r.h / 2);
    }
    /// The tables of the slides on show (two during a change).
    std::vector<AbstractTable*> tablesOnShow() {
        std::vector<AbstractTable*> tables;
        for (const auto& slide : box().slides())
            tables.push_back(static_cast<AbstractTable*>(slide->childAt(0).get()));
        return tables;
    }

    platform::HeadlessRunner runner;
};

bool artworkMissing(benchmark::State& state) {
    const fs::path atlas = AssetFiles(TANTRUM_ASSET_DIR).atlas("ActorBoss");
    if (fs::exists(atlas))
        return false;
    state.SkipWithError(("the artwork is missing: " + atlas.string()).c_str());
    return true;
}

void BM_CarouselFrame(benchmark::State& state) {
    if (artworkMissing(state))
        return;
    Carousel carousel;
    for (auto _ : state) {
        if (!carousel.box().block()) {
            state.PauseTiming();
            carousel.startChange();
            state.ResumeTiming();
        }
        carousel.runner.advance(FRAME_MS);
    }
}
BENCHMARK(BM_CarouselFrame);

void BM_CarouselWorldStepOnly(benchmark::State& state) {
    if (artworkMissing(state))
        return;
    Carousel carousel;
    carousel.startChange();
    const std::vector<AbstractTable*> tables = carousel.tablesOnShow();
    if (tables.size() != 2) {
        state.SkipWithError("no slide change is running");
        return;
    }
    for (auto _ : state) {
        for (AbstractTable* table : tables) {
            table->actor()->body()->SetAwake(true);  // simulated, as a swaying doll is
            table->engine()->world()->Step(static_cast<float>(table->engine()->step()),
                                           Engine::VELOCITY_ITERATIONS,
                                           Engine::POSITION_ITERATIONS);
        }
    }
}
BENCHMARK(BM_CarouselWorldStepOnly);

}  // namespace
