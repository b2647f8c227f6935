// The headless runner: its services, pointer driving, life cycle and audio on virtual time.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "AudioTestFiles.hpp"
#include "TestDirectory.hpp"
#include "platform/app/Application.hpp"
#include "platform/app/HeadlessRunner.hpp"
#include "platform/app/Random.hpp"
#include "platform/app/Runners.hpp"
#include "platform/app/Storage.hpp"
#include "platform/audio/FakeAudio.hpp"
#include "platform/display/Shape.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"
#include "platform/input/Accelerometer.hpp"
#include "platform/input/PointerInput.hpp"
#include "platform/time/Clock.hpp"
#include "platform/time/Timer.hpp"

using namespace platform;

namespace {

/// Counts the pointer events that reach the stage.
struct StageEvents {
    // Names and points grow together, so entry i of one belongs to entry i of the other. Swipes
    // are kept apart and have no entry in either.
    std::vector<std::string> names;
    std::vector<Point> points;
    std::vector<double> swipes;

    // The listeners capture this and stay attached after the constructor, so the object must not
    // be moved or copied, and must live as long as the stage sends events.
    explicit StageEvents(Stage& stage) {
        for (const char* name : {ev::POINTER_DOWN, ev::POINTER_MOVE, ev::POINTER_UP, ev::CLICK})
            stage
                .addListener(name,
                             [this, name](Event& e) {
                                 names.push_back(name);
                                 points.push_back(e.stagePoint);
                             })
                .release();
        stage.addListener(ev::SWIPE, [this](Event& e) { swipes.push_back(asNumber(e.value())); })
            .release();
    }
    // The stored names are strings, so this compares text and not pointers.
    long count(const char* name) const { return std::count(names.begin(), names.end(), name); }
};

}  // namespace

TEST(HeadlessRunnerTest, DefaultsToTheDesignStageAtThirtyFramesWithASeededSource) {
    RunOptions options;
    HeadlessRunner a(options), b(options);
    EXPECT_EQ(a.stage().stageWidth(), 800);
    EXPECT_EQ(a.stage().stageHeight(), 1280);
    EXPECT_EQ(a.clock().frameRate(), 30);
    // Both runners have the same default options and thus the same seed, so their first random
    // numbers must be equal.
    EXPECT_EQ(a.runtime().random.random(), b.runtime().random.random());
    EXPECT_EQ(&a.stage().runtime(), &a.runtime());
    a.advance(1000);
    EXPECT_EQ(a.clock().frameCount(), 30u);
}

TEST(HeadlessRunnerTest, StageFrameRateGoesToTheClock) {
    RunOptions options;
    HeadlessRunner runner(options);
    runner.app()
        .addListener(ev::DEACTIVATE, [&](Event&) { runner.stage().setFrameRate(1); })
        .release();
    runner.app()
        .addListener(ev::ACTIVATE, [&](Event&) { runner.stage().setFrameRate(30); })
        .release();
    // The listener sets the rate on the stage during this call, and the clock must show it at
    // once. At 1 frame per second 3000 ms give 3 frames; the second after activation adds 30,
    // which makes 33.
    runner.deactivate();
    EXPECT_EQ(runner.clock().frameRate(), 1);
    runner.advance(3000);
    EXPECT_EQ(runner.clock().frameCount(), 3u);
    runner.activate();
    runner.advance(1000);
    EXPECT_EQ(runner.clock().frameCount(), 33u);
}

TEST(HeadlessRunnerTest, DragMovesOncePerFrameAndTapClicks) {
    RunOptions options;
    HeadlessRunner runner(options);
    StageEvents events(runner.stage());
    runner.drag(100, 100, 400, 700, 500);
    EXPECT_EQ(events.count(ev::POINTER_DOWN), 1);
    EXPECT_EQ(events.count(ev::POINTER_MOVE), 15);  // 500 ms at 30 frames per second
    EXPECT_EQ(events.count(ev::POINTER_UP), 1);
    EXPECT_EQ(runner.clock().now(), 500);
    auto lastMove = std::find(events.names.rbegin(), events.names.rend(), ev::POINTER_MOVE);
    // Turns the reverse iterator into a forward index. With down at 0, moves at 1 to 15 and up at
    // 16, the distance to rend() is 16, and less one that is 15, the last move.
    Point last = events.points[events.names.rend() - lastMove - 1];
    EXPECT_DOUBLE_EQ(last.x, 400);
    EXPECT_DOUBLE_EQ(last.y, 700);
    // Only the names are emptied, so they no longer line up with the points; from here on only
    // counts are read.
    events.names.clear();
    runner.tap(5, 5);
    EXPECT_EQ(events.count(ev::CLICK), 1);
}

TEST(HeadlessRunnerTest, SwipesAreRecognisedInBothDirections) {
    // The small stage is 64 x 102, as 64 * 8 / 5 is cut to a whole number. Swipes must be
    // recognised there as well as at full size.
    for (int size : {800, 64}) {
        RunOptions options;
        options.width = size;
        options.height = size * 8 / 5;
        HeadlessRunner runner(options);
        runner.runtime().pointer.setSwipeEnabled(true);
        StageEvents events(runner.stage());
        runner.swipe(-1);
        runner.swipe(1);
        EXPECT_EQ(events.swipes, (std::vector<double>{-1, 1})) << size;
    }
}

TEST(HeadlessRunnerTest, TiltReachesTheAccelerometer) {
    RunOptions options;
    HeadlessRunner runner(options);
    int readings = 0;
    runner.runtime()
        .accelerometer.addListener(ev::ACCELEROMETER_UPDATE, [&](Event&) { ++readings; })
        .release();
    runner.tilt(-0.25, 0.5, 1);
    EXPECT_EQ(readings, 1);
    // -0.25 has an exact binary form, so plain equality is enough.
    EXPECT_EQ(runner.runtime().accelerometer.last().x, -0.25);
}

TEST(HeadlessRunnerTest, TheGamesExitStopsTheRunAtOnce) {
    RunOptions options;
    HeadlessRunner runner(options);
    int frames = 0;
    auto c = runner.clock().onFrame([&] { ++frames; });
    runner.app()
        .addListener(ev::EXITING,
                     [&](Event& e) {
                         // Without this the exit request would end the run at once; the check
                         // after exitRequest() shows that it is still going.
                         e.preventDefault();  // save, then exit 100 ms later
                         runner.clock().after(100, [&] { runner.app().exit(0); }).release();
                     })
        .release();
    runner.exitRequest();
    EXPECT_FALSE(runner.exited());
    runner.advance(5000);
    EXPECT_TRUE(runner.exited());
    EXPECT_EQ(runner.exitStatus(), 0);
    // The clock stands at the moment of the exit, although 5000 ms were asked for. At 30 frames
    // per second the frames fall at about 33, 67 and 100 ms, hence the 3 below.
    EXPECT_EQ(runner.clock().now(), 100);
    EXPECT_EQ(frames, 3);
    // After the exit neither a tap nor more time has an effect: no event arrives and the frame
    // count stays at 3.
    StageEvents events(runner.stage());
    runner.tap(1, 1);
    runner.advance(1000);
    EXPECT_TRUE(events.names.empty());
    EXPECT_EQ(frames, 3);
}

TEST(HeadlessRunnerTest, AudioEndsAfterTheRecordingsLengthOnVirtualTime) {
    RunOptions options;
    HeadlessRunner runner(options);
    auto dir = testfiles::freshDir("headless-audio");
    runner.runtime().audio.load("fire", audiotest::writeWav(dir / "fire.wav", 2000));
    double ended = -1;
    // Starts 1500 ms into a recording of 2000 ms, so the end is due 500 ms later on the runner's
    // clock.
    auto channel = runner.runtime().audio.play("fire", 1500, 1);
    auto channelEnd = channel->onEnd([&] { ended = runner.clock().now(); });
    runner.advance(1000);
    EXPECT_NEAR(ended, 500, 0.1);
    EXPECT_EQ(runner.audio().played(), std::vector<std::string>{"fire"});
}

TEST(HeadlessRunnerTest, PrivateDirIsTemporaryUnlessGiven) {
    std::filesystem::path made;
    {
        RunOptions options;
        HeadlessRunner runner(options);
        // Copied out of the inner scope, because the path is checked once more after the runner is
        // destroyed. The file written into the directory makes sure that one with contents is
        // removed too.
        made = runner.storage().privateDir();
        EXPECT_TRUE(std::filesystem::is_directory(made));
        std::ofstream(made / "state.db") << "x";
    }
    EXPECT_FALSE(std::filesystem::exists(made));

    auto given = std::filesystem::path(TANTRUM_TEST_OUTPUT_DIR) / "headless-data";
    // A file left by an earlier run would let the last check pass without the runner keeping
    // anything.
    std::filesystem::remove_all(given);
    {
        RunOptions options;
        options.dataDir = given;
        HeadlessRunner runner(options);
        // The temporary stream closes with this statement, before the runner goes.
        std::ofstream(runner.storage().privateDir() / "state.db") << "x";
    }
    EXPECT_TRUE(std::filesystem::exists(given / "state.db"));
}

TEST(RunHeadlessTest, TeardownRunsWhileTheServicesStillExistAlsoWhenTheBootFails) {
    for (bool bootFails : {false, true}) {
        SCOPED_TRACE(bootFails ? "boot fails" : "boot succeeds");
        // What a game keeps beyond the stage: an object on it and a started timer.
        auto sprite = std::make_shared<Sprite>();
        // Declared outside the boot, so the timer outlives runHeadless() unless the teardown
        // resets it; its cancelling needs a live clock.
        std::unique_ptr<Timer> timer;
        bool onStageAtTeardown = false;
        // The failing boot throws only after the sprite is on the stage and the timer runs, so the
        // teardown has the same things to let go of in both rounds.
        auto boot = [&](Runtime& runtime) {
            runtime.stage.addChild(sprite);
            timer = std::make_unique<Timer>(runtime.clock, 100, true, [] {});
            timer->start();
            if (bootFails)
                throw std::runtime_error("the boot failed");
        };
        auto teardown = [&] {
            // Recorded here and checked later: the sprite still has a stage only if the teardown
            // runs before the services are destroyed.
            onStageAtTeardown = sprite->stage() != nullptr;
            timer.reset();  // cancels its call on the clock, which must still be there
        };
        RunOptions options;
        options.quiet = true;
        if (bootFails)
            EXPECT_THROW(runHeadless(options, boot, teardown), std::runtime_error);
        else
            EXPECT_EQ(runHeadless(options, boot, teardown), 0);
        EXPECT_TRUE(onStageAtTeardown);
        EXPECT_EQ(timer, nullptr);
        // The test still owns the sprite after the stage is gone, so the sprite must not keep
        // pointing to it.
        EXPECT_EQ(sprite->stage(), nullptr);
    }
}
