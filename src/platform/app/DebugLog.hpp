#pragma once
// The debug log: one line per published notification, on standard output.

#include <functional>
#include <ostream>
#include <string>

namespace platform {

class Clock;

/// Writes lines to a stream (standard output in runs), optionally prefixed with the
/// milliseconds since start and a space; quiet drops them. Keeps none of them: a sink, when
/// one is set (tests record with one), sees each line as it is written.
class DebugLog {
  public:
    /// Receives every line, without its prefix, and the virtual time (ms) it was written at.
    using Sink = std::function<void(const std::string& text, double ms)>;

    /// `out` may be nullptr (lines only reach the sink). `clock` is needed for times.
    explicit DebugLog(std::ostream* out = nullptr, const Clock* clock = nullptr);
    void setTimePrefix(bool on) { timePrefix_ = on; }
    void setQuiet(bool on) { quiet_ = on; }
    /// Whether the writers of lines add the bodies of notifications (--log-bodies).
    void setBodies(bool on) { bodies_ = on; }
    bool bodies() const { return bodies_; }
    /// Hands every later line to `sink` too, quiet or not; an empty sink removes it.
    void setSink(Sink sink) { sink_ = std::move(sink); }
    /// Writes one line (flushed at once).
    void line(const std::string& text);

  private:
    std::ostream* out_;
    const Clock* clock_;
    bool timePrefix_ = false;
    bool quiet_ = false;
    bool bodies_ = false;
    Sink sink_;
};

}  // namespace platform
