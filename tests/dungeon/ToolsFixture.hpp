#pragma once
// The tools' layers on a headless run of their own: a made-up screen holding the
// mechanisms and particle layers over made-up sheets whose frames are filled with colours
// that tell them apart.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "action/view/components/abstract/GraphicsHolder.hpp"
#include "platform/Handle.hpp"
#include "platform/app/HeadlessRunner.hpp"
#include "platform/display/Sprite.hpp"

namespace tantrum {

class AbstractContainer;
class AbstractEmmiter;
class EffectsManager;
class EmmitersManager;

namespace tools {

/// A screen with the prepared-bitmap list, as the dungeon offers its layers.
class ToolsScreen : public platform::Sprite, public GraphicsHolder {};

/// Each test gets a fresh run with its own stage size and seed.
class ToolsFixture : public ::testing::Test {
  protected:
    static constexpr double FRAME_MS = 1000.0 / 30;

    void TearDown() override;

    /// Starts a run: the made-up artwork at the stage's ratio, the screen on the stage, the
    /// particle layer and the mechanisms layer above it.
    void start(int width = 400, int height = 640, std::uint64_t seed = 3);
    platform::HeadlessRunner& run() { return *runner_; }
    EffectsManager& effects() const { return *effects_; }
    EmmitersManager& emmiters() const { return *emmiters_; }
    ToolsScreen& screen() const { return *screen_; }
    /// Runs exactly `count` more frames.
    void frames(int count);
    /// Virtual milliseconds since the run started.
    double now();

    /// The machine frame number (1 ...) whose colour the canvas's top-left pixel has, or 0.
    static int frameOn(const AbstractContainer& container);
    /// The emitter atlas cell whose colour the canvas's top-left pixel has, or -1.
    static int cellOn(const AbstractEmmiter& emmiter);
    /// Sounds raised with "PlaySound" on the screen, and the virtual time of each.
    const std::vector<std::string>& sounds() const { return sounds_; }
    const std::vector<double>& soundTimes() const { return soundTimes_; }

  private:
    std::unique_ptr<platform::HeadlessRunner> runner_;
    std::shared_ptr<ToolsScreen> screen_;
    std::shared_ptr<EffectsManager> effects_;
    std::shared_ptr<EmmitersManager> emmiters_;
    std::vector<std::string> sounds_;
    std::vector<double> soundTimes_;
    platform::Handle soundListener_;
};

}  // namespace tools
}  // namespace tantrum
