#pragma once
// One thread beside the game's that runs tasks in the order they are given.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace platform {

/// Runs tasks in order on a thread of its own, started with the first task. Where the
/// platform has no thread to spare, its main thread may not wait for one (a web page) or
/// the thread cannot be started, each task runs at once, on the caller's thread.
class BackgroundThread {
  public:
    BackgroundThread();
    /// Runs the tasks still queued, then ends the thread.
    ~BackgroundThread();
    BackgroundThread(const BackgroundThread&) = delete;
    BackgroundThread& operator=(const BackgroundThread&) = delete;

    /// Queues `task`. A task must not throw: it keeps its own failure for its caller.
    void run(std::function<void()> task);
    /// Returns once every task given so far has run.
    void wait();

  private:
    bool startThread();
    void work();

    const bool threaded_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::function<void()>> tasks_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace platform
