#include "platform/time/Timer.hpp"

namespace platform {

Timer::Timer(Clock& clock, double delayMs, bool repeating, std::function<void()> fn)
    : clock_(clock), delayMs_(delayMs), repeating_(repeating), fn_(std::move(fn)) {}

Timer::~Timer() {
    stop();
}

void Timer::start() {
    stop();
    // The callback goes through `this`: stop() and the destructor cancel it first. It
    // runs a copy of fn_, so the owner may destroy this timer from inside it.
    if (repeating_)
        id_ = clock_.setInterval(delayMs_, [this] {
            auto fn = fn_;
            fn();
        });
    else
        id_ = clock_.setTimeout(delayMs_, [this] {
            id_ = 0;
            auto fn = fn_;
            fn();
        });
}

void Timer::stop() {
    if (id_ != 0)
        clock_.cancel(id_);
    id_ = 0;
}

bool Timer::running() const {
    return id_ != 0 && clock_.pending(id_);
}

}  // namespace platform
