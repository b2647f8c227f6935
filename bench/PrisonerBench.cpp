// One dungeon frame of the prisoner (world step plus sprites) beside the bare world step.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "action/model/AssetFiles.hpp"
#include "action/model/AtlasFile.hpp"
#include "action/model/vo/PreparedBitmap.hpp"
#include "action/view/components/gameview/Engine.hpp"
#include "action/view/components/gameview/actors/DungeonBoss.hpp"
#include "platform/app/HeadlessRunner.hpp"
#include "platform/display/Stage.hpp"

namespace {

namespace fs = std::filesystem;
using namespace tantrum;

/// A bare screen holding the engine and the prisoner's sprites.
class BenchScreen : public platform::Sprite, public PrisonerScreen {
  public:
    Engine& engine() override { return *engine_; }
    std::shared_ptr<platform::Bitmap> graphicsDataByName(const std::string& id) const override {
        // Searches the list that Scene fills before it builds the actor; the atlas lookup below
        // reads the same list.
        return findPrepared(&artwork, id);
    }
    std::shared_ptr<const Atlas> atlasByName(const std::string& id) const override {
        return findPreparedAtlas(&artwork, id);
    }
    // The screen is its own actor layer, so the engine and the prisoner's sprites share one
    // parent.
    platform::DisplayObjectContainer& actorLayer() override { return *this; }
    std::size_t actorInsertIndex() const override { return 0; }
    void showBlood(const std::vector<int>&) override {}

    std::shared_ptr<Engine> engine_ = std::make_shared<Engine>();
    PreparedBitmapList artwork;
};

/// The boss hanging still on an 800 x 1280 stage with the real artwork.
struct Scene {
    // The order matters: the actor is handed the screen when it is built, so the engine and the
    // sheet's bitmap and atlas must be in place first.
    Scene() : runner(options()), screen(std::make_shared<BenchScreen>()) {
        runner.stage().addChild(screen);
        screen->addChild(screen->engine_);
        const auto sheet = std::string(DungeonBoss::SHEET);
        const AssetFiles files(TANTRUM_ASSET_DIR);
        screen->artwork.push_back(
            {sheet,
             std::make_shared<platform::Bitmap>(platform::BitmapData::loadPng(files.bitmap(sheet))),
             std::make_shared<const Atlas>(AtlasFile::load(files.atlas(sheet)))});
        actor = std::make_unique<DungeonBoss>(*screen, 2.0);
        // Thirty untimed frames let the doll come to rest before anything is measured.
        for (int i = 0; i < 30; ++i)
            frame();
    }
    static platform::RunOptions options() {
        platform::RunOptions o;
        o.assetDir = TANTRUM_ASSET_DIR;
        o.quiet = true;
        return o;
    }
    /// The dungeon's frame for the prisoner: world step, then the sprites.
    void frame() {
        screen->engine_->update();
        actor->update();
    }

    // Members are destroyed in reverse order, so the actor goes before the screen it was built on.
    platform::HeadlessRunner runner;
    std::shared_ptr<BenchScreen> screen;
    std::unique_ptr<AbstractActor> actor;
};

// Call this before building a Scene, which loads this atlas; on true the benchmark is already
// marked skipped and the caller just returns.
bool artworkMissing(benchmark::State& state) {
    const fs::path atlas = AssetFiles(TANTRUM_ASSET_DIR).atlas(DungeonBoss::SHEET);
    if (fs::exists(atlas))
        return false;
    state.SkipWithError(("the artwork is missing: " + atlas.string()).c_str());
    return true;
}

// Times the engine's update and the actor's update together; the difference from BM_WorldStepOnly
// is what they cost beyond the bare step.
void BM_PrisonerFrame(benchmark::State& state) {
    if (artworkMissing(state))
        return;
    Scene scene;
    b2Body* torso = scene.actor->body();
    for (auto _ : state) {
        torso->SetAwake(true);  // keep the doll simulated, as when it is touched
        scene.frame();
    }
}
BENCHMARK(BM_PrisonerFrame);

void BM_WorldStepOnly(benchmark::State& state) {
    if (artworkMissing(state))
        return;
    Scene scene;
    b2Body* torso = scene.actor->body();
    // These raw pointers are fetched once, outside the timed loop, and stay usable because the
    // scene outlives the loop.
    b2World* world = scene.screen->engine_->world();
    const float step = static_cast<float>(scene.screen->engine_->step());
    for (auto _ : state) {
        // Box2D leaves sleeping bodies out of its solving, so a doll at rest would make the step
        // look far cheaper than it is in play.
        torso->SetAwake(true);
        // Steps the world directly, past the engine's update, so no sprite is moved here.
        world->Step(step, Engine::VELOCITY_ITERATIONS, Engine::POSITION_ITERATIONS);
    }
}
BENCHMARK(BM_WorldStepOnly);

}  // namespace
