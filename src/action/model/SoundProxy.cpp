#include "action/model/SoundProxy.hpp"

#include <algorithm>
#include <iostream>

#include "action/events/SoundEvent.hpp"
#include "action/model/AssetFiles.hpp"
#include "action/model/vo/SoundCatalogue.hpp"
#include "platform/app/Random.hpp"
#include "platform/app/Runtime.hpp"
#include "platform/audio/Audio.hpp"
#include "platform/display/Stage.hpp"

namespace tantrum {

SoundProxy::SoundProxy(platform::Stage& stage)
    : SoundProxy(stage.runtime().audio, stage.runtime().random, stage.runtime().assetDir) {}

SoundProxy::SoundProxy(platform::Audio& audio, platform::Random& random,
                       const std::filesystem::path& assetDir)
    : Proxy(NAME),
      audio_(audio),
      random_(random),
      loops_{{
          {SoundEvent::EFFECTS_THUNDER_SOUND_START, SoundEvent::EFFECTS_THUNDER_SOUND_STOP,
           THUNDER_LOOP_RECORDING, 0, nullptr},
          {SoundEvent::EFFECTS_FIRE_SOUND_START, SoundEvent::EFFECTS_FIRE_SOUND_STOP,
           FIRE_LOOP_RECORDING, FIRE_LOOP_OFFSET_MS, nullptr},
          {SoundEvent::EFFECTS_SOCK_SOUND_START, SoundEvent::EFFECTS_SOCK_SOUND_STOP,
           SOCK_LOOP_RECORDING, 0, nullptr},
      }} {
    const AssetFiles files(assetDir);
    for (const auto& recording : allRecordingNames())
        audio_.load(recording, files.sound(recording));
}

// The end handlers are held by handles among the members: once this proxy is gone, no end
// notice reaches it.
SoundProxy::~SoundProxy() = default;

void SoundProxy::playSound(const std::string& identifier) {
    if (!soundsAllowed_)
        return;
    if (identifier == TABLE_PRESS_FAMILY) {
        soundChannel_ = audio_.play(drawRecording(*vo_.family(identifier)), 0, FULL_VOLUME);
        return;
    }
    if (MachineLoop* loop = loopOf(identifier)) {
        if (identifier == loop->start)
            startLoop(*loop);
        else
            stopLoop(*loop);
        return;
    }
    playEffect(identifier);
}

void SoundProxy::playEffect(const std::string& identifier) {
    const std::string* recording = vo_.recordingOf(identifier);
    if (!recording) {
        unknown("sound", identifier);
        return;
    }
    soundChannel_ = audio_.play(*recording, 0, FULL_VOLUME);
}

SoundProxy::MachineLoop* SoundProxy::loopOf(const std::string& command) {
    for (auto& loop : loops_)
        if (command == loop.start || command == loop.stop)
            return &loop;
    return nullptr;
}

void SoundProxy::startLoop(MachineLoop& loop) {
    // A loop still running plays to its end once, no longer repeated; the new one takes over.
    if (loop.channel)
        loop.channel->letFinish();
    // The mixer repeats the loop from its offset with no gap at the seams.
    loop.channel = audio_.play(std::string(loop.recording), loop.offsetMs, FULL_VOLUME,
                               platform::Repeat::Loop);
}

void SoundProxy::stopLoop(MachineLoop& loop) {
    if (!loop.channel)
        return;
    loop.channel->stop();
    loop.channel.reset();
}

void SoundProxy::playScream(const std::string& familyName) {
    if (!screamsAllowed_)
        return;
    const SoundFamily* family = vo_.family(familyName);
    if (!family || familyName == TABLE_PRESS_FAMILY) {
        unknown("voice family", familyName);
        return;
    }
    // Angry talk always plays at once and is not watched, so anything may cut it; any
    // other voice waits for a calm talk or scream to end, and is watched itself.
    if (screaming_ && !family->angryTalk)
        return;
    stopVoice();
    playVoice(drawRecording(*family), !family->angryTalk);
}

void SoundProxy::stopScream() {
    stopVoice();
    screamChannel_.reset();
    screaming_ = false;
}

void SoundProxy::stopVoice() {
    if (!screamChannel_)
        return;
    screamEnd_.cancel();
    screamChannel_->stop();
}

void SoundProxy::playVoice(const std::string& recording, bool watched) {
    screamChannel_ = audio_.play(recording, 0, FULL_VOLUME);
    screaming_ = watched && screamChannel_;
    if (screaming_)
        screamEnd_ = screamChannel_->onEnd([this] { screaming_ = false; });
}

const std::string& SoundProxy::drawRecording(const SoundFamily& family) {
    const int count = static_cast<int>(family.recordings.size());
    const int index =
        family.rule == DrawRule::History ? drawByHistory(family) : drawBySharedPrevious(count);
    return family.recordings[static_cast<std::size_t>(index)];
}

int SoundProxy::drawByHistory(const SoundFamily& family) {
    const int count = static_cast<int>(family.recordings.size());
    std::vector<int>& history = vo_.history(family.name);
    int index = randomIndex(count);
    if (static_cast<int>(history.size()) >= count)
        history.clear();
    while (std::find(history.begin(), history.end(), index) != history.end())
        index = randomIndex(count);
    history.push_back(index);
    return index;
}

int SoundProxy::drawBySharedPrevious(int count) {
    int index = randomIndex(count);
    while (index == prevRandom_)
        index = randomIndex(count);
    prevRandom_ = index;
    return index;
}

int SoundProxy::randomIndex(int count) {
    return random_.between(0, count - 1);
}

void SoundProxy::playMusic() {
    if (musicPlaying_ || !musicAllowed_ || !menuRegistered_)
        return;
    stopMusic();
    // The mixer loops the music from its beginning with no gap. It ends only when it
    // cannot play at all (a recording without samples): then it waits for the next
    // "PlayMusic" instead of restarting at once, again and again.
    musicChannel_ =
        audio_.play(std::string(MUSIC_RECORDING), 0, musicVolume_, platform::Repeat::Loop);
    if (!musicChannel_)
        return;
    musicPlaying_ = true;
    musicEnd_ = musicChannel_->onEnd([this] {
        musicChannel_.reset();
        musicPlaying_ = false;
    });
}

void SoundProxy::stopMusic() {
    if (musicChannel_) {
        musicEnd_.cancel();
        musicChannel_->fadeOut(MUSIC_FADE_MS);
        musicChannel_.reset();
    }
    musicPlaying_ = false;
}

void SoundProxy::quietMusic() {
    setMusicVolume(QUIET_MUSIC_VOLUME);
}

void SoundProxy::loudMusic() {
    setMusicVolume(LOUD_MUSIC_VOLUME);
}

void SoundProxy::setMusicVolume(double volume) {
    musicVolume_ = volume;
    if (musicChannel_)
        musicChannel_->setVolume(volume);
}

void SoundProxy::allowSounds(double n) {
    soundsAllowed_ = n == 1;
}

void SoundProxy::allowScreams(double n) {
    screamsAllowed_ = n == 1;
}

void SoundProxy::allowMusic(double n) {
    musicAllowed_ = n == 1;
    if (!musicAllowed_)
        stopMusic();
    else if (!musicChannel_)
        playMusic();
}

void SoundProxy::unknown(const std::string& what, const std::string& name) const {
    std::cerr << "There is no " << what << " named \"" << name << "\"; nothing plays.\n";
}

}  // namespace tantrum
