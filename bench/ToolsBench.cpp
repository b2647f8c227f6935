// The dungeon with each tool working on the boss: one whole frame of its logic (the frame
// loop, the machine's loop, the tweens and whatever emitter steps fall due), beside
// BM_WorldStepOnly/<tool>, the bare step of the same scene's own world, and the whole
// screen drawn by the software renderer, beside BM_CopyFloor, and by the window's software
// path (BM_DungeonWindowSoftware/<tool>) beside that pixman drawing.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "DungeonScene.hpp"
#include "action/view/components/gameview/Engine.hpp"
#include "action/view/components/gameview/GameView.hpp"
#include "action/view/components/gameview/Tools.hpp"
#include "action/view/components/gameview/actors/AbstractActor.hpp"
#include "action/view/components/navigation/LowerBar.hpp"
#include "action/view/components/navigation/LowerBarHealthBar.hpp"
#include "action/view/components/navigation/LowerBarMenu.hpp"
#include "action/view/components/navigation/LowerBarMenuBtn.hpp"
#include "action/view/components/navigation/LowerBarSelectorBtn.hpp"
#include "platform/app/HeadlessRunner.hpp"

namespace {

using namespace tantrum;
using bench::DungeonScene;

constexpr double FRAME_MS = 1000.0 / 30;
/// Frames between two health resets, well before a held tool ends the health (151 frames).
constexpr int HEALTH_RESET_FRAMES = 100;
/// Frames between two shaking impulses of a working tool (every 100 ms).
constexpr int SHAKE_FRAMES = 3;

/// The game's four tools by the names their benchmarks carry.
struct BenchTool {
    const char* name;
    const Tool& tool;
};
const BenchTool TOOLS[] = {{"fire", *tools::named(tools::FIRE)},
                           {"electricity", *tools::named(tools::THUNDER)},
                           {"gas", *tools::named(tools::TOXIC)},
                           {"socks", *tools::named(tools::SOCKS)}};

platform::Point centreOf(const platform::DisplayObject& object) {
    const platform::Rect r = object.boundsIn(nullptr);
    return {r.x + r.w / 2, r.y + r.h / 2};
}

/// Chooses `tool` on the panel: a tap for a selector's first item, a hold and a tap on its
/// menu for the second; then lets the machines slide in.
void choose(DungeonScene& scene, const Tool& tool) {
    platform::HeadlessRunner& runner = scene.runner();
    LowerBar& panel = *scene.view().lowBar();
    const bool left = tool.side == ToolSide::Left;
    const platform::Point s = centreOf(left ? *panel.selectorLeft : *panel.selectorRight);
    if (tool.item == 0) {
        runner.tap(s.x, s.y);
    } else {
        runner.down(s.x, s.y);
        runner.advance(LowerBarSelectorBtn::HOLD_MS + 10);
        runner.up(s.x, s.y);
        runner.advance(700);
        const platform::Point i =
            centreOf(*(left ? panel.menuLeft : panel.menuRight)->item(std::size_t(tool.item)));
        runner.tap(i.x, i.y);
    }
    runner.advance(1500);
}

/// The dungeon with `tool` chosen and the finger on the torso since the treatment started.
class ToolScene : public DungeonScene {
  public:
    explicit ToolScene(const Tool& tool)
        : DungeonScene([&tool](DungeonScene& scene) { choose(scene, tool); }) {}
    /// Puts the health back in the middle, so the held tool never faints or kills.
    void resetHealth() const {
        view().lowBar()->healthBar->healthLevelRemote(LowerBarHealthBar::HEALTH_UP,
                                                      GameView::START_HEALTH);
    }
};

bool unusable(benchmark::State& state, const ToolScene* scene) {
    if (DungeonScene::assetsMissing(state))
        return true;
    if (scene && !scene->view().effectsRunning()) {
        state.SkipWithError("the tool does not work on the prisoner");
        return true;
    }
    return false;
}

/// The scene of `tool`, or none with `state` skipped when it cannot run.
std::unique_ptr<ToolScene> usableScene(benchmark::State& state, const Tool& tool) {
    if (unusable(state, nullptr))
        return nullptr;
    auto scene = std::make_unique<ToolScene>(tool);
    if (unusable(state, scene.get()))
        return nullptr;
    return scene;
}

void BM_DungeonFrameWithTool(benchmark::State& state, const Tool& tool) {
    const std::unique_ptr<ToolScene> usable = usableScene(state, tool);
    if (!usable)
        return;
    ToolScene& scene = *usable;
    int frames = 0;
    for (auto _ : state) {
        scene.runner().advance(FRAME_MS);
        if (++frames % HEALTH_RESET_FRAMES == 0) {
            state.PauseTiming();
            scene.resetHealth();
            state.ResumeTiming();
        }
    }
}

void BM_ToolWorldStepOnly(benchmark::State& state, const Tool& tool) {
    const std::unique_ptr<ToolScene> usable = usableScene(state, tool);
    if (!usable)
        return;
    ToolScene& scene = *usable;
    Engine& engine = scene.view().engine();
    AbstractActor& prisoner = *scene.view().actor();
    const float step = static_cast<float>(engine.step());
    int frames = 0;
    for (auto _ : state) {
        // The tool's writhing: one shaking impulse every third frame, as under the finger.
        if (++frames % SHAKE_FRAMES == 0)
            prisoner.doShake();
        engine.world()->Step(step, Engine::VELOCITY_ITERATIONS, Engine::POSITION_ITERATIONS);
    }
}

void BM_DungeonRenderSoftwareWithTool(benchmark::State& state, const Tool& tool) {
    const std::unique_ptr<ToolScene> usable = usableScene(state, tool);
    if (!usable)
        return;
    ToolScene& scene = *usable;
    bench::renderSoftware(state, scene);
}

/// The window's drawing without a GPU, a new frame of the working tool before each one.
void BM_DungeonWindowSoftwareWithTool(benchmark::State& state, const Tool& tool) {
    const std::unique_ptr<ToolScene> usable = usableScene(state, tool);
    if (!usable)
        return;
    ToolScene& scene = *usable;
    int frames = 0;
    bench::renderWindowSoftware(state, scene, [&] {
        scene.runner().advance(FRAME_MS);
        if (++frames % HEALTH_RESET_FRAMES == 0)
            scene.resetHealth();
    });
}

/// One benchmark of each kind per tool, named after the tool.
const bool REGISTERED = [] {
    for (const BenchTool& named : TOOLS) {
        const Tool& tool = named.tool;
        benchmark::RegisterBenchmark(
            ("BM_DungeonFrameWithTool/" + std::string(named.name)).c_str(),
            [&tool](benchmark::State& state) { BM_DungeonFrameWithTool(state, tool); })
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(
            ("BM_WorldStepOnly/" + std::string(named.name)).c_str(),
            [&tool](benchmark::State& state) { BM_ToolWorldStepOnly(state, tool); })
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(
            ("BM_DungeonRenderSoftware/" + std::string(named.name)).c_str(),
            [&tool](benchmark::State& state) { BM_DungeonRenderSoftwareWithTool(state, tool); })
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(
            ("BM_DungeonWindowSoftware/" + std::string(named.name)).c_str(),
            [&tool](benchmark::State& state) { BM_DungeonWindowSoftwareWithTool(state, tool); })
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
