// The dungeon screen with a tool working (fire on the prisoner: the machines slid in, the
// flame playing) drawn by the software canvas of screenshots and headless runs, beside
// BM_CopyFloor (one copy of the stage's pixel bytes).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "action/ApplicationFacade.hpp"
#include "action/Main.hpp"
#include "action/events/ViewEvent.hpp"
#include "action/model/AssetFiles.hpp"
#include "action/view/components/characterview/CharacterView.hpp"
#include "action/view/components/gameview/GameView.hpp"
#include "platform/app/HeadlessRunner.hpp"
#include "platform/display/Stage.hpp"
#include "platform/render/SoftwareCanvas.hpp"

namespace {

using namespace tantrum;

constexpr int STAGE_W = 800;
constexpr int STAGE_H = 1280;
constexpr double FIRE_BUTTON_X = 163, FIRE_BUTTON_Y = 1161;  // the left selector, at 1280
constexpr double PRISONER_X = 400, PRISONER_Y = 560;

/// The game run to the dungeon with the boss, fire chosen and a finger held on the prisoner
/// long enough for the machines to slide in and the flame to burn.
class BurningScene {
  public:
    BurningScene() : runner_(options()) {
        Main::boot(runner_.runtime());
        runner_.advance(3000);
        auto& hub = ApplicationFacade::getInstance();
        hub.publish(CharacterView::SET_PRISONER, platform::Record{{"prisoner", 0.0}});
        hub.publish(ViewEvent::SWITCH_VIEW,
                    platform::Record{{"view", std::string(ViewEvent::VIEW_GAME)}});
        runner_.advance(1000);
        runner_.tap(FIRE_BUTTON_X, FIRE_BUTTON_Y);
        runner_.advance(100);
        runner_.down(PRISONER_X, PRISONER_Y);
        runner_.advance(1500);
    }
    ~BurningScene() { ApplicationFacade::resetInstances(); }

    bool burning() const {
        const GameView& view = *GameView::getInstance();
        return view.currentFx() && view.down();
    }
    platform::Stage& stage() { return runner_.stage(); }

  private:
    static platform::RunOptions options() {
        platform::RunOptions o;
        o.width = STAGE_W;
        o.height = STAGE_H;
        o.seed = 1;
        o.quiet = true;
        o.assetDir = TANTRUM_ASSET_DIR;
        return o;
    }

    platform::HeadlessRunner runner_;
};

void BM_DungeonToolRenderSoftware(benchmark::State& state) {
    if (!AssetFiles(TANTRUM_ASSET_DIR).missing().empty()) {
        state.SkipWithError("the built assets are missing (cmake --build --target assets)");
        return;
    }
    BurningScene scene;
    if (!scene.burning()) {
        state.SkipWithError("the fire does not work on the prisoner");
        return;
    }
    platform::SoftwareCanvas canvas(STAGE_W, STAGE_H);
    canvas.draw(scene.stage());
    for (auto _ : state) {
        canvas.draw(scene.stage());
        benchmark::DoNotOptimize(canvas.pixel(STAGE_W / 2, STAGE_H / 2));
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * STAGE_W * STAGE_H * 4);
}
BENCHMARK(BM_DungeonToolRenderSoftware)->Unit(benchmark::kMillisecond);

}  // namespace
