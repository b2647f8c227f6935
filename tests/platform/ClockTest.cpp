// The frame clock and timers on virtual time.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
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
    // Destroying a Handle cancels its work, so handles that a test does not name are kept here.
    // Being declared last, they go first, while the clock and the lists still exist.
    std::vector<Handle> held;

    explicit Recorder(double fps = 30) : clock(fps) {}
    void note(const std::string& what) {
        events.push_back(what);
        // Inside a callback now() is the time the work was due, not the target of the running
        // advance().
        times.push_back(clock.now());
    }
    std::function<void()> noter(const std::string& what) {
        // Captures `this`, so a Recorder must stay where it is once work is scheduled.
        return [this, what] { note(what); };
    }
    /// Keeps the work scheduled for the rest of the test.
    void hold(Handle h) { held.push_back(std::move(h)); }
};

}  // namespace

TEST(ClockTest, ThirtyFramesTakeExactlyOneSecond) {
    Clock clock(30);
    std::vector<double> times;
    auto c = clock.onFrame([&] { times.push_back(clock.now()); });
    // Frame 29 falls at 966.7 ms and frame 30 at 1000 ms, so 999.9 stops just short of it.
    clock.advance(999.9);
    EXPECT_EQ(times.size(), 29u);
    clock.advance(0.1);
    ASSERT_EQ(times.size(), 30u);
    // Compared exactly: adding up 1000 / 30 thirty times could drift by a rounding error, which
    // the frame times must not show.
    EXPECT_EQ(times.back(), 1000.0);
    clock.advanceTo(60000);
    EXPECT_EQ(clock.frameCount(), 1800u);
    EXPECT_EQ(times.back(), 60000.0);
}

TEST(ClockTest, FramesAndTimersRunInTimeOrderWithTiesInSchedulingOrder) {
    Recorder r;
    auto frames = r.clock.onFrame(r.noter("frame"));
    r.hold(r.clock.after(100, r.noter("a")));  // due with frame 3 (100 ms), scheduled first
    r.hold(r.clock.after(50, r.noter("b")));
    r.hold(r.clock.after(100, r.noter("c")));
    // The outer timer notes nothing itself. Its zero-delay child still runs within the same
    // advance(), at 10 ms.
    r.hold(r.clock.after(10, [&] { r.hold(r.clock.after(0, r.noter("nested"))); }));
    r.clock.advance(100);
    // Frame 3 comes after "a" and "c" although all three are due at 100 ms, which fits its being
    // scheduled when frame 2 ran, later than both timers.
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
            // Due at the very time of the running frame; it waits for the handler to finish and
            // then runs in the same advance().
            r.hold(r.clock.after(0, r.noter("timer")));
        }
    });
    r.clock.advance(1000.0 / 30);
    EXPECT_EQ(r.events, (std::vector<std::string>{"frame", "timer"}));
}

TEST(ClockTest, CancelledTimerNeverFiresEvenFromACallbackDueAtTheSameTime) {
    Recorder r;
    Handle second;
    Handle first = r.clock.after(40, [&] {
        r.note("first");
        // `second` is captured by reference and assigned further down, before the clock moves.
        // Both are due at 40 ms, so the cancel must work on work already due.
        second.cancel();
    });
    second = r.clock.after(40, r.noter("second"));
    Handle third = r.clock.after(20, r.noter("third"));
    EXPECT_TRUE(third.active());
    third.cancel();
    EXPECT_FALSE(third.active());
    third.cancel();  // twice: nothing
    { Handle dropped = r.clock.after(30, r.noter("dropped")); }
    r.clock.advance(1000);
    EXPECT_FALSE(first.active());  // a one-shot that has run is no longer scheduled
    EXPECT_EQ(r.events, (std::vector<std::string>{"first"}));
}

TEST(ClockTest, RepeatingTimerKeepsItsPeriodUntilCancelledFromInside) {
    Recorder r;
    Handle ticks;
    ticks = r.clock.every(12, [&] {
        r.note("tick");
        // A repeating timer stays active during its own callback, and cancelling it there must
        // prevent the sixth tick.
        EXPECT_TRUE(ticks.active());
        if (r.events.size() == 5)
            ticks.cancel();
    });
    r.clock.advance(1000);
    EXPECT_EQ(r.times, (std::vector<double>{12, 24, 36, 48, 60}));
    EXPECT_FALSE(ticks.active());
}

TEST(ClockTest, FrameRateChangeTakesEffectFromNowAndBack) {
    Recorder r;
    auto frames = r.clock.onFrame(r.noter("frame"));
    r.clock.advance(50);  // frame at 33.3
    r.clock.setFrameRate(1);
    // The new period counts from the moment of change: 50 + 1000. The frame that was due at 66.7
    // ms is gone.
    EXPECT_DOUBLE_EQ(r.clock.nextDueTime(), 1050);
    r.clock.advance(2000);  // frames at 1050 and 2050
    r.clock.setFrameRate(30);
    r.clock.advance(1000);  // 30 frames from 2050 on
    // One frame before the change, two at the slow rate, then thirty.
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
    // Starting over from the current time would have given 20 + 33.3 = 53.3 ms.
    EXPECT_DOUBLE_EQ(clock.nextDueTime(), 1000.0 / 30);
}

TEST(ClockTest, WithoutCatchUpLateFramesAreDroppedButTimersAllRun) {
    Recorder r;
    r.clock.setCatchUp(false);
    auto frames = r.clock.onFrame(r.noter("frame"));
    for (int i = 1; i <= 4; ++i)
        r.hold(r.clock.after(i * 100, r.noter("timer")));
    // In one jump 13 frames fall due, the last at 433.3 ms, yet one runs. Timers are not dropped.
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
    // Declared ahead so that the handlers can refer to handles assigned later.
    Handle second, added;
    Handle first = clock.onFrame([&] {
        ran.push_back("first");
        second.cancel();  // removed before its turn in this frame: skipped
        // Added while a frame is running, so it has its first turn in the next frame. The check
        // keeps later frames from adding it again.
        if (!added.active())
            added = clock.onFrame([&] { ran.push_back("added"); });
    });
    second = clock.onFrame([&] { ran.push_back("second"); });
    Handle self;
    self = clock.onFrame([&] {
        ran.push_back("self");
        // A handler may remove itself while it runs.
        self.cancel();
    });
    clock.advance(1000.0 / 30);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "self"}));
    ran.clear();
    clock.advance(1000.0 / 30);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "added"}));
}

TEST(ClockTest, HandlesOutlivingTheClockDoNothing) {
    Handle frame, once, repeating;
    // The lambda is called on the spot, so its clock is destroyed on return while the handles and
    // the ClockRef live on.
    ClockRef ref = [&] {
        Clock clock;
        frame = clock.onFrame([] {});
        once = clock.after(100, [] {});
        repeating = clock.every(100, [] {});
        EXPECT_TRUE(frame.active() && once.active() && repeating.active());
        return clock.ref();
    }();
    EXPECT_FALSE(frame.active());
    EXPECT_FALSE(once.active());
    EXPECT_FALSE(repeating.active());
    frame.cancel();
    Handle late = ref.after(10, [] {});  // nothing to schedule on
    EXPECT_FALSE(late.active());
}  // `once` and `repeating` go here, after the clock: nothing happens

TEST(ClockTest, MovingAHandleKeepsTheWorkAndReleaseLetsItRun) {
    Recorder r;
    Handle a = r.clock.after(10, r.noter("moved"));
    Handle b = std::move(a);
    // The moved-from handle is empty, so its destruction does not cancel the work that now belongs
    // to `b`.
    EXPECT_FALSE(a.active());
    EXPECT_TRUE(b.active());
    Handle c = r.clock.after(20, r.noter("replaced"));
    c = r.clock.after(30, r.noter("replacement"));  // assigning cancels the old work
    // The temporary handle dies at the end of this statement and would cancel the timer; release()
    // detaches it first.
    r.clock.after(40, r.noter("released")).release();
    r.clock.advance(100);
    EXPECT_EQ(r.events, (std::vector<std::string>{"moved", "replacement", "released"}));
}

TEST(ClockTest, WallClockIsTheStartPlusVirtualTime) {
    Clock clock;
    clock.setWallClockStart(1'000'000);
    clock.advance(1500);
    // The start value plus 1500 ms of virtual time.
    EXPECT_EQ(clock.wallClockMs(), 1'001'500);
    clock.useSystemWallClock(true);
    // Far more than virtual time has reached here, so the value must come from the system clock.
    EXPECT_GT(clock.wallClockMs(), 1'600'000'000'000);
}

TEST(ClockTest, TimerObjectRestartsStopsAndCancelsOnDestruction) {
    Clock clock;
    int fired = 0;
    Timer hold(clock, 200, false, [&] { ++fired; });
    hold.start();
    clock.advance(150);
    // Moves the due time from 200 to 350 ms, so nothing has fired at 300 and the next 50 ms bring
    // it.
    hold.start();  // restart: counts from now
    clock.advance(150);
    EXPECT_EQ(fired, 0);
    EXPECT_TRUE(hold.running());
    clock.advance(50);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(hold.running());
    {
        // Destroyed at the end of the block while running. Had it stayed scheduled, the 1000 ms
        // below would raise the count.
        Timer gone(clock, 10, true, [&] { ++fired; });
        gone.start();
    }
    hold.start();
    hold.stop();
    clock.advance(1000);
    EXPECT_EQ(fired, 1);
}

TEST(ClockTest, TimerOutlivingItsClockNeitherFiresNorFails) {
    int fired = 0;
    // Declared outside the block so that it outlives the clock it was built on.
    std::unique_ptr<Timer> timer;
    {
        Clock clock;
        timer = std::make_unique<Timer>(clock, 10, true, [&] { ++fired; });
        timer->start();
        EXPECT_TRUE(timer->running());
    }
    EXPECT_FALSE(timer->running());
    timer->start();  // no clock: stays stopped
    EXPECT_FALSE(timer->running());
    timer->stop();
    // Destroying the timer must also cope with the clock being gone.
    timer.reset();
    EXPECT_EQ(fired, 0);
}
