// The frame clock and timers on virtual time.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/time/Clock.hpp"
#include "platform/time/Timer.hpp"

using namespace platform;

namespace {

/// A clock whose frames and timers write what ran, with the time, into one list.
struct Recorder {
    Clock clock;
    std::vector<std::string> events;
    std::vector<double> times;

    explicit Recorder(double fps = 30) : clock(fps) {}
    void note(const std::string& what) {
        events.push_back(what);
        times.push_back(clock.now());
    }
    std::function<void()> noter(const std::string& what) {
        return [this, what] { note(what); };
    }
};

}  // namespace

TEST(ClockTest, ThirtyFramesTakeExactlyOneSecond) {
    Clock clock(30);
    std::vector<double> times;
    auto c = clock.onFrame([&] { times.push_back(clock.now()); });
    clock.advance(999.9);
    EXPECT_EQ(times.size(), 29u);
    clock.advance(0.1);
    ASSERT_EQ(times.size(), 30u);
    EXPECT_EQ(times.back(), 1000.0);
    clock.advanceTo(60000);
    EXPECT_EQ(clock.frameCount(), 1800u);
    EXPECT_EQ(times.back(), 60000.0);
}

TEST(ClockTest, FramesAndTimersRunInTimeOrderWithTiesInSchedulingOrder) {
    Recorder r;
    auto frames = r.clock.onFrame(r.noter("frame"));
    r.clock.setTimeout(100, r.noter("a"));  // due with frame 3 (100 ms), scheduled first
    r.clock.setTimeout(50, r.noter("b"));
    r.clock.setTimeout(100, r.noter("c"));
    r.clock.setTimeout(10, [&] { r.clock.setTimeout(0, r.noter("nested")); });
    r.clock.advance(100);
    std::vector<std::string> want = {"nested", "frame", "b", "frame", "a", "c", "frame"};
    EXPECT_EQ(r.events, want);
    std::vector<double> wantTimes = {10, 1000.0 / 30, 50, 2000.0 / 30, 100, 100, 100};
    EXPECT_EQ(r.times, wantTimes);
}

TEST(ClockTest, TimerScheduledDuringAFrameForThatTimeRunsAfterIt) {
    Recorder r;
    bool once = false;
    auto frames = r.clock.onFrame([&] {
        r.note("frame");
        if (!once) {
            once = true;
            r.clock.setTimeout(0, r.noter("timer"));
        }
    });
    r.clock.advance(1000.0 / 30);
    EXPECT_EQ(r.events, (std::vector<std::string>{"frame", "timer"}));
}

TEST(ClockTest, CancelledTimerNeverFiresEvenFromACallbackDueAtTheSameTime) {
    Recorder r;
    TimerId second = 0;
    r.clock.setTimeout(40, [&] {
        r.note("first");
        r.clock.cancel(second);
    });
    second = r.clock.setTimeout(40, r.noter("second"));
    TimerId third = r.clock.setTimeout(20, r.noter("third"));
    EXPECT_TRUE(r.clock.pending(third));
    r.clock.cancel(third);
    EXPECT_FALSE(r.clock.pending(third));
    r.clock.cancel(12345);  // unknown ids are ignored
    r.clock.advance(1000);
    EXPECT_EQ(r.events, (std::vector<std::string>{"first"}));
}

TEST(ClockTest, RepeatingTimerKeepsItsPeriodUntilCancelledFromInside) {
    Recorder r;
    TimerId id = 0;
    id = r.clock.setInterval(12, [&] {
        r.note("tick");
        if (r.events.size() == 5)
            r.clock.cancel(id);
    });
    r.clock.advance(1000);
    EXPECT_EQ(r.times, (std::vector<double>{12, 24, 36, 48, 60}));
    EXPECT_FALSE(r.clock.pending(id));
}

TEST(ClockTest, FrameRateChangeTakesEffectFromNowAndBack) {
    Recorder r;
    auto frames = r.clock.onFrame(r.noter("frame"));
    r.clock.advance(50);  // frame at 33.3
    r.clock.setFrameRate(1);
    EXPECT_DOUBLE_EQ(r.clock.nextDueTime(), 1050);
    r.clock.advance(2000);  // frames at 1050 and 2050
    r.clock.setFrameRate(30);
    r.clock.advance(1000);  // 30 frames from 2050 on
    ASSERT_EQ(r.times.size(), 33u);
    EXPECT_DOUBLE_EQ(r.times[1], 1050);
    EXPECT_DOUBLE_EQ(r.times[2], 2050);
    EXPECT_DOUBLE_EQ(r.times[3], 2050 + 1000.0 / 30);
    EXPECT_DOUBLE_EQ(r.times.back(), 3050);
}

TEST(ClockTest, SettingTheSameRateKeepsTheFrameTimes) {
    Clock clock(30);
    clock.advance(20);
    clock.setFrameRate(30);
    EXPECT_DOUBLE_EQ(clock.nextDueTime(), 1000.0 / 30);
}

TEST(ClockTest, WithoutCatchUpLateFramesAreDroppedButTimersAllRun) {
    Recorder r;
    r.clock.setCatchUp(false);
    auto frames = r.clock.onFrame(r.noter("frame"));
    for (int i = 1; i <= 4; ++i)
        r.clock.setTimeout(i * 100, r.noter("timer"));
    r.clock.advanceTo(450);
    EXPECT_EQ(std::count(r.events.begin(), r.events.end(), "frame"), 1);
    EXPECT_EQ(std::count(r.events.begin(), r.events.end(), "timer"), 4);
    EXPECT_EQ(r.clock.now(), 450);
    // The frame grid stays: the next frame is the first one after 450 ms.
    EXPECT_DOUBLE_EQ(r.clock.nextDueTime(), 14 * 1000.0 / 30);
}

TEST(ClockTest, FrameHandlersRunInOrderAndMayChangeTheListSafely) {
    Clock clock(30);
    std::vector<std::string> ran;
    Connection second, added;
    Connection first = clock.onFrame([&] {
        ran.push_back("first");
        second.disconnect();  // removed before its turn in this frame: skipped
        if (!added.connected())
            added = clock.onFrame([&] { ran.push_back("added"); });
    });
    second = clock.onFrame([&] { ran.push_back("second"); });
    Connection self;
    self = clock.onFrame([&] {
        ran.push_back("self");
        self.disconnect();
    });
    clock.advance(1000.0 / 30);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "self"}));
    ran.clear();
    clock.advance(1000.0 / 30);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "added"}));
}

TEST(ClockTest, ConnectionOutlivingTheClockIsSafe) {
    Connection c;
    {
        Clock clock;
        c = clock.onFrame([] {});
    }
    c.disconnect();
    EXPECT_FALSE(c.connected());
}

TEST(ClockTest, WallClockIsTheStartPlusVirtualTime) {
    Clock clock;
    clock.setWallClockStart(1'000'000);
    clock.advance(1500);
    EXPECT_EQ(clock.wallClockMs(), 1'001'500);
    clock.useSystemWallClock(true);
    EXPECT_GT(clock.wallClockMs(), 1'600'000'000'000);
}

TEST(ClockTest, TimerObjectRestartsStopsAndCancelsOnDestruction) {
    Clock clock;
    int fired = 0;
    Timer hold(clock, 200, false, [&] { ++fired; });
    hold.start();
    clock.advance(150);
    hold.start();  // restart: counts from now
    clock.advance(150);
    EXPECT_EQ(fired, 0);
    EXPECT_TRUE(hold.running());
    clock.advance(50);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(hold.running());
    {
        Timer gone(clock, 10, true, [&] { ++fired; });
        gone.start();
    }
    hold.start();
    hold.stop();
    clock.advance(1000);
    EXPECT_EQ(fired, 1);
}
