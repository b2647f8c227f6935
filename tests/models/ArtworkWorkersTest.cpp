// The workers that prepare the artwork: the splash's bitmaps first and alone, the rest once
// released.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "ModelFixtures.hpp"
#include "action/model/ArtworkPipeline.hpp"
#include "action/model/AssetFiles.hpp"
#include "action/model/vo/BitmapCatalogue.hpp"
#include "platform/display/BitmapData.hpp"

namespace tantrum {
namespace {

using namespace std::chrono_literals;

class ArtworkWorkersTest : public ::testing::Test {
  protected:
    void SetUp() override { test::writeAllBitmaps(assets.path(), 32, 20, 1000, 40); }

    /// Waits up to ten seconds for bitmaps first to end to be ready.
    static bool readyWithin(const ArtworkPipeline& pipeline, std::size_t first, std::size_t end) {
        for (int i = 0; i < 10000 && !pipeline.ready(first, end); ++i)
            std::this_thread::sleep_for(1ms);
        return pipeline.ready(first, end);
    }

    platform::TempPath assets = test::tempDir();
    AssetFiles files{assets.path()};
};

TEST_F(ArtworkWorkersTest, TheWorkersPrepareTheSplashAloneUntilReleased) {
    ArtworkPipeline pipeline(files, 0.5, 400, 3);
    ASSERT_TRUE(readyWithin(pipeline, 0, SPLASH_BITMAP_COUNT));
    // Held workers start nothing else, however long they are left.
    std::this_thread::sleep_for(200ms);
    for (std::size_t i = SPLASH_BITMAP_COUNT; i < BITMAP_IDENTITIES.size(); ++i)
        ASSERT_FALSE(pipeline.ready(i, i + 1)) << BITMAP_IDENTITIES[i];

    pipeline.release();
    EXPECT_TRUE(readyWithin(pipeline, 0, BITMAP_IDENTITIES.size()));
}

TEST_F(ArtworkWorkersTest, TakingABitmapPastTheSplashReleasesTheWorkers) {
    ArtworkPipeline pipeline(files, 0.5, 400, 2);
    EXPECT_TRUE(pipeline.take(BITMAP_IDENTITIES.size() - 1));
    EXPECT_TRUE(readyWithin(pipeline, 0, BITMAP_IDENTITIES.size() - 1));
}

TEST_F(ArtworkWorkersTest, ABitmapTakenCountsAsReady) {
    // As where the game's thread may not wait: the splash's bitmaps taken ahead, then the
    // timed sequence asks whether they are ready.
    ArtworkPipeline pipeline(files, 0.5, 400, 2);
    for (std::size_t i = 0; i < SPLASH_BITMAP_COUNT; ++i)
        ASSERT_TRUE(pipeline.take(i));
    EXPECT_TRUE(pipeline.ready(0, SPLASH_BITMAP_COUNT));
}

TEST_F(ArtworkWorkersTest, APipelineEndsWhileItsWorkersAreHeld) {
    auto pipeline = std::make_unique<ArtworkPipeline>(files, 0.5, 400, 4);
    ASSERT_TRUE(readyWithin(*pipeline, 0, SPLASH_BITMAP_COUNT));
    pipeline.reset();  // joins the held workers: a hang here fails by the test's timeout
    SUCCEED();
}

}  // namespace
}  // namespace tantrum
