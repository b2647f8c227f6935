// The dungeon screen in a whole game: one frame of its logic with the prisoner held by the
// finger, beside the bare world step of the same world, and the whole screen drawn by the
// software renderer (beside BM_CopyFloor).

#include <benchmark/benchmark.h>

#include "DungeonScene.hpp"
#include "action/view/components/gameview/Engine.hpp"
#include "action/view/components/gameview/GameView.hpp"

namespace {

using namespace tantrum;
using bench::DungeonScene;

void BM_DungeonFrame(benchmark::State& state) {
    if (DungeonScene::assetsMissing(state))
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
    if (DungeonScene::assetsMissing(state))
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
    if (DungeonScene::assetsMissing(state))
        return;
    DungeonScene scene;
    bench::renderSoftware(state, scene);
}
BENCHMARK(BM_DungeonRenderSoftware)->Unit(benchmark::kMillisecond);

void BM_DungeonWindowSoftware(benchmark::State& state) {
    if (DungeonScene::assetsMissing(state))
        return;
    DungeonScene scene;
    bench::renderWindowSoftware(state, scene);
}
BENCHMARK(BM_DungeonWindowSoftware)->Unit(benchmark::kMillisecond);

}  // namespace
