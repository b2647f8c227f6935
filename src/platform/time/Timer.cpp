#include "platform/time/Timer.hpp"

namespace platform {

Timer::Timer(const Clock& clock, double delayMs, bool repeating, std::function<void()> fn)
    : clock_(clock.ref()), delayMs_(delayMs), repeating_(repeating), fn_(std::move(fn)) {}

Timer::~Timer() = default;

void Timer::start() {
    stop();
    // The callback goes through `this`: the handle cancels it when this timer goes. It
    // runs a copy of fn_, so the owner may destroy this timer from inside it.
    auto call = [this] {
        auto fn = fn_;
        fn();
    };
    pending_ = repeating_ ? clock_.every(delayMs_, call) : clock_.after(delayMs_, call);
}

void Timer::stop() {
    pending_.cancel();
}

bool Timer::running() const {
    return pending_.active();
}

}  // namespace platform
