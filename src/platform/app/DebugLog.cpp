#include "platform/app/DebugLog.hpp"

#include <cmath>

#include "platform/time/Clock.hpp"

namespace platform {

DebugLog::DebugLog(std::ostream* out, const Clock* clock) : out_(out), clock_(clock) {}

void DebugLog::line(const std::string& text) {
    double now = clock_ ? clock_->now() : 0;
    lines_.push_back(text);
    times_.push_back(now);
    if (quiet_ || !out_)
        return;
    if (timePrefix_)
        *out_ << static_cast<long long>(std::floor(now)) << ' ';
    *out_ << text << std::endl;
}

void DebugLog::clear() {
    lines_.clear();
    times_.clear();
}

}  // namespace platform
