/*
 * Passes tasks through a queue from run() to one worker loop, work(), or runs them on the caller's
 * thread when there is no worker. One mutex guards the queue and both flags, and one condition
 * variable serves the worker and wait() alike.
 */
#include "platform/app/BackgroundThread.hpp"

#include <system_error>
#include <utility>

#include "platform/app/WorkerThreads.hpp"

namespace platform {

BackgroundThread::BackgroundThread() : threaded_(workerThreads() > 0 && mainThreadMayWait()) {}

BackgroundThread::~BackgroundThread() {
    {
        // Set under the mutex, so the worker cannot miss it between testing its condition and
        // going to sleep.
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable())
        thread_.join();
}

void BackgroundThread::run(std::function<void()> task) {
    std::unique_lock lock(mutex_);
    if (!threaded_ || (!thread_.joinable() && !startThread())) {
        // Released first, as the task may itself call run() and the mutex is not recursive.
        lock.unlock();
        task();
        return;
    }
    tasks_.push_back(std::move(task));
    lock.unlock();
    changed_.notify_all();
}

bool BackgroundThread::startThread() {
    try {
        thread_ = std::thread([this] { work(); });
        return true;
    } catch (const std::system_error&) {
        return false;  // no thread to be had (memory, a process limit): tasks run at once
    }
}

void BackgroundThread::wait() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return tasks_.empty() && !busy_; });
}

void BackgroundThread::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return !tasks_.empty() || stopping_; });
        if (tasks_.empty())
            return;  // stopping, with nothing left to run
        std::function<void()> task = std::move(tasks_.front());
        tasks_.pop_front();
        // The queue may be empty while this task still runs; busy_ keeps wait() from returning
        // then.
        busy_ = true;
        lock.unlock();
        task();
        lock.lock();
        busy_ = false;
        changed_.notify_all();
    }
}

}  // namespace platform
