#pragma once
// The model service that plays every sound: effects, machine loops, talk, screams, music.

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "action/model/Proxy.hpp"
#include "action/model/vo/SoundVO.hpp"
#include "platform/Handle.hpp"

namespace platform {
class Audio;
class Channel;
class Random;
class Stage;
}  // namespace platform

namespace tantrum {

/// Plays sounds by identifier under three switches (effects, screams, music). Talk and
/// screams are drawn from their family, avoiding repeats; at most one voice plays at a
/// time. Every recording is loaded at creation.
class SoundProxy : public Proxy {
  public:
    static constexpr const char* NAME = "SoundProxy";
    static constexpr double FULL_VOLUME = 1.0;
    static constexpr double LOUD_MUSIC_VOLUME = 0.1;
    static constexpr double QUIET_MUSIC_VOLUME = 0.04;
    /// Stopping the music fades it out over this long instead of cutting it mid-note.
    static constexpr double MUSIC_FADE_MS = 40;
    /// Every play of the fire loop starts this far into its recording.
    static constexpr double FIRE_LOOP_OFFSET_MS = 1500;

    /// Uses the audio, random source and asset directory of the stage's runtime.
    explicit SoundProxy(platform::Stage& stage);
    /// Loads every recording from assetDir/sounds/<name>.wav into `audio`; throws
    /// platform::AssetError naming a file that is missing or cannot be decoded.
    SoundProxy(platform::Audio& audio, platform::Random& random,
               const std::filesystem::path& assetDir);
    ~SoundProxy() override;

    /// A one-shot effect, a table press or a machine loop command; nothing with effects off.
    void playSound(const std::string& identifier);
    /// A variant of a voice family; nothing with screams off. Angry talk always plays at
    /// once; other talk and screams are dropped while a calm talk or scream plays.
    void playScream(const std::string& family);
    /// Stops the voice and forgets it.
    void stopScream();
    /// Told once the main menu's controller is registered: the music may start from now on.
    void onMenuRegistered() { menuRegistered_ = true; }
    /// Starts the music from its beginning unless it plays, is not allowed, or the main
    /// menu's controller is not registered yet. It loops from its beginning until stopped.
    void playMusic();
    /// Stops the music: it fades out over MUSIC_FADE_MS and is forgotten at once.
    void stopMusic();
    /// Music volume 0.04 from now on, applied at once.
    void quietMusic();
    /// Music volume 0.1 from now on, applied at once.
    void loudMusic();
    /// Effects (and machine loops) on exactly when `n` is 1.
    void allowSounds(double n);
    /// Talk and screams on exactly when `n` is 1.
    void allowScreams(double n);
    /// Music allowed exactly when `n` is 1; starts or stops it accordingly.
    void allowMusic(double n);

    /// The catalogue and the talk histories.
    const SoundVO& soundVO() const { return vo_; }
    /// A calm talk or scream is playing.
    bool screaming() const { return screaming_; }
    /// The music channel runs.
    bool musicPlaying() const { return musicPlaying_; }
    /// The volume music plays at.
    double musicVolume() const { return musicVolume_; }

  private:
    /// One machine loop: its commands, recording, start offset and channel.
    struct MachineLoop {
        std::string_view start;
        std::string_view stop;
        std::string_view recording;
        double offsetMs;
        std::shared_ptr<platform::Channel> channel;
    };

    void playEffect(const std::string& identifier);
    MachineLoop* loopOf(const std::string& command);
    void startLoop(MachineLoop& loop);
    void stopLoop(MachineLoop& loop);
    void setMusicVolume(double volume);
    void stopVoice();
    void playVoice(const std::string& recording, bool watched);
    /// The recording of the next variant of `family`, drawn by the family's rule.
    const std::string& drawRecording(const SoundFamily& family);
    int drawByHistory(const SoundFamily& family);
    int drawBySharedPrevious(int count);
    int randomIndex(int count);
    void unknown(const std::string& what, const std::string& name) const;

    platform::Audio& audio_;
    platform::Random& random_;
    SoundVO vo_;
    std::array<MachineLoop, 3> loops_;
    std::shared_ptr<platform::Channel> soundChannel_;
    std::shared_ptr<platform::Channel> screamChannel_;
    std::shared_ptr<platform::Channel> musicChannel_;
    platform::Handle screamEnd_;
    platform::Handle musicEnd_;
    bool soundsAllowed_ = true;
    bool screamsAllowed_ = true;
    bool musicAllowed_ = false;
    bool menuRegistered_ = false;
    bool screaming_ = false;
    bool musicPlaying_ = false;
    int prevRandom_ = 0;
    double musicVolume_ = LOUD_MUSIC_VOLUME;
};

}  // namespace tantrum
