#pragma once
// A recording sink for the debug log: the tests' way to read what a run logged.

#include <string>
#include <vector>

#include "platform/app/DebugLog.hpp"

namespace platform::test {

/// Keeps every line `log` writes from now on, with its virtual time, until it goes (it
/// must go before the log).
class LogRecorder {
  public:
    explicit LogRecorder(DebugLog& log) : log_(log) {
        log_.setSink([this](const std::string& text, double ms) {
            lines_.push_back(text);
            times_.push_back(ms);
        });
    }
    ~LogRecorder() { log_.setSink({}); }
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    /// Every line so far, without prefixes, in order.
    const std::vector<std::string>& lines() const { return lines_; }
    /// The virtual times (ms) of the lines, in the same order.
    const std::vector<double>& times() const { return times_; }
    void clear() {
        lines_.clear();
        times_.clear();
    }

  private:
    DebugLog& log_;
    std::vector<std::string> lines_;
    std::vector<double> times_;
};

}  // namespace platform::test
