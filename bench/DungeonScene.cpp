/*
 * Boots the whole game headless, steers it to the dungeon with published events and a simulated
 * press, and times two ways of drawing the stage it reaches. The constructor does all the
 * steering, so a scene is ready as soon as it is built. Later access goes through the GameView
 * singleton, and the destructor resets the facade's instances, so scenes have to live one after
 * another, not side by side. Neither render function advances the game itself: the picture changes
 * between iterations only if betweenFrames moves it on.
 */
#include "DungeonScene.hpp"

#include <SDL.h>

#include <string>

#include "action/ApplicationFacade.hpp"
#include "action/Main.hpp"
#include "action/events/ViewEvent.hpp"
#include "action/model/AssetFiles.hpp"
#include "action/view/components/characterview/CharacterView.hpp"
#include "action/view/components/gameview/Engine.hpp"
#include "action/view/components/gameview/GameView.hpp"
#include "action/view/components/gameview/actors/AbstractActor.hpp"
#include "platform/display/Stage.hpp"
#include "platform/render/SoftwareCanvas.hpp"
#include "platform/sdl/SurfacePicture.hpp"

namespace tantrum::bench {

namespace {

platform::RunOptions sceneOptions() {
    platform::RunOptions o;
    o.width = DungeonScene::STAGE_W;
    o.height = DungeonScene::STAGE_H;
    o.seed = 1;
    o.quiet = true;
    o.assetDir = TANTRUM_ASSET_DIR;
    return o;
}

}  // namespace

DungeonScene::DungeonScene(const std::function<void(DungeonScene&)>& beforePress, double holdMs)
    : runner_(sceneOptions()) {
    Main::boot(runner_.runtime());
    // Game time for the start-up to run before the events below are published.
    runner_.advance(3000);
    auto& hub = ApplicationFacade::getInstance();
    hub.publish(CharacterView::SET_PRISONER, platform::Record{{"prisoner", 0.0}});
    hub.publish(ViewEvent::SWITCH_VIEW,
                platform::Record{{"view", std::string(ViewEvent::VIEW_GAME)}});
    runner_.advance(1000);
    if (beforePress)
        beforePress(*this);
    // Read after beforePress, which may advance the game and move the doll. The body's centre is
    // in metres, so it is scaled to stage pixels for the press.
    const b2Vec2 torso = view().actor()->body()->GetWorldCenter();
    // No release follows, so the finger is still down when the constructor returns.
    runner_.down(torso.x * Engine::PIXELS_PER_METRE, torso.y * Engine::PIXELS_PER_METRE);
    runner_.advance(holdMs);
}

DungeonScene::~DungeonScene() {
    ApplicationFacade::resetInstances();
}

GameView& DungeonScene::view() const {
    return *GameView::getInstance();
}

void DungeonScene::wake() const {
    view().actor()->body()->SetAwake(true);
}

bool DungeonScene::assetsMissing(benchmark::State& state) {
    if (AssetFiles(TANTRUM_ASSET_DIR).missing().empty())
        return false;
    state.SkipWithError("the built assets are missing (cmake --build --target assets)");
    return true;
}

void renderSoftware(benchmark::State& state, DungeonScene& scene) {
    platform::SoftwareCanvas canvas(DungeonScene::STAGE_W, DungeonScene::STAGE_H);
    canvas.draw(scene.runner().stage());
    for (auto _ : state) {
        canvas.draw(scene.runner().stage());
        // Using a pixel of the result keeps the compiler from dropping the drawing as unused.
        benchmark::DoNotOptimize(
            canvas.pixel(DungeonScene::STAGE_W / 2, DungeonScene::STAGE_H / 2));
    }
    // Four bytes a pixel: 800 x 1280 x 4 = 4,096,000 bytes per iteration.
    state.SetBytesProcessed(std::int64_t(state.iterations()) * DungeonScene::STAGE_W *
                            DungeonScene::STAGE_H * 4);
}

void renderWindowSoftware(benchmark::State& state, DungeonScene& scene,
                          const std::function<void()>& betweenFrames) {
    // Both hints have to be set before the video subsystem starts, because SDL picks its driver
    // then.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    const platform::PixelSize size{DungeonScene::STAGE_W, DungeonScene::STAGE_H};
    SDL_Window* window = SDL_CreateWindow("bench", 0, 0, size.w, size.h, SDL_WINDOW_HIDDEN);
    if (window) {
        const platform::WindowFit fit = platform::fitToWindow(size, size);
        platform::SurfacePicture picture;
        const platform::Stage& stage = scene.runner().stage();
        picture.present(stage, *window, fit);
        for (auto _ : state) {
            if (betweenFrames) {
                state.PauseTiming();
                betweenFrames();
                state.ResumeTiming();
            }
            if (!picture.present(stage, *window, fit)) {
                state.SkipWithError(SDL_GetError());
                break;
            }
        }
        state.SetBytesProcessed(std::int64_t(state.iterations()) * size.w * size.h * 4);
        SDL_DestroyWindow(window);
    } else {
        state.SkipWithError(SDL_GetError());
    }
    // Balances the successful init above, whether or not the window could be created.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace tantrum::bench
