// The artwork prepared in slices on the caller's thread, as where there are no worker
// threads (a web page without them).

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "ModelFixtures.hpp"
#include "action/model/ArtworkPipeline.hpp"
#include "action/model/AssetFiles.hpp"
#include "action/model/vo/BitmapCatalogue.hpp"
#include "action/model/vo/BitmapVO.hpp"
#include "platform/Errors.hpp"
#include "platform/display/BitmapData.hpp"

namespace tantrum {
namespace {

using std::chrono::milliseconds;

// Drives an artwork pipeline that has no workers, so each bitmap is prepared on the test's own
// thread. A slice is one call of prepareSome() with a time budget; it returns false once nothing
// is left, and take() hands over a result or throws its error. The fixture PNGs are 32 x 20, the
// wide backgrounds 1000 x 40, and each pipeline runs at ratio 0.5 for a 400-wide stage.
class ArtworkSlicesTest : public ::testing::Test {
  protected:
    void SetUp() override { test::writeAllBitmaps(assets.path(), 32, 20, 1000, 40); }
    // Declared before files, whose initializer reads its path.
    platform::TempPath assets = test::tempDir();
    AssetFiles files{assets.path()};
};

TEST_F(ArtworkSlicesTest, ANoTimeBudgetStillPreparesOneBitmapPerSlice) {
    ArtworkPipeline pipeline(files, 0.5, 400, 0);
    // Starts at 1 because the loop counts only the calls that return true: the call that prepares
    // the last bitmap already returns false.
    std::size_t slices = 1;
    while (pipeline.prepareSome(milliseconds(0)))
        ++slices;
    EXPECT_EQ(slices, BITMAP_IDENTITIES.size());
    EXPECT_TRUE(pipeline.allStarted());
    EXPECT_FALSE(pipeline.prepareSome(milliseconds(0)));  // nothing left: does nothing
    // Halving turns 32 into 16 and a background's 1000 into 500, which is then cut to 400.
    for (std::size_t i = 0; i < BITMAP_IDENTITIES.size(); ++i)
        EXPECT_EQ(pipeline.take(i)->width(), BitmapVO::isCropped(BITMAP_IDENTITIES[i]) ? 400 : 16)
            << BITMAP_IDENTITIES[i];
}

TEST_F(ArtworkSlicesTest, AnAmpleBudgetPreparesEverythingInOneSlice) {
    ArtworkPipeline pipeline(files, 0.5, 400, 0);
    EXPECT_FALSE(pipeline.prepareSome(milliseconds(60000)));
    EXPECT_TRUE(pipeline.allStarted());
}

TEST_F(ArtworkSlicesTest, SlicesStartWithTheSplashAndLeaveWhatTakeAlreadyPrepared) {
    ArtworkPipeline pipeline(files, 0.5, 400, 0);
    auto taken = pipeline.take(SPLASH_BITMAP_COUNT);  // prepared here, before any slice
    for (std::size_t i = 0; i < SPLASH_BITMAP_COUNT; ++i)
        ASSERT_TRUE(pipeline.prepareSome(milliseconds(0)));
    EXPECT_FALSE(pipeline.allStarted());
    while (pipeline.prepareSome(milliseconds(0))) {
    }
    for (std::size_t i = 0; i < BITMAP_IDENTITIES.size(); ++i) {
        // This one was handed out before the slices ran.
        if (i != SPLASH_BITMAP_COUNT) {
            EXPECT_TRUE(pipeline.take(i)) << BITMAP_IDENTITIES[i];
        }
    }
    EXPECT_TRUE(taken);
}

TEST_F(ArtworkSlicesTest, AFailureInASliceIsThrownByTakeForThatBitmap) {
    std::filesystem::remove(files.bitmap(BITMAP_IDENTITIES[5]));
    ArtworkPipeline pipeline(files, 0.5, 400, 0);
    while (pipeline.prepareSome(milliseconds(60000))) {  // never throws
    }
    // The neighbours show that the failure stays with bitmap 5.
    EXPECT_TRUE(pipeline.take(4));
    EXPECT_THROW(pipeline.take(5), platform::AssetError);
    EXPECT_TRUE(pipeline.take(6));
}

}  // namespace
}  // namespace tantrum
