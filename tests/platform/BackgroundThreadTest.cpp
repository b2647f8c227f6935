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

#if !defined(__SANITIZE_ADDRESS__)
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <string>

namespace {

/// The process's address space in bytes, from /proc/self/statm (pages).
rlim_t addressSpace() {
    std::ifstream statm("/proc/self/statm");
    unsigned long pages = 0;
    statm >> pages;
    return static_cast<rlim_t>(pages) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE));
}

}  // namespace

TEST(BackgroundThreadTest, WithNoRoomForAThreadTheTaskRunsAtOnceAndWaitReturns) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        alarm(5);  // a hang ends the child, and the test fails
        // Room for small allocations, none for a thread's stack.
        const rlimit limit{addressSpace() + (2u << 20), RLIM_INFINITY};
        setrlimit(RLIMIT_AS, &limit);
        bool ran = false;
        BackgroundThread thread;
        thread.run([&ran] { ran = true; });
        thread.wait();
        _exit(ran ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the child hung or crashed";
    EXPECT_EQ(WEXITSTATUS(status), 0);
}
#endif
