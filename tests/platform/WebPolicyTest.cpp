// The web backend's pure decisions: the stage for a viewport, a device-motion reading in
// the game's units, and when the saved state is copied to the browser's storage.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/web/MotionReading.hpp"
#include "platform/web/StageFit.hpp"
#include "platform/web/SyncQueue.hpp"

using namespace platform;

namespace {

struct StageCase {
    const char* what;
    double cssW, cssH, ratio;
    bool handheld;
    int w, h;
};

class WebStageSizeTest : public ::testing::TestWithParam<StageCase> {};

TEST_P(WebStageSizeTest, IsThePortraitViewportInDevicePixelsAtMost2560High) {
    const StageCase& c = GetParam();
    const PixelSize s = webStageSize(c.cssW, c.cssH, c.ratio, c.handheld);
    EXPECT_EQ(s.w, c.w) << c.what;
    EXPECT_EQ(s.h, c.h) << c.what;
}

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Viewports, WebStageSizeTest,
    ::testing::Values(
        StageCase{"phone 360x800 at 3", 360, 800, 3, true, 1080, 2400},
        StageCase{"phone 412x915 at 2.625", 412, 915, 2.625, true, 1082, 2402},
        StageCase{"tall phone capped, aspect kept", 412, 915, 3.5, true, 1153, 2560},
        StageCase{"tablet 3:4 at 2", 768, 1024, 2, true, 1536, 2048},
        StageCase{"phone started in landscape: the upright screen", 800, 360, 3, true, 1080, 2400},
        StageCase{"desktop window: its height, 5:8 wide", 1600, 900, 1, false, 563, 900},
        StageCase{"desktop portrait window as it is", 500, 900, 1, false, 500, 900},
        StageCase{"nonsense counts as 1", NaN, -5, 0, false, 1, 1}));

TEST(WebMotionReadingTest, UprightPhoneAtRestReadsOneGUpAsTheDesktopSensorDoes) {
    auto r = motionReading(0, 9.80665, 0);
    ASSERT_TRUE(r);
    EXPECT_DOUBLE_EQ(r->x, 0);
    EXPECT_DOUBLE_EQ(r->y, 1);
    EXPECT_DOUBLE_EQ(r->z, 0);
}

TEST(WebMotionReadingTest, TiltKeepsItsSignOnEveryAxis) {
    // Right edge down: gravity's reaction leans towards -x, as the arrow keys' +-0.25 g.
    auto r = motionReading(-2.4516625, 9.5, 1.0);
    ASSERT_TRUE(r);
    EXPECT_NEAR(r->x, -0.25, 1e-12);
    EXPECT_NEAR(r->y, 9.5 / 9.80665, 1e-12);
    EXPECT_NEAR(r->z, 1.0 / 9.80665, 1e-12);
}

TEST(WebMotionReadingTest, ShakesAreClampedToAFewG) {
    auto r = motionReading(500, -500, 60);
    ASSERT_TRUE(r);
    EXPECT_DOUBLE_EQ(r->x, MAX_MOTION_G);
    EXPECT_DOUBLE_EQ(r->y, -MAX_MOTION_G);
    EXPECT_DOUBLE_EQ(r->z, MAX_MOTION_G);
}

TEST(WebMotionReadingTest, NonFiniteReadingsAreDropped) {
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_FALSE(motionReading(NaN, 9.8, 0));
    EXPECT_FALSE(motionReading(0, inf, 0));
    EXPECT_FALSE(motionReading(0, 9.8, -inf));
}

TEST(WebSyncQueueTest, OneCopyAtATimeAndOneMoreForEverySaveMeanwhile) {
    SyncQueue q;
    EXPECT_TRUE(q.request());   // starts
    EXPECT_FALSE(q.request());  // waits for the one under way
    EXPECT_FALSE(q.request());  // still only one more
    SyncQueue::After a = q.finished(true);
    EXPECT_TRUE(a.startAnother);
    EXPECT_FALSE(a.report);
    EXPECT_TRUE(q.busy());
    a = q.finished(true);
    EXPECT_FALSE(a.startAnother);
    EXPECT_FALSE(q.busy());
    EXPECT_TRUE(q.request());  // idle again: starts at once
}

TEST(WebSyncQueueTest, AFailureIsReportedOnceUntilACopySucceeds) {
    SyncQueue q;
    const bool outcomes[] = {false, false, false, true, false};
    const bool reported[] = {true, false, false, false, true};
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(q.request());
        EXPECT_EQ(q.finished(outcomes[i]).report, reported[i]) << "copy " << i;
    }
}

TEST(WebSyncQueueTest, AFailedCopyStillRunsTheSaveThatCameMeanwhile) {
    SyncQueue q;
    ASSERT_TRUE(q.request());
    EXPECT_FALSE(q.request());
    SyncQueue::After a = q.finished(false);
    EXPECT_TRUE(a.report);
    EXPECT_TRUE(a.startAnother);
}

}  // namespace
