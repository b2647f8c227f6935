// The dungeon screen in a whole game: one frame of its logic with the prisoner held by the
// finger, beside the bare world step of the same world, and the whole screen drawn by the
// software renderer (beside BM_CopyFloor).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "action/ApplicationFacade.hpp"
#include "action/Main.hpp"
#include "action/events/ViewEvent.hpp"
#include "action/model/AssetFiles.hpp"
#include "action/view/components/characterview/CharacterView.hpp"
#include "action/view/components/gameview/Engine.hpp"
#include "action/view/components/gameview/GameView.hpp"
#include "action/view/components/gameview/actors/AbstractActor.hpp"
#include "platform/app/HeadlessRunner.hpp"
#include "platform/display/Stage.hpp"
#include "platform/render/SoftwareCanvas.hpp"

namespace {

using namespace tantrum;

constexpr int STAGE_W = 800;
constexpr int STAGE_H = 1280;

/// The game run to the dungeon with the boss, its torso held by the finger.
class DungeonScene {
  public:
    DungeonScene() : runner_(options()) {
        Main::boot(runner_.runtime());
        runner_.advance(3000);
        auto& hub = ApplicationFacade::getInstance();
        hub.publish(CharacterView::SET_PRISONER, platform::Record{{"prisoner", 0.0}});
        hub.publish(ViewEvent::SWITCH_VIEW,
                    platform::Record{{"view", std::string(ViewEvent::VIEW_GAME)}});
        runner_.advance(1000);
        const b2Vec2 torso = view().actor()->body()->GetWorldCenter();
        runner_.down(torso.x * Engine::PIXELS_PER_METRE, torso.y * Engine::PIXELS_PER_METRE);
        runner_.advance(500);
    }
    ~DungeonScene() { ApplicationFacade::resetInstances(); }

    GameView& view() const { return *GameView::getInstance(); }
    platform::HeadlessRunner& runner() { return runner_; }
    /// Keeps the doll simulated, as a moving finger does.
    void wake() const { view().actor()->body()->SetAwake(true); }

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

bool assetsMissing(benchmark::State& state) {
    if (AssetFiles(TANTRUM_ASSET_DIR).missing().empty())
        return false;
    state.SkipWithError("the built assets are missing (cmake --build --target assets)");
    return true;
}

void BM_DungeonFrame(benchmark::State& state) {
    if (assetsMissing(state))
        return;
    DungeonScene scene;
    if (!scene.view().dragging()) {
        state.SkipWithError("the finger does not hold the prisoner");
        return;
    }
    for (auto _ : state) {
        scene.wake();
        scene.view().frameLoop();
    }
}
BENCHMARK(BM_DungeonFrame);

void BM_DungeonWorldStepOnly(benchmark::State& state) {
    if (assetsMissing(state))
        return;
    DungeonScene scene;
    Engine& engine = scene.view().engine();
    const float step = static_cast<float>(engine.step());
    for (auto _ : state) {
        scene.wake();
        engine.world()->Step(step, Engine::VELOCITY_ITERATIONS, Engine::POSITION_ITERATIONS);
    }
}
BENCHMARK(BM_DungeonWorldStepOnly)->Name("BM_WorldStepOnly/dungeon-held");

void BM_DungeonRenderSoftware(benchmark::State& state) {
    if (assetsMissing(state))
        return;
    DungeonScene scene;
    platform::SoftwareCanvas canvas(STAGE_W, STAGE_H);
    canvas.draw(scene.runner().stage());  // the textures are made once, before timing
    for (auto _ : state) {
        canvas.draw(scene.runner().stage());
        benchmark::DoNotOptimize(canvas.pixel(STAGE_W / 2, STAGE_H / 2));
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * STAGE_W * STAGE_H * 4);
}
BENCHMARK(BM_DungeonRenderSoftware)->Unit(benchmark::kMillisecond);

}  // namespace
