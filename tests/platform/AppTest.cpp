// The life cycle, the debug log, storage and the desktop helpers of the window runner.

#include <gtest/gtest.h>

#include <sstream>

#include "LogRecorder.hpp"
#include "platform/app/Application.hpp"
#include "platform/app/DebugLog.hpp"
#include "platform/app/KeyTilt.hpp"
#include "platform/app/Storage.hpp"
#include "platform/app/WindowSize.hpp"
#include "platform/time/Clock.hpp"

using namespace platform;

TEST(AppLifeCycleTest, ExitRequestNotCancelledExitsWithStatusZero) {
    Application app;
    int requests = 0;
    // The listener has to outlive this statement, so the returned handle is released instead of
    // being kept for a later cancel.
    app.addListener(ev::EXITING,
                    [&](Event& e) {
                        ++requests;
                        EXPECT_TRUE(e.cancelable());
                    })
        .release();
    EXPECT_TRUE(app.requestExit());
    EXPECT_EQ(app.exitStatus(), 0);
    EXPECT_FALSE(app.requestExit());  // already exiting: no second request
    EXPECT_EQ(requests, 1);
}

TEST(AppLifeCycleTest, CancelledExitRequestKeepsRunningUntilTheGameExits) {
    Application app;
    app.addListener(ev::EXITING, [](Event& e) { e.preventDefault(); }).release();
    EXPECT_FALSE(app.requestExit());
    // This checks that no status has been set at all. A status of 0 would mean that the
    // application has exited, so the two must not be confused.
    EXPECT_FALSE(app.exitStatus());
    app.exit(4);
    app.exit(0);  // only the first exit counts
    EXPECT_EQ(app.exitStatus(), 4);
}

TEST(AppLifeCycleTest, KeyDownPreventDefaultKeepsTheBackKeyFromLeaving) {
    Application app;
    std::vector<std::string> keys;
    Handle listener = app.addListener(ev::KEY_DOWN, [&](Event& e) {
        keys.push_back(asText(e.value()));
        e.preventDefault();
    });
    // The result tells whether a listener prevented the default action, not whether the key did
    // anything.
    EXPECT_TRUE(app.keyDown(KEY_BACK));
    EXPECT_FALSE(app.exitStatus());
    // From here on nothing records or prevents keys, which is why the list at the end holds the
    // first press alone.
    listener.cancel();
    EXPECT_FALSE(app.keyDown("a"));  // no default action for other keys
    EXPECT_FALSE(app.exitStatus());
    // The result is false here just as for "a", so only the exit status shows that the back key's
    // default action ran.
    EXPECT_FALSE(app.keyDown(KEY_BACK));  // not prevented: the system's back leaves
    EXPECT_EQ(app.exitStatus(), 0);
    EXPECT_EQ(keys, std::vector<std::string>{KEY_BACK});
}

TEST(AppLifeCycleTest, ActivationEventsAndState) {
    Application app;
    std::vector<std::string> seen;
    app.addListener(ev::ACTIVATE, [&](Event&) { seen.push_back("on"); }).release();
    app.addListener(ev::DEACTIVATE, [&](Event&) { seen.push_back("off"); }).release();
    // A new application counts as active without any event, so the first one recorded is the
    // deactivation.
    EXPECT_TRUE(app.active());
    app.deactivate();
    EXPECT_FALSE(app.active());
    app.activate();
    EXPECT_TRUE(app.active());
    EXPECT_EQ(seen, (std::vector<std::string>{"off", "on"}));
}

TEST(AppDebugLogTest, LinesArePrefixedQuietedAndAlwaysReachTheSink) {
    Clock clock;
    std::ostringstream out;
    DebugLog log(&out, &clock);
    test::LogRecorder recorder(log);
    log.line("Sent A");
    // The fraction tells the two outputs apart: the printed prefix is cut to 1234, while the
    // recorder receives the full 1234.6.
    clock.advance(1234.6);
    log.setTimePrefix(true);
    log.line("Sent B");
    // Quiet mode silences the stream only, so "Sent C" is missing from the text but still reaches
    // the recorder.
    log.setQuiet(true);
    log.line("Sent C");
    EXPECT_EQ(out.str(), "Sent A\n1234 Sent B\n");
    EXPECT_EQ(recorder.lines(), (std::vector<std::string>{"Sent A", "Sent B", "Sent C"}));
    EXPECT_EQ(recorder.times(), (std::vector<double>{0, 1234.6, 1234.6}));
}

TEST(AppDebugLogTest, ARecorderThatHasGoneHearsNoMore) {
    std::ostringstream out;
    DebugLog log(&out);
    {
        // The inner block ends the recorder's life before the log's. It has to detach itself by
        // then, or the next line would be passed to a destroyed object.
        test::LogRecorder recorder(log);
        log.line("Sent A");
        EXPECT_EQ(recorder.lines().size(), 1u);
    }
    // The recorder has gone: the log goes on writing to its stream alone.
    log.line("Sent B");
    EXPECT_EQ(out.str(), "Sent A\nSent B\n");
}

TEST(AppStorageTest, PrivateDirIsCreatedAndUrlsAreRecorded) {
    auto dir = std::filesystem::path(TANTRUM_TEST_OUTPUT_DIR) / "storage" / "nested";
    // Removing the parent clears what an earlier run left, so Storage has to create two directory
    // levels.
    std::filesystem::remove_all(dir.parent_path());
    Storage storage(dir);
    EXPECT_EQ(storage.privateDir(), dir);
    EXPECT_TRUE(std::filesystem::is_directory(dir));
    storage.openUrl("https://example.org/");
    EXPECT_EQ(storage.openedUrls(), std::vector<std::string>{"https://example.org/"});
}

TEST(AppWindowSizeTest, PortraitFiveToEightFittingTheDisplayAtMostDesignSize) {
    struct Case {
        PixelSize usable, want;
    } cases[] = {
        {{1920, 1040}, {625, 1000}},  // a landscape desktop: the height decides
        {{2560, 1600}, {800, 1280}},  // large: capped at the design size
        {{300, 2000}, {300, 480}},    // narrow: the width decides
        {{10, 10}, {40, 64}},         // absurdly small: a usable minimum
    };
    for (const auto& c : cases) {
        // Width is five eighths of height: 1000 high gives 625 wide, and 300 wide gives 480 high.
        // In the first case the window gets 1000 of the 1040 usable pixels, not the full height.
        PixelSize got = defaultWindowSize(c.usable);
        EXPECT_EQ(got.w, c.want.w) << c.usable.w << "x" << c.usable.h;
        EXPECT_EQ(got.h, c.want.h) << c.usable.w << "x" << c.usable.h;
        // Cross-multiplying checks the 5:8 shape in whole numbers, as in 625 x 8 = 1000 x 5, with
        // no rounding to allow for.
        EXPECT_EQ(got.w * 8, got.h * 5);
    }
}

TEST(AppKeyTiltTest, ArrowKeysHeldGiveAQuarterGSideways) {
    KeyTilt tilt;
    // The first argument is the direction, -1 or 1, and the second tells whether that key is down.
    // Each call returns the tilt for both keys together, so the order of these calls matters.
    EXPECT_EQ(tilt.set(-1, true).x, -0.25);
    EXPECT_EQ(tilt.set(1, true).x, 0);  // both held
    // The right key is still held from the call before, so releasing the left one swings the tilt
    // to 0.25 and not back to zero.
    EXPECT_EQ(tilt.set(-1, false).x, 0.25);
    Acceleration released = tilt.set(1, false);
    EXPECT_EQ(released.x, 0);
    EXPECT_EQ(released.y, 0);
    EXPECT_EQ(released.z, 0);
}
