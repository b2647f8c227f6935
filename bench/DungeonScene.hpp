#pragma once
// The dungeon benchmarks' shared scene: the whole game headless on the dungeon with the
// boss held by the finger, and the screen drawn by the software renderer.

#include <benchmark/benchmark.h>

#include <functional>

#include "platform/app/HeadlessRunner.hpp"

namespace tantrum {

class GameView;

namespace bench {

/// The game run at 800 x 1280 to the dungeon with the boss; `beforePress` runs on the
/// shown dungeon (choosing a tool, say), then the finger goes down on the torso and stays
/// there for `holdMs`.
class DungeonScene {
  public:
    static constexpr int STAGE_W = 800;
    static constexpr int STAGE_H = 1280;

    explicit DungeonScene(const std::function<void(DungeonScene&)>& beforePress = {},
                          double holdMs = 500);
    ~DungeonScene();
    DungeonScene(const DungeonScene&) = delete;
    DungeonScene& operator=(const DungeonScene&) = delete;

    GameView& view() const;
    platform::HeadlessRunner& runner() { return runner_; }
    /// Keeps the doll simulated, as a moving finger does.
    void wake() const;

    /// True, with `state` skipped and the reason given, when the built assets are missing.
    static bool assetsMissing(benchmark::State& state);

  private:
    platform::HeadlessRunner runner_;
};

/// Draws `scene`'s whole stage with the software renderer once per iteration (the textures
/// made once before timing), counting the stage's bytes.
void renderSoftware(benchmark::State& state, DungeonScene& scene);

/// Draws `scene`'s whole stage once per iteration as the window does where there is no GPU:
/// pixman into a window's own surface (SDL's dummy video driver keeps it in memory, as X
/// keeps the shared memory of a real one), then the surface shown. `betweenFrames` runs
/// untimed before each drawing (the next frame of a working tool, say).
void renderWindowSoftware(benchmark::State& state, DungeonScene& scene,
                          const std::function<void()>& betweenFrames = {});

}  // namespace bench
}  // namespace tantrum
