/*
 * Moves time from event to event: advanceTo() picks the earlier of the next frame and the first
 * timer in the ordered set, runs it at its due time, and looks again until nothing is due. Frames
 * and timers draw their sequence numbers from one counter, which settles ties between them.
 * Because the next event is looked up afresh each round, callbacks may add or cancel timers, but
 * they must not advance the clock themselves.
 */
#include "platform/time/Clock.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <stdexcept>
#include <tuple>
#include <vector>

namespace platform {

namespace {

constexpr std::int64_t DEFAULT_WALL_CLOCK_START = 1'700'000'000'000;
constexpr double MIN_INTERVAL_MS = 1.0;

using TimerId = std::uint64_t;

/// A scheduled timer: when it is due, and for repeating ones the period.
struct TimerEntry {
    double due;
    std::uint64_t seq;
    double interval;  // 0: one-shot
    std::shared_ptr<std::function<void()>> fn;
};

/// The frame handlers, shared with their connections so these stay safe after the clock.
struct FrameHandlers {
    struct Entry {
        std::uint64_t id;
        std::shared_ptr<std::function<void()>> fn;
    };
    std::vector<Entry> entries;
    std::uint64_t nextId = 1;

    bool contains(std::uint64_t id) const {
        return std::any_of(entries.begin(), entries.end(),
                           [id](const Entry& e) { return e.id == id; });
    }

    void remove(std::uint64_t id) {
        for (auto it = entries.begin(); it != entries.end(); ++it) {
            if (it->id == id) {
                *it->fn = nullptr;  // a frame in progress skips it
                entries.erase(it);
                return;
            }
        }
    }
};

}  // namespace

// Held by a shared_ptr so that a ClockRef, which has only a weak pointer, can tell whether the
// clock still exists.
struct Clock::Impl {
    double now = 0;
    std::uint64_t nextSeq = 1;
    TimerId nextTimerId = 1;

    // Timers by id, and their order: (due, scheduling sequence, id).
    std::map<TimerId, TimerEntry> timers;
    // Each key repeats the due time and sequence number stored in timers. Change both together,
    // because cancel() rebuilds the key from the timer entry to erase it.
    std::set<std::tuple<double, std::uint64_t, TimerId>> order;

    // Frames: frame k since the last rate change at frameStart is due at
    // frameStart + k * 1000 / fps.
    double fps;
    double frameStart = 0;
    std::uint64_t frameIndex = 1;
    // The number the pending frame took when it was scheduled, compared with timer numbers on
    // equal due times.
    std::uint64_t frameSeq = 0;
    std::uint64_t framesRun = 0;
    bool catchUp = true;
    bool running = false;

    std::int64_t wallStart = DEFAULT_WALL_CLOCK_START;
    bool systemWall = false;

    std::shared_ptr<FrameHandlers> handlers = std::make_shared<FrameHandlers>();

    explicit Impl(double rate) : fps(rate) { frameSeq = nextSeq++; }

    // Working from k instead of adding up intervals keeps rounding errors from accumulating. At 30
    // fps frame 3 is due 3 * 1000 / 30 = 100 ms after frameStart.
    double frameDue(std::uint64_t k) const {
        return frameStart + static_cast<double>(k) * 1000.0 / fps;
    }
    double nextFrameDue() const { return frameDue(frameIndex); }

    void schedule(TimerId id, double due, double interval,
                  std::shared_ptr<std::function<void()>> fn) {
        std::uint64_t seq = nextSeq++;
        timers[id] = TimerEntry{due, seq, interval, std::move(fn)};
        order.emplace(due, seq, id);
    }

    /// Schedules `fn` `delay` from now (again every `interval` when that is positive).
    Handle add(const std::weak_ptr<Impl>& self, double delay, double interval,
               std::function<void()> fn) {
        TimerId id = nextTimerId++;
        schedule(id, now + delay, interval, std::make_shared<std::function<void()>>(std::move(fn)));
        return Handle::issuedBy(self, id);
    }

    bool contains(TimerId id) const { return timers.count(id) != 0; }
    void remove(TimerId id) { cancel(id); }

    void cancel(TimerId id) {
        auto it = timers.find(id);
        if (it == timers.end())
            return;
        order.erase({it->second.due, it->second.seq, id});
        timers.erase(it);
    }

    /// True when the next event up to `t` is the frame rather than a timer.
    bool frameFirst(double t) const {
        double frame = nextFrameDue();
        if (order.empty())
            return frame <= t;
        const auto& [due, seq, id] = *order.begin();
        // On equal times the lower sequence number goes first. At 30 fps, a 100 ms timer set at
        // time 0 ties with frame 3, but that frame got its number only when frame 2 ran, so the
        // timer wins.
        if (frame != due)
            return frame < due && frame <= t;
        return frameSeq < seq && frame <= t;
    }

    void runFrame(double t) {
        // An overdue frame runs at the current time; now does not move back.
        now = std::max(now, nextFrameDue());
        ++frameIndex;
        // For example, at 10 fps with frame 1 due and t = 350, the index goes to 4: the frames at
        // 200 and 300 are skipped and the next is due at 400.
        if (!catchUp) {
            // Late frames are dropped: the next one is the first grid point after t.
            while (frameDue(frameIndex) <= t)
                ++frameIndex;
        }
        // The next frame is numbered before the handlers run, so a timer they set for exactly that
        // frame's time runs after it.
        frameSeq = nextSeq++;
        ++framesRun;
        // Handlers may add or remove others while running, which would invalidate iteration over
        // entries. A handler added now is not in the copy and first runs on the next frame.
        std::vector<std::shared_ptr<std::function<void()>>> snapshot;
        snapshot.reserve(handlers->entries.size());
        for (const auto& e : handlers->entries)
            snapshot.push_back(e.fn);
        auto keepAlive = handlers;
        for (const auto& fn : snapshot) {
            if (*fn) {
                std::function<void()> call = *fn;  // the handler may remove itself
                call();
            }
        }
    }

    void runTimer() {
        auto [due, seq, id] = *order.begin();
        order.erase(order.begin());
        auto it = timers.find(id);
        // Sharing ownership keeps the function alive through its own call, even if it cancels its
        // timer or the one-shot entry is erased below.
        auto fn = it->second.fn;
        double interval = it->second.interval;
        now = std::max(now, due);
        // The timer is rescheduled or erased before its function is called, so a repeating timer
        // that cancels itself also removes its next run.
        if (interval > 0) {
            std::uint64_t nextSeqNo = nextSeq++;
            // Counting from the due time, not from now, avoids drift. A 10 ms timer set at 0 runs
            // at 10, 20 and 30 when the clock jumps to 35, whatever the catch-up setting, which
            // affects frames only.
            it->second.due = due + interval;
            it->second.seq = nextSeqNo;
            order.emplace(due + interval, nextSeqNo, id);
        } else {
            timers.erase(it);
        }
        (*fn)();
    }
};

Clock::Clock(double frameRate) {
    // The negated comparison also rejects NaN. Zero must not pass either, since frameDue() divides
    // by the rate.
    if (!(frameRate > 0) || !std::isfinite(frameRate))
        throw std::invalid_argument("the frame rate must be a positive number");
    impl_ = std::make_shared<Impl>(frameRate);
}

Clock::~Clock() = default;

double Clock::now() const {
    return impl_->now;
}

std::int64_t Clock::wallClockMs() const {
    if (impl_->systemWall) {
        auto since = std::chrono::system_clock::now().time_since_epoch();
        return std::chrono::duration_cast<std::chrono::milliseconds>(since).count();
    }
    // Only whole milliseconds count: at now = 12.9 the start is raised by 12.
    return impl_->wallStart + static_cast<std::int64_t>(std::floor(impl_->now));
}

void Clock::setWallClockStart(std::int64_t epochMs) {
    impl_->wallStart = epochMs;
}

void Clock::useSystemWallClock(bool on) {
    impl_->systemWall = on;
}

Handle Clock::after(double ms, std::function<void()> fn) {
    return ref().after(ms, std::move(fn));
}

Handle Clock::every(double ms, std::function<void()> fn) {
    return ref().every(ms, std::move(fn));
}

ClockRef Clock::ref() const {
    return ClockRef(impl_);
}

Handle ClockRef::after(double ms, std::function<void()> fn) const {
    auto impl = impl_.lock();
    if (!impl)
        return {};
    if (!(ms > 0))
        ms = 0;  // negative and NaN delays run at the next advance
    return impl->add(impl_, ms, 0, std::move(fn));
}

Handle ClockRef::every(double ms, std::function<void()> fn) const {
    auto impl = impl_.lock();
    if (!impl)
        return {};
    // NaN fails the comparison too and becomes the minimum. The period must stay above 0, as
    // runTimer() takes 0 for a one-shot timer.
    if (!(ms >= MIN_INTERVAL_MS))
        ms = MIN_INTERVAL_MS;
    return impl->add(impl_, ms, ms, std::move(fn));
}

Handle Clock::onFrame(std::function<void()> fn) {
    auto& handlers = *impl_->handlers;
    std::uint64_t id = handlers.nextId++;
    handlers.entries.push_back({id, std::make_shared<std::function<void()>>(std::move(fn))});
    std::weak_ptr<FrameHandlers> weak = impl_->handlers;
    return Handle::issuedBy(weak, id);
}

void Clock::setFrameRate(double fps) {
    if (!(fps > 0) || !std::isfinite(fps))
        throw std::invalid_argument("the frame rate must be a positive number");
    if (fps == impl_->fps)
        return;  // no change: the frames keep their times
    impl_->fps = fps;
    // The frame grid restarts here: changing to 10 fps at time 50 makes frames due at 150, 250 and
    // so on. The fresh sequence number puts the next frame behind timers already set for the same
    // time.
    impl_->frameStart = impl_->now;
    impl_->frameIndex = 1;
    impl_->frameSeq = impl_->nextSeq++;
}

double Clock::frameRate() const {
    return impl_->fps;
}

std::uint64_t Clock::frameCount() const {
    return impl_->framesRun;
}

void Clock::advanceTo(double t) {
    if (impl_->running)
        throw std::logic_error("Clock::advanceTo called from inside a frame or timer");
    impl_->running = true;
    // Clears the flag on leaving, also when a callback throws; otherwise every later call would be
    // refused as nested.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{impl_->running};

    bool frameRan = false;
    while (true) {
        // With catch-up off a second frame is refused even if due, which can happen when a handler
        // changes the frame rate. Timers up to t still run.
        bool frame = impl_->frameFirst(t) && !(frameRan && !impl_->catchUp);
        bool timer = !impl_->order.empty() && std::get<0>(*impl_->order.begin()) <= t;
        if (frame) {
            impl_->runFrame(t);
            frameRan = true;
        } else if (timer) {
            impl_->runTimer();
        } else {
            break;
        }
    }
    // A target earlier than now leaves the time unchanged.
    impl_->now = std::max(impl_->now, t);
}

void Clock::advance(double ms) {
    advanceTo(impl_->now + ms);
}

double Clock::nextDueTime() const {
    // A next frame always exists, so there is a result even without timers.
    double next = impl_->nextFrameDue();
    if (!impl_->order.empty())
        next = std::min(next, std::get<0>(*impl_->order.begin()));
    return next;
}

void Clock::setCatchUp(bool on) {
    impl_->catchUp = on;
}

}  // namespace platform
