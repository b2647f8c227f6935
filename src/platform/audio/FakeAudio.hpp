#pragma once
// A recording Audio for tests and headless runs: plays nothing, remembers every call.

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/Audio.hpp"

namespace platform {

class Clock;

/// Records every play, stop, fade and volume change. Channels end when a test calls finish(),
/// or, when a clock is given, by themselves after the recording's length (read from the
/// WAV file at load, or set with setLength) on that clock. A loop does not end there: it
/// starts its next pass from its offset, recorded as one more Play of the same channel,
/// at most one pass per frame of the clock; a loop told to finish ends at its next pass end.
/// On the clock, a play with nothing to play from its offset (an empty recording) ends one
/// frame after it started, and never loops.
class FakeAudio : public Audio {
  public:
    enum class Kind { Play, Stop, Volume, End, Finish, FadeOut };
    struct Call {
        Kind kind;
        std::string name;              ///< recording
        double offsetMs = 0;           ///< Play
        double volume = 0;             ///< Play, Volume
        int channel = 0;               ///< channel number, from 1 in order of play
        Repeat repeat = Repeat::Once;  ///< Play: the option asked for
        int pass = 0;                  ///< Play: 0 from play(), k for a loop's k-th repeat
        double fadeMs = 0;             ///< FadeOut: how long the fade lasts
    };

    /// Without a clock channels only end through finish().
    explicit FakeAudio(Clock* clock = nullptr);
    ~FakeAudio() override;

    void load(const std::string& name, const std::filesystem::path& file) override;
    bool has(const std::string& name) const override;
    double lengthMs(const std::string& name) const override;
    std::shared_ptr<Channel> play(const std::string& name, double offsetMs, double volume,
                                  Repeat repeat = Repeat::Once) override;
    void pump() override;

    /// Makes `name` known without a file, with a length in ms (0: never ends by itself).
    void setLength(const std::string& name, double ms);
    /// When true, play() of an unknown name still returns a channel (tests without assets).
    void setAcceptUnknown(bool on);
    /// On (the default, for tests) every call and channel is kept. Off (runs that play
    /// nothing for real: the headless game, a window without a sound device) no call is
    /// recorded and each play forgets the channels no longer playing, so a long run's
    /// memory stays flat.
    void setKeepHistory(bool on);
    /// Every call so far, in order.
    const std::vector<Call>& calls() const;
    void clearCalls();
    /// The names of the recordings played, in order.
    std::vector<std::string> played() const;
    /// Channel `channel` reaches the end of its recording: it ends and runs its end
    /// handler, or, when it loops and was not told to finish, starts its next pass.
    void finish(int channel);
    /// The channel object of number `channel`, or nullptr.
    std::shared_ptr<Channel> channel(int channel) const;
    /// Channels playing now.
    std::vector<int> playingChannels() const;

  private:
    struct Impl;
    std::shared_ptr<Impl> impl_;
};

}  // namespace platform
