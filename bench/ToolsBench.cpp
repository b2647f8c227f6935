// The dungeon with each tool working on the boss: one whole frame of its logic (the frame
// loop, the machine's loop, the tweens and whatever emitter steps fall due), beside
// BM_WorldStepOnly, and the whole screen drawn by the software renderer, beside
// BM_CopyFloor.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "action/ApplicationFacade.hpp"
#include "action/Main.hpp"
#include "action/events/ViewEvent.hpp"
#include "action/model/AssetFiles.hpp"
#include "action/view/components/characterview/CharacterView.hpp"
#include "action/view/components/gameview/Engine.hpp"
#include "action/view/components/gameview/GameView.hpp"
#include "action/view/components/gameview/actors/AbstractActor.hpp"
#include "action/view/components/navigation/LowerBar.hpp"
#include "action/view/components/navigation/LowerBarHealthBar.hpp"
#include "action/view/components/navigation/LowerBarMenu.hpp"
#include "action/view/components/navigation/LowerBarMenuBtn.hpp"
#include "action/view/components/navigation/LowerBarSelectorBtn.hpp"
#include "platform/app/HeadlessRunner.hpp"
#include "platform/display/Stage.hpp"
#include "platform/render/SoftwareCanvas.hpp"

namespace {

using namespace tantrum;

constexpr int STAGE_W = 800;
constexpr int STAGE_H = 1280;
constexpr double FRAME_MS = 1000.0 / 30;
/// Frames between two health resets, well before a held tool ends the health (151 frames).
constexpr int HEALTH_RESET_FRAMES = 100;

/// Selector side and menu item of a tool, by the benchmark's argument.
struct Tool {
    const char* name;
    bool left;
    std::size_t item;
};
constexpr Tool TOOLS[] = {
    {"fire", true, 0}, {"electricity", true, 1}, {"gas", false, 0}, {"socks", false, 1}};

platform::Point centreOf(const platform::DisplayObject& object) {
    const platform::Rect r = object.boundsIn(nullptr);
    return {r.x + r.w / 2, r.y + r.h / 2};
}

/// The game run to the dungeon with the boss, a tool chosen on the panel and the finger
/// held on the torso since the treatment started.
class ToolScene {
  public:
    explicit ToolScene(const Tool& tool) : runner_(options()) {
        Main::boot(runner_.runtime());
        runner_.advance(3000);
        auto& hub = ApplicationFacade::getInstance();
        hub.publish(CharacterView::SET_PRISONER, platform::Record{{"prisoner", 0.0}});
        hub.publish(ViewEvent::SWITCH_VIEW,
                    platform::Record{{"view", std::string(ViewEvent::VIEW_GAME)}});
        runner_.advance(1000);
        choose(tool);
        const b2Vec2 torso = view().actor()->body()->GetWorldCenter();
        runner_.down(torso.x * Engine::PIXELS_PER_METRE, torso.y * Engine::PIXELS_PER_METRE);
        runner_.advance(500);
    }
    ~ToolScene() { ApplicationFacade::resetInstances(); }

    GameView& view() const { return *GameView::getInstance(); }
    platform::HeadlessRunner& runner() { return runner_; }
    /// Puts the health back in the middle, so the held tool never faints or kills.
    void resetHealth() const {
        view().lowBar()->healthBar->healthLevelRemote(LowerBarHealthBar::HEALTH_UP,
                                                      GameView::START_HEALTH);
    }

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

    void choose(const Tool& tool) {
        LowerBar& panel = *view().lowBar();
        const platform::Point s = centreOf(tool.left ? *panel.selectorLeft : *panel.selectorRight);
        if (tool.item == 0) {
            runner_.tap(s.x, s.y);
        } else {
            runner_.down(s.x, s.y);
            runner_.advance(LowerBarSelectorBtn::HOLD_MS + 10);
            runner_.up(s.x, s.y);
            runner_.advance(700);
            const platform::Point i =
                centreOf(*(tool.left ? panel.menuLeft : panel.menuRight)->item(tool.item));
            runner_.tap(i.x, i.y);
        }
        runner_.advance(1500);
    }

    platform::HeadlessRunner runner_;
};

bool unusable(benchmark::State& state, const ToolScene* scene) {
    if (!AssetFiles(TANTRUM_ASSET_DIR).missing().empty()) {
        state.SkipWithError("the built assets are missing (cmake --build --target assets)");
        return true;
    }
    if (scene && !scene->view().effectsRunning()) {
        state.SkipWithError("the tool does not work on the prisoner");
        return true;
    }
    return false;
}

void BM_DungeonFrameWithTool(benchmark::State& state, const Tool& tool) {
    if (unusable(state, nullptr))
        return;
    ToolScene scene(tool);
    if (unusable(state, &scene))
        return;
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

void BM_DungeonRenderSoftwareWithTool(benchmark::State& state, const Tool& tool) {
    if (unusable(state, nullptr))
        return;
    ToolScene scene(tool);
    if (unusable(state, &scene))
        return;
    platform::SoftwareCanvas canvas(STAGE_W, STAGE_H);
    canvas.draw(scene.runner().stage());  // the textures are made once, before timing
    for (auto _ : state) {
        canvas.draw(scene.runner().stage());
        benchmark::DoNotOptimize(canvas.pixel(STAGE_W / 2, STAGE_H / 2));
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * STAGE_W * STAGE_H * 4);
}

/// One benchmark of each kind per tool, named after the tool.
const bool REGISTERED = [] {
    for (const Tool& tool : TOOLS) {
        benchmark::RegisterBenchmark(
            ("BM_DungeonFrameWithTool/" + std::string(tool.name)).c_str(),
            [&tool](benchmark::State& state) { BM_DungeonFrameWithTool(state, tool); })
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(
            ("BM_DungeonRenderSoftware/" + std::string(tool.name)).c_str(),
            [&tool](benchmark::State& state) { BM_DungeonRenderSoftwareWithTool(state, tool); })
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
