#pragma once
// The SDL_mixer backend of Audio.

#include <memory>

#include "platform/audio/Audio.hpp"

namespace platform {

/// Opens the audio device with the mixer at 22 050 Hz mono, the recordings' own format
/// (SDL converts the mixed stream to the device's format as it plays). Each
/// recording is one Mix_Chunk; a play from an offset plays a chunk view starting there.
/// A load checks the file's header at once and reads its samples on a thread beside the
/// game's; the first play (or question about a recording) takes in what was read, and
/// throws AssetError for a file that could not be read after all.
/// Loops use SDL_mixer's own looping of that chunk, so they repeat from the offset with
/// no gap; a counting effect on the mixer channel finds the seams, where a loop told to
/// finish falls silent and is then halted by pump(). SDL_mixer reports ends on its own
/// thread: they are queued and delivered by pump(), and an SDL user event is pushed so
/// that a waiting event loop wakes up to pump.
class MixerAudio : public Audio {
  public:
    /// Throws std::runtime_error when no audio device can be opened.
    MixerAudio();
    ~MixerAudio() override;

    void load(const std::string& name, const std::filesystem::path& file) override;
    bool has(const std::string& name) const override;
    double lengthMs(const std::string& name) const override;
    std::shared_ptr<Channel> play(const std::string& name, double offsetMs, double volume,
                                  Repeat repeat = Repeat::Once) override;
    void pump() override;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
