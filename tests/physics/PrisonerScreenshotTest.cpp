// Each prisoner hanging in the dungeon after one second, drawn with the real artwork and
// written as a picture for review.

#include <gtest/gtest.h>

#include <filesystem>

#include "PhysicsFixture.hpp"
#include "action/model/AssetFiles.hpp"
#include "action/model/AtlasFile.hpp"
#include "action/model/vo/PrisonerFrames.hpp"
#include "platform/display/Stage.hpp"
#include "platform/render/SoftwareCanvas.hpp"
#include "platform/time/Clock.hpp"

namespace tantrum {
namespace {

namespace fs = std::filesystem;

constexpr int WIDTH = 800;
constexpr int HEIGHT = 1280;
constexpr const char* BACKGROUND = "GameViewBack";

// A namespace-scope constant, built from the compile-time directory before any test runs and
// shared by all five cases.
const AssetFiles ASSETS(TANTRUM_ASSET_DIR);

/// The real artwork at ratio 1, where a prepared bitmap is the decoded sheet itself.
std::shared_ptr<platform::Bitmap> prepared(std::string_view identity) {
    return std::make_shared<platform::Bitmap>(
        platform::BitmapData::loadPng(ASSETS.bitmap(identity)));
}

class PrisonerScreenshot : public ::testing::TestWithParam<int> {};

TEST_P(PrisonerScreenshot, HangsOnTheDungeonBackground) {
    const int index = GetParam();
    const std::string_view sheet = DUNGEON_SHEETS[static_cast<std::size_t>(index)];
    // The files are checked before anything is loaded, and ASSERT_TRUE leaves the test at the
    // first missing one, so the failure names a path.
    for (const fs::path& file :
         {ASSETS.bitmap(BACKGROUND), ASSETS.bitmap(sheet), ASSETS.atlas(sheet)})
        ASSERT_TRUE(fs::exists(file))
            << "The artwork is missing: " << file << " (the assets target draws it).";

    platform::HeadlessRunner runner(test::quietRun(WIDTH, HEIGHT, 1, TANTRUM_ASSET_DIR));
    auto screen = std::make_shared<test::TestScreen>();
    runner.stage().addChild(screen);
    screen->build();
    const auto back = prepared(BACKGROUND);
    // Dividing by 2.0 keeps the half pixel until trunc drops it: a picture 1025 wide gives -112.5
    // and is placed at -112, a whole pixel.
    back->setX(std::trunc((WIDTH - back->data()->width()) / 2.0));
    screen->background->addChild(back);
    screen->prepared.push_back(
        {std::string(sheet), prepared(sheet),
         std::make_shared<const Atlas>(AtlasFile::load(ASSETS.atlas(sheet)))});

    // The reference picture must be taken before the actor is made: the pixel comparison at the
    // end needs a stage that shows the background alone.
    platform::SoftwareCanvas empty(WIDTH, HEIGHT);
    empty.draw(runner.stage());

    auto actor = test::prisonerMakers()[static_cast<std::size_t>(index)](*screen, 2.0);
    // The world steps before the sprites are updated, so each frame draws the pose just computed,
    // in the same order as DungeonRun::frame.
    platform::Handle frames = runner.clock().onFrame([&] {
        screen->engine().update();
        actor->update();
    });
    runner.advance(1000);

    const fs::path shot =
        fs::path(TANTRUM_TEST_OUTPUT_DIR) /
        ("prisoner-" + test::prisonerNames()[static_cast<std::size_t>(index)] + ".png");
    runner.shot(shot);
    EXPECT_TRUE(fs::exists(shot));

    // Every picture covers its body's centre.
    platform::SoftwareCanvas drawn(WIDTH, HEIGHT);
    drawn.draw(runner.stage());
    for (std::size_t i = 0; i < ACTOR_PART_COUNT; ++i) {
        // Box2D keeps positions in metres, so they are scaled to stage pixels before the canvas is
        // sampled.
        const b2Vec2 at =
            Engine::PIXELS_PER_METRE * actor->bodyOf(static_cast<ActorPart>(i))->GetPosition();
        const int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
        // A pixel that differs from the empty dungeon shows that something was drawn there, though
        // not which part. EXPECT lets the loop go on and report each uncovered part.
        EXPECT_NE(drawn.pixel(x, y), empty.pixel(x, y))
            << BODY_BLUEPRINTS[i].suffix << " is not drawn over its body at " << x << "," << y;
    }
}

// Range excludes its upper bound, so the indices are 0 to 4, and the class name becomes the suffix
// of the test's name.
INSTANTIATE_TEST_SUITE_P(All, PrisonerScreenshot, ::testing::Range(0, 5),
                         [](const auto& info) { return test::prisonerNames()[info.param]; });

}  // namespace
}  // namespace tantrum
