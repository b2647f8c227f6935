/*
 * Passes each line to the sink first, then to the stream unless quiet.
 */
#include "platform/app/DebugLog.hpp"

#include <cmath>

#include "platform/time/Clock.hpp"

namespace platform {

DebugLog::DebugLog(std::ostream* out, const Clock* clock) : out_(out), clock_(clock) {}

void DebugLog::line(const std::string& text) {
    const double now = clock_ ? clock_->now() : 0;
    if (sink_)
        sink_(text, now);
    if (quiet_ || !out_)
        return;
    // The prefix is rounded down: 33.9 ms is written as 33.
    if (timePrefix_)
        *out_ << static_cast<long long>(std::floor(now)) << ' ';
    *out_ << text << std::endl;
}

}  // namespace platform
