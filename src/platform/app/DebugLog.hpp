#pragma once
// The debug log: one line per published notification, on standard output.

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace platform {

class Clock;

/// Writes lines to a stream (standard output in runs), optionally prefixed with the
/// milliseconds since start and a space; quiet drops them. Keeps every line for tests.
class DebugLog {
  public:
    /// `out` may be nullptr (lines are only kept). `clock` is needed for time prefixes.
    explicit DebugLog(std::ostream* out = nullptr, const Clock* clock = nullptr);
    void setTimePrefix(bool on) { timePrefix_ = on; }
    void setQuiet(bool on) { quiet_ = on; }
    /// Writes one line (flushed at once).
    void line(const std::string& text);
    /// Every line so far, without prefixes, in order.
    const std::vector<std::string>& lines() const { return lines_; }
    /// The virtual times (ms) of every line, in the order of lines().
    const std::vector<double>& times() const { return times_; }
    void clear();

  private:
    std::ostream* out_;
    const Clock* clock_;
    bool timePrefix_ = false;
    bool quiet_ = false;
    std::vector<std::string> lines_;
    std::vector<double> times_;
};

}  // namespace platform
