// The web backend's pure decisions: the stage for a viewport, a device-motion reading in
// the game's units, and when the saved state is copied to the browser's storage.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/app/StageFit.hpp"
#include "platform/input/ReadingLimits.hpp"
#include "platform/web/MotionReading.hpp"
#include "platform/web/SyncQueue.hpp"
#include "platform/web/WebStage.hpp"

using namespace platform;

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

PixelSize fitted(double cssW, double cssH, double ratio) {
    const StageFit f = fitStage(cssW, cssH, ratio);
    return {f.width, f.height};
}

void expectSize(PixelSize got, PixelSize want, const char* what) {
    EXPECT_EQ(got.w, want.w) << what;
    EXPECT_EQ(got.h, want.h) << what;
}

TEST(WebStageSizeTest, APortraitViewportGetsThePagesFittedStage) {
    expectSize(webStageSize(360, 800, 3, true), fitted(360, 800, 3), "phone 360x800 at 3");
    expectSize(webStageSize(412, 915, 2.625, true), fitted(412, 915, 2.625), "412x915 at 2.625");
    expectSize(webStageSize(768, 1024, 2, true), fitted(768, 1024, 2), "tablet 3:4 at 2");
    expectSize(webStageSize(500, 900, 1, false), fitted(500, 900, 1), "desktop portrait window");
}

TEST(WebStageSizeTest, ALandscapeViewportStillGetsAPortraitStage) {
    // A phone started on its side: the stage of its screen turned upright.
    expectSize(webStageSize(800, 360, 3, true), fitted(360, 800, 3), "phone on its side");
    // A desktop window: its height, the design's 5:8 wide.
    expectSize(webStageSize(1600, 900, 1, false), {562, 900}, "desktop landscape window");
}

TEST(WebStageSizeTest, NonsenseSizesCountAsOnePixel) {
    expectSize(webStageSize(NaN, -5, 0, false), {1, 1}, "nonsense");
}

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
    EXPECT_DOUBLE_EQ(r->x, MAX_TILT_G);
    EXPECT_DOUBLE_EQ(r->y, -MAX_TILT_G);
    EXPECT_DOUBLE_EQ(r->z, MAX_TILT_G);
}

TEST(WebMotionReadingTest, NoGravityAtAllIsABrowserWithoutASensor) {
    EXPECT_FALSE(motionReading(0, 0, 0));
    EXPECT_TRUE(motionReading(0, 0, 9.8));  // lying flat on a table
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
