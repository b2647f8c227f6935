// The thread that reads beside the game's: tasks in order, off the caller's thread, and
// none lost when it goes.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/app/BackgroundThread.hpp"

using platform::BackgroundThread;

TEST(BackgroundThreadTest, RunsTasksInTheirOrderOffTheCallersThreadAndWaitSeesThemAllDone) {
    std::vector<int> order;
    std::mutex m;
    std::atomic<bool> elsewhere{true};
    const auto caller = std::this_thread::get_id();
    BackgroundThread thread;
    for (int i = 0; i < 50; ++i)
        thread.run([&, i] {
            if (i == 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));  // the rest queue up
            if (std::this_thread::get_id() == caller)
                elsewhere = false;
            const std::lock_guard lock(m);
            order.push_back(i);
        });
    thread.wait();
    ASSERT_EQ(order.size(), 50u);
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(order[static_cast<std::size_t>(i)], i);
    EXPECT_TRUE(elsewhere);
}

TEST(BackgroundThreadTest, GoingAwayRunsTheTasksStillQueued) {
    std::atomic<int> ran{0};
    {
        BackgroundThread thread;
        for (int i = 0; i < 10; ++i)
            thread.run([&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
                ++ran;
            });
    }
    EXPECT_EQ(ran.load(), 10);
}
