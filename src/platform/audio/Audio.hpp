#pragma once
// Sound playback: recordings loaded by name, each play on a channel that can be
// stopped, take a new volume, and report its end on the game thread.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/Handle.hpp"

namespace platform {

/// How often a play sounds its recording.
enum class Repeat {
    Once,  ///< plays to the end of the recording and ends
    Loop,  ///< plays from the offset to the end again and again, with no gap, until stopped
};

/// One playing instance of a recording.
class Channel {
  public:
    virtual ~Channel() = default;
    /// Stops at once; no end notice follows. Stopping twice does nothing.
    virtual void stop() = 0;
    /// Volume 0..1, applied at once while playing.
    virtual void setVolume(double volume) = 0;
    virtual double volume() const = 0;
    /// True until it ended or was stopped.
    virtual bool playing() const = 0;
    /// `fn` runs once, on the game thread, when the recording has played to its end
    /// (never after stop()), while the returned handle is kept. Replaces an earlier
    /// handler; nullptr removes it (and returns an empty handle).
    virtual Handle onEnd(std::function<void()> fn) = 0;
    /// Fades to silence over `ms` and then stops: like stop(), playing() is false at once
    /// and no end notice follows. Does nothing to a channel that no longer plays.
    virtual void fadeOut(double ms) = 0;
    /// A loop plays the pass under way to its end and then ends, with its end notice.
    /// Does nothing to a channel that does not loop or no longer plays.
    virtual void letFinish() = 0;
};

/// The sound library and mixer.
class Audio {
  public:
    virtual ~Audio() = default;
    /// Loads `file` as recording `name`. Throws AssetError naming the file when it is
    /// missing or cannot be decoded.
    virtual void load(const std::string& name, const std::filesystem::path& file) = 0;
    /// True when a recording of that name is loaded.
    virtual bool has(const std::string& name) const = 0;
    /// Length of a loaded recording in ms (0 when unknown).
    virtual double lengthMs(const std::string& name) const = 0;
    /// Plays recording `name` from `offsetMs` at `volume` (0..1); a loop repeats from
    /// `offsetMs` each time. Nothing left to play from the offset (an empty recording, an
    /// offset at or past the end) ends as soon as ends are delivered, once, and never loops.
    /// Returns nullptr when no such recording is loaded.
    virtual std::shared_ptr<Channel> play(const std::string& name, double offsetMs, double volume,
                                          Repeat repeat = Repeat::Once) = 0;
    /// Delivers pending end notices (the runners call it on the game thread every loop).
    virtual void pump() = 0;
};

}  // namespace platform
