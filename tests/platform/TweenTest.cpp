// The tween manager on virtual frames.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/display/Sprite.hpp"
#include "platform/time/Clock.hpp"
#include "platform/tween/Tweens.hpp"

using namespace platform;

namespace {

// One frame at the fixture clock's rate of 30 a second, about 33.3 ms; advancing by it steps the
// tweens once.
constexpr double FRAME_MS = 1000.0 / 30;

// Member order matters: the manager is built on the clock, and `held` comes last so that its
// handles are destroyed first, while the manager and the things the callbacks write to still
// exist.
struct TweenFixture : ::testing::Test {
    Clock clock{30};
    Tweens tweens{clock};
    std::shared_ptr<Sprite> sprite = std::make_shared<Sprite>();
    std::vector<std::string> calls;

    // A handle that goes out of scope kills its tween, so a test that dropped the result of `to`
    // would see nothing move.
    std::vector<Handle> held;

    TweenSpec timing(double durationMs, double delayMs = 0, Ease ease = Ease::Linear) {
        TweenSpec s;
        s.durationMs = durationMs;
        s.delayMs = delayMs;
        s.ease = ease;
        return s;
    }
    // Each callback appends the name and its phase to `calls`, such as "t start", so one
    // comparison checks both order and count. The lambdas copy the name because they run long
    // after this call has returned.
    TweenSpec recorded(const std::string& name, double durationMs, double delayMs = 0) {
        TweenSpec s = timing(durationMs, delayMs, Ease::CubicInOut);
        s.onStart = [this, name] { calls.push_back(name + " start"); };
        s.onUpdate = [this, name] { calls.push_back(name + " update"); };
        s.onComplete = [this, name] { calls.push_back(name + " complete"); };
        return s;
    }
    /// Keeps a tween running for the rest of the test.
    void hold(Handle h) { held.push_back(std::move(h)); }
};

const Ease ALL_CURVES[] = {Ease::Linear,   Ease::QuadIn,    Ease::QuadOut,    Ease::QuadInOut,
                           Ease::CubicIn,  Ease::CubicOut,  Ease::CubicInOut, Ease::SineIn,
                           Ease::SineOut,  Ease::SineInOut, Ease::ExpoIn,     Ease::ExpoOut,
                           Ease::ExpoInOut};

}  // namespace

TEST(TweenEaseTest, EveryCurveStartsAtZeroEndsAtOneAndStaysInBetween) {
    for (Ease curve : ALL_CURVES) {
        SCOPED_TRACE(static_cast<int>(curve));
        EXPECT_EQ(ease(curve, 0), 0.0);
        EXPECT_EQ(ease(curve, 1), 1.0);
        // Progress outside 0 to 1 is clamped, so a frame that lands past the end cannot overshoot
        // the target.
        EXPECT_EQ(ease(curve, -0.5), 0.0);
        EXPECT_EQ(ease(curve, 2), 1.0);
        double last = 0;
        // Samples run from 0.01 to 0.99 and each is compared with the one before, so a curve that
        // dips or overshoots fails; the 1e-6 leaves room for rounding.
        for (int i = 1; i < 100; ++i) {
            double v = ease(curve, i / 100.0);
            EXPECT_GE(v, last - 1e-6);
            EXPECT_LE(v, 1.0 + 1e-6);
            last = v;
        }
    }
}

TEST(TweenEaseTest, CurvesHaveTheirShapes) {
    EXPECT_NEAR(ease(Ease::Linear, 0.25), 0.25, 1e-6);
    EXPECT_NEAR(ease(Ease::QuadIn, 0.5), 0.25, 1e-6);
    EXPECT_NEAR(ease(Ease::CubicIn, 0.5), 0.125, 1e-6);
    EXPECT_NEAR(ease(Ease::CubicInOut, 0.5), 0.5, 1e-6);
    // The first half of this curve is 4t^3: 4 * 0.25^3 = 0.0625, and at the midpoint 4 * 0.5^3 =
    // 0.5.
    EXPECT_NEAR(ease(Ease::CubicInOut, 0.25), 0.0625, 1e-6);
    EXPECT_NEAR(ease(Ease::SineIn, 0.5), 1 - std::cos(M_PI / 4), 1e-6);
    EXPECT_NEAR(ease(Ease::ExpoOut, 0.5), 1 - std::pow(2, -5), 1e-6);
}

TEST_F(TweenFixture, EndValuesAreExactForEveryCurve) {
    for (Ease curve : ALL_CURVES) {
        // The previous curve left the sprite on the end values, so each pass sets the start again.
        // 0.1 and 0.3 have no exact binary form: adding the difference to the start could miss the
        // target by a rounding error, which EXPECT_EQ does not forgive.
        sprite->setPosition(0.1, 7);
        sprite->setAlpha(1);
        hold(tweens.to(sprite, {{Prop::X, 0.3}, {Prop::Alpha, 0.7}, {Prop::Y, -3.3}},
                       timing(750, 0, curve)));
        clock.advance(1000);
        EXPECT_EQ(sprite->x(), 0.3);
        EXPECT_EQ(sprite->alpha(), 0.7);
        EXPECT_EQ(sprite->y(), -3.3);
    }
    // Finished tweens leave the manager even though `held` still has their handles.
    EXPECT_EQ(tweens.count(), 0u);
}

TEST_F(TweenFixture, StepsFollowTheCurveFrameByFrame) {
    sprite->setX(0);
    hold(tweens.to(sprite, {{Prop::X, 300}}, timing(300)));
    clock.advance(FRAME_MS);
    // Linear over 300 ms for 300 units is one unit per millisecond: 33.3 after one frame and 166.7
    // after five.
    EXPECT_NEAR(sprite->x(), 300 * FRAME_MS / 300, 1e-3);
    clock.advance(4 * FRAME_MS);
    EXPECT_NEAR(sprite->x(), 300 * 5 * FRAME_MS / 300, 1e-3);
}

TEST_F(TweenFixture, DelayIsRespectedAndStartValuesAreTakenWhenItHasPassed) {
    sprite->setX(0);
    hold(tweens.to(sprite, {{Prop::X, 100}}, recorded("t", 500, 200)));
    // Frames fall every 33.3 ms, so the last one run here is at 133.3 ms, inside the 200 ms delay.
    // A waiting tween already counts as tweening.
    clock.advance(150);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(tweens.isTweening(sprite.get()));
    sprite->setX(50);      // moved during the delay: the tween starts from here
    clock.advanceTo(210);  // frame at 200 ms: the delay has just passed
    ASSERT_EQ(calls, (std::vector<std::string>{"t start", "t update"}));
    EXPECT_EQ(sprite->x(), 50);
    // The next frame has t = 33.3 / 500 = 0.067 and 4t^3 = 0.0012, so x is about 50.06: moving,
    // but barely.
    clock.advance(FRAME_MS);
    EXPECT_GT(sprite->x(), 50);
    EXPECT_LT(sprite->x(), 52);
    clock.advance(1000);
    EXPECT_EQ(sprite->x(), 100);
    EXPECT_EQ(calls.back(), "t complete");
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "t start"), 1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "t complete"), 1);
}

TEST_F(TweenFixture, ZeroDurationEndsOnTheFirstFrameWithAllCallbacks) {
    hold(tweens.to(sprite, {{Prop::Rotation, 90}}, recorded("t", 0)));
    clock.advance(FRAME_MS);
    EXPECT_EQ(sprite->rotation(), 90);
    EXPECT_EQ(calls, (std::vector<std::string>{"t start", "t update", "t complete"}));
}

TEST_F(TweenFixture, KilledTweenRunsNoCallbackAndANewOneTakesTheProperty) {
    sprite->setX(0);
    Handle old = tweens.to(sprite, {{Prop::X, 100}}, recorded("old", 500));
    clock.advance(100);
    EXPECT_TRUE(old.active());
    old.cancel();
    old.cancel();  // twice: nothing
    EXPECT_FALSE(old.active());
    // The old tween rightly recorded its start and updates before the cancel; clearing them means
    // that a line of "old" below can only come from a callback run after it.
    calls.clear();
    double at = sprite->x();
    hold(tweens.to(sprite, {{Prop::X, -100}}, recorded("new", 500)));
    clock.advance(1000);
    EXPECT_EQ(sprite->x(), -100);
    EXPECT_LT(at, 100);
    for (const auto& c : calls)
        EXPECT_EQ(c.rfind("new", 0), 0u) << c;
    EXPECT_EQ(calls.back(), "new complete");
}

TEST_F(TweenFixture, SlideCancelledByANewSlideNeverCompletes) {
    // Like a screen told to show while its slide-out runs: the new slide kills the old.
    sprite->setX(0);
    bool hideFinished = false, showFinished = false;
    auto slide = [&](double to, bool& finished) {
        // The old handle is still in `held`, so only this call ends the old slide. Without it both
        // tweens would write X and the first would set its flag too.
        tweens.killTweensOf(sprite.get());
        TweenSpec s = timing(750, 0, Ease::CubicInOut);
        // `finished` is itself a reference, so the callback writes to the caller's flag, which
        // outlives this lambda's call.
        s.onComplete = [&finished] { finished = true; };
        hold(tweens.to(sprite, {{Prop::X, to}}, s));
    };
    slide(-800, hideFinished);
    clock.advance(400);
    slide(0, showFinished);
    clock.advance(2000);
    EXPECT_FALSE(hideFinished);
    EXPECT_TRUE(showFinished);
    EXPECT_EQ(sprite->x(), 0);
}

TEST_F(TweenFixture, KillFromAnotherTweensCallbackInTheSameFrame) {
    // The killer was created first, so it runs first in the frame where both are due.
    auto other = std::make_shared<Sprite>();
    TweenSpec killer = timing(100);
    // This runs in the first frame, before the victim's first step, so not even its start is
    // recorded and y is never written. Later updates repeat the kill with nothing left to find.
    killer.onUpdate = [&] { tweens.killTweensOf(other.get()); };
    hold(tweens.to(sprite, {{Prop::X, 10}}, killer));
    hold(tweens.to(other, {{Prop::Y, 10}}, recorded("victim", 100)));
    clock.advance(1000);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(other->y(), 0);
    EXPECT_EQ(sprite->x(), 10);
}

TEST_F(TweenFixture, CallbackKillingItsOwnTweenStopsTheRest) {
    TweenSpec s = recorded("t", 0);
    // Replaces the recorded start. With a duration of zero the start, the update and the
    // completion are due in the same frame, so the kill has to take effect between two callbacks;
    // x staying at 0 shows that the start runs before the value is written.
    s.onStart = [&] {
        calls.push_back("t start");
        tweens.killTweensOf(sprite.get());
    };
    hold(tweens.to(sprite, {{Prop::X, 50}}, s));
    clock.advance(FRAME_MS);
    EXPECT_EQ(calls, (std::vector<std::string>{"t start"}));
    EXPECT_EQ(sprite->x(), 0);
}

TEST_F(TweenFixture, TargetsAreHeldWeakly) {
    int updates = 0;
    TweenSpec s = timing(1000);
    s.onUpdate = [&] { ++updates; };
    hold(tweens.to(sprite, {{Prop::X, 50}}, s));
    std::weak_ptr<Sprite> weak = sprite;
    clock.advance(FRAME_MS);
    sprite.reset();
    // The test held the only strong reference, so the weak pointer would not expire if the manager
    // or the tween kept one.
    EXPECT_TRUE(weak.expired());
    // This frame finds the target gone and drops the tween without calling the update, so the
    // count stays at 1.
    clock.advance(FRAME_MS);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(tweens.count(), 0u);
}

TEST_F(TweenFixture, ValueTweensCallTheSetterAndDieWithTheirOwner) {
    std::vector<double> seen;
    hold(tweens.value(
        sprite, 10, 20, [&](double v) { seen.push_back(v); }, timing(100)));
    clock.advance(1000);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), 20);
    // The setter is not called with the start value: its first call comes after a frame of
    // progress, at about 13.3.
    EXPECT_GT(seen.front(), 10);

    seen.clear();
    hold(tweens.value(
        sprite, 0, 1, [&](double v) { seen.push_back(v); }, timing(1000)));
    // The offset of 100 tells the two sources apart in `seen`: the sprite's tween gives 0 to 1,
    // this one 100 to 101. With no owner it is not matched by the kill below.
    hold(tweens.value(
        nullptr, 0, 1, [&](double v) { seen.push_back(v + 100); }, timing(100)));
    tweens.killTweensOf(sprite.get());
    clock.advance(1000);
    ASSERT_FALSE(seen.empty());
    for (double v : seen)
        EXPECT_GE(v, 100);  // only the owner-less one ran
}

TEST_F(TweenFixture, SlowFramesStillEndOnTime) {
    // The single frame at 1000 ms is already past the 750 ms duration, so one step has to start
    // the tween, set the end value and complete it.
    clock.setFrameRate(1);  // the background rate
    sprite->setX(0);
    bool done = false;
    TweenSpec s = timing(750, 0, Ease::CubicInOut);
    s.onComplete = [&] { done = true; };
    hold(tweens.to(sprite, {{Prop::X, 80}}, s));
    clock.advance(1000);
    EXPECT_TRUE(done);
    EXPECT_EQ(sprite->x(), 80);
}

TEST_F(TweenFixture, DroppingTheHandleKillsTheTweenAndItIsInactiveOnceDone) {
    sprite->setX(0);
    { Handle dropped = tweens.to(sprite, {{Prop::X, 100}}, recorded("dropped", 500)); }
    EXPECT_FALSE(tweens.isTweening(sprite.get()));
    // The setter does nothing because only the callbacks and the handle's state matter here.
    Handle done = tweens.value(
        sprite, 0, 1, [](double) {}, recorded("done", 100));
    clock.advance(1000);
    EXPECT_EQ(sprite->x(), 0);
    EXPECT_EQ(calls.back(), "done complete");
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "dropped start"), 0);
    EXPECT_FALSE(done.active());
}

TEST(TweenManagerTest, HandlesOutlivingTheManagerDoNothing) {
    Clock clock;
    auto sprite = std::make_shared<Sprite>();
    Handle handle;
    {
        // The handle is declared outside this block so that it outlives the manager; it must then
        // report inactive and accept a cancel without reaching for the destroyed manager.
        Tweens tweens(clock);
        TweenSpec s;
        s.durationMs = 500;
        handle = tweens.to(sprite, {{Prop::X, 100}}, s);
        EXPECT_TRUE(handle.active());
    }
    EXPECT_FALSE(handle.active());
    clock.advance(1000);  // no manager, no steps
    EXPECT_EQ(sprite->x(), 0);
    handle.cancel();
}
