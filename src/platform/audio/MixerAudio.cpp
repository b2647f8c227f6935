#include "platform/audio/MixerAudio.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <exception>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/Errors.hpp"
#include "platform/app/BackgroundThread.hpp"
#include "platform/audio/EndNotice.hpp"
#include "platform/audio/MixLimiter.hpp"
#include "platform/audio/RecordingFile.hpp"
#include "platform/audio/WavInfo.hpp"

namespace platform {

namespace {

constexpr int FIRST_MIXER_CHANNELS = 32;
constexpr int MAX_MIXER_CHANNELS = 1024;
/// The mixer runs in the format the game's recordings are made in, so loading one is a
/// copy rather than a resampling; SDL converts the mixed stream to the device's own
/// format as it plays. A recording in another format is converted when it loads.
constexpr int MIXER_FREQUENCY = 22050;
constexpr int MIXER_SPEAKERS = 1;
/// 23 ms of sound per mixing pass.
constexpr int MIXER_CHUNK_FRAMES = 512;
/// No change of format is accepted from the device: SDL converts instead.
constexpr int EXACT_FORMAT = 0;
constexpr double MS_PER_SECOND = 1000.0;
constexpr Uint32 NO_EVENT = static_cast<Uint32>(-1);
constexpr int LOOP_FOREVER = -1;

struct ChunkDeleter {
    void operator()(Mix_Chunk* c) const { Mix_FreeChunk(c); }
};
using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkDeleter>;

/// A loaded recording: its chunk and, when its samples are in the mixer's own format, the
/// buffer the chunk plays from as read from the file (the chunk goes before the buffer).
struct Recording {
    std::unique_ptr<Uint8[]> samples;
    ChunkPtr chunk;
};

/// A recording being read beside the game's thread: what the reading gave, or why it failed.
struct PendingRecording {
    std::string name;
    std::filesystem::path file;
    Recording recording;
    std::exception_ptr failure;  // an AssetError naming the file, or running out of memory
};

class MixerChannel;

/// Where a loop on one mixer channel stands, counted in the bytes SDL_mixer has mixed.
struct LoopPlace {
    std::uint64_t generation = 0;  // the looping sound; 0: none
    std::uint64_t passBytes = 0;   // one pass: the looped chunk's length
    std::uint64_t mixedBytes = 0;  // mixed since the start of the first pass
    bool finishing = false;        // end at the next seam
    bool playedOut = false;        // the last pass is over: silent until halted
};

/// A fade to silence on one mixer channel, in sample frames of the mixer's format.
struct FadePlace {
    std::uint64_t generation = 0;  // the fading sound; 0: none
    std::uint64_t totalFrames = 0;
    std::uint64_t doneFrames = 0;
    bool over = false;  // silent until halted
};

/// State shared by the game thread and SDL_mixer's thread. Only `mutex` guards it, and
/// no SDL_mixer function is ever called while it is held (SDL_mixer holds its own audio
/// lock while it calls back, so the other order would deadlock).
struct FinishQueue {
    std::mutex mutex;
    std::vector<std::uint64_t> generation;  // per mixer channel: the sound started last
    std::vector<std::uint64_t> finished;    // per mixer channel: the sound that ended last
    std::vector<LoopPlace> loops;           // per mixer channel
    std::vector<FadePlace> fades;           // per mixer channel
    std::vector<std::uint64_t> ended;       // generations that ended, not yet delivered
    std::vector<std::uint64_t> playedOut;   // finished loops and fades, to be halted
    Uint32 wakeEvent = NO_EVENT;            // pushed so that an event loop wakes to pump
    int speakers = 1;                       // of the mixer's format

    /// Called by SDL_mixer (its thread, or inside Mix_HaltChannel) for mixer channel n.
    void channelDone(int n) {
        {
            std::lock_guard lock(mutex);
            auto i = static_cast<std::size_t>(n);
            if (i >= generation.size())
                return;
            finished[i] = generation[i];
            ended.push_back(generation[i]);
        }
        wake();
    }

    /// Called by the loop effect (SDL_mixer's thread) before `bytes` of mixer channel n
    /// are mixed. SDL_mixer hands a looping chunk over in pieces that never cross its end,
    /// so a piece that starts at a multiple of the pass length starts a new pass. Returns
    /// true when the piece must be silenced: the pass that had to be the last is over.
    bool loopPiece(int n, std::uint64_t bytes) {
        bool wasOver = false;
        {
            std::lock_guard lock(mutex);
            auto i = static_cast<std::size_t>(n);
            if (i >= loops.size() || loops[i].generation != generation[i] ||
                loops[i].generation == 0)
                return false;
            LoopPlace& place = loops[i];
            bool atSeam = place.mixedBytes > 0 && place.mixedBytes % place.passBytes == 0;
            if (place.finishing && atSeam && !place.playedOut) {
                place.playedOut = true;
                playedOut.push_back(place.generation);
                wasOver = true;
            }
            place.mixedBytes += bytes;
            if (!place.playedOut)
                return false;
        }
        if (wasOver)
            wake();
        return true;
    }

    /// Called by the level effect (SDL_mixer's thread) for `frames` frames of mixer channel
    /// n: the gain to apply from each frame on, a fade's ramp falling from `first` by `step`
    /// per frame down to 0, where it stays; (1, 0) for a sound that does not fade.
    std::pair<double, double> fadePiece(int n, std::uint64_t frames) {
        bool nowOver = false;
        std::pair<double, double> ramp{1.0, 0.0};
        {
            std::lock_guard lock(mutex);
            auto i = static_cast<std::size_t>(n);
            if (i >= fades.size() || fades[i].generation == 0 ||
                fades[i].generation != generation[i])
                return ramp;
            FadePlace& fade = fades[i];
            const auto total = static_cast<double>(fade.totalFrames);
            ramp = {1.0 - static_cast<double>(fade.doneFrames) / total, 1.0 / total};
            fade.doneFrames = std::min(fade.totalFrames, fade.doneFrames + frames);
            if (fade.doneFrames == fade.totalFrames && !fade.over) {
                fade.over = true;
                playedOut.push_back(fade.generation);
                nowOver = true;
            }
        }
        if (nowOver)
            wake();
        return ramp;
    }

    /// Makes the sound `sound` (its generation) on mixer channel n fall silent over `frames`
    /// frames.
    void fadeOut(int n, std::uint64_t sound, std::uint64_t frames) {
        std::lock_guard lock(mutex);
        auto i = static_cast<std::size_t>(n);
        if (i < fades.size() && sound == generation[i])
            fades[i] = FadePlace{sound, std::max<std::uint64_t>(1, frames), 0, false};
    }

    /// Marks the loop `loopGeneration` on mixer channel n to end at its next seam.
    void finishLoop(int n, std::uint64_t loopGeneration) {
        std::lock_guard lock(mutex);
        auto i = static_cast<std::size_t>(n);
        if (i < loops.size() && loops[i].generation == loopGeneration)
            loops[i].finishing = true;
    }

    /// Pushes an SDL event so that a waiting event loop wakes up to pump.
    void wake() const {
        if (wakeEvent == NO_EVENT)
            return;
        SDL_Event e{};
        e.type = wakeEvent;
        SDL_PushEvent(&e);  // thread-safe; fails harmlessly without an event loop
    }
};

/// The static bridge from SDL_mixer's plain-function callback to the open MixerAudio.
/// It is written only while no callback can run: before Mix_ChannelFinished registers
/// the callback and after it is unregistered (SDL_mixer takes its audio lock for both).
std::atomic<FinishQueue*> openQueue{nullptr};

void SDLCALL onChannelFinished(int channel) {
    if (FinishQueue* queue = openQueue.load())
        queue->channelDone(channel);
}

/// The effect on a looping mixer channel: it only counts the bytes mixed, and silences
/// what follows the last pass of a loop told to finish until the game thread halts it.
/// `stream` is in the device format, signed 16-bit, where silence is all zero bytes.
void SDLCALL onLoopPiece(int channel, void* stream, int len, void* queue) {
    if (static_cast<FinishQueue*>(queue)->loopPiece(channel, static_cast<std::uint64_t>(len)))
        std::memset(stream, 0, static_cast<std::size_t>(len));
}

/// The effect on every mixer channel: the sound is mixed at the limiter's headroom, and a
/// fading sound is ramped down to silence. `stream` is in the mixer's format, signed 16-bit.
void SDLCALL onLevelPiece(int channel, void* stream, int len, void* udata) {
    auto* queue = static_cast<FinishQueue*>(udata);
    auto* samples = static_cast<Sint16*>(stream);
    const auto count = static_cast<std::size_t>(len) / sizeof(Sint16);
    const auto speakers = static_cast<std::size_t>(queue->speakers);
    auto [gain, step] = queue->fadePiece(channel, count / speakers);
    for (std::size_t i = 0; i < count; i += speakers) {
        const double g = std::max(0.0, gain) * MixLimiter::HEADROOM;
        for (std::size_t s = 0; s < speakers; ++s)
            samples[i + s] = static_cast<Sint16>(std::lround(samples[i + s] * g));
        gain -= step;
    }
}

/// The limiter on the whole mix, after every channel is added in.
void SDLCALL onPostMix(void* limiter, Uint8* stream, int len) {
    static_cast<MixLimiter*>(limiter)->process(reinterpret_cast<Sint16*>(stream),
                                               static_cast<std::size_t>(len) / sizeof(Sint16));
}

}  // namespace

namespace {

/// Game-thread state of the mixer: recordings, slots and the sounds still playing.
struct MixerCore {
    FinishQueue queue;
    std::unique_ptr<MixLimiter> limiter;
    int frequency = 0;
    int frameBytes = 0;  // bytes of one sample frame in the device format
    int channelCount = 0;
    std::uint64_t nextGeneration = 1;
    Uint16 format = 0;
    int speakers = 0;
    std::map<std::string, Recording> recordings;
    std::vector<std::shared_ptr<PendingRecording>> pending;  // in the order of their loads

    struct Live {
        std::weak_ptr<MixerChannel> channel;
        ChunkPtr view;  // the offset view into a recording's buffer, if any
        const Mix_Chunk* recording = nullptr;
        int mixerChannel = -1;
    };
    std::unordered_map<std::uint64_t, Live> live;          // by generation
    std::vector<std::shared_ptr<MixerChannel>> endAtOnce;  // plays past a recording's end

    /// True when `generation` is the sound now playing on mixer channel n.
    bool current(int n, std::uint64_t generation) {
        std::lock_guard lock(queue.mutex);
        auto i = static_cast<std::size_t>(n);
        return queue.generation[i] == generation && queue.finished[i] != generation;
    }
    /// A mixer channel with no sound (growing the mixer when all are busy), marked for
    /// `generation`; -1 when the mixer cannot grow any more.
    int claim(std::uint64_t generation);
    void grow();
    /// Starts `chunk` on the claimed mixer channel n, once or looping forever with the
    /// mixer's own looping (no gap at the seams); false when SDL_mixer refuses.
    bool start(int n, std::uint64_t generation, Mix_Chunk* chunk, Repeat repeat);
};

/// One play of a recording on a mixer channel. Every call first checks that its sound is
/// still the one on that mixer channel, so a stale object never touches a newer sound.
class MixerChannel : public Channel {
  public:
    MixerChannel(std::weak_ptr<MixerCore> core, int mixerChannel, std::uint64_t generation,
                 double volume)
        : core_(std::move(core)), n_(mixerChannel), generation_(generation), volume_(volume) {}

    void stop() override {
        if (!playing_)
            return;
        playing_ = false;
        end_.clear();
        auto core = core_.lock();
        if (core && n_ >= 0 && core->current(n_, generation_))
            Mix_HaltChannel(n_);
    }
    void setVolume(double volume) override {
        volume_ = std::clamp(volume, 0.0, 1.0);
        auto core = core_.lock();
        if (playing_ && core && n_ >= 0 && core->current(n_, generation_))
            Mix_Volume(n_, mixerVolume(volume_));
    }
    double volume() const override { return volume_; }
    bool playing() const override { return playing_; }
    Handle onEnd(std::function<void()> fn) override { return end_.set(std::move(fn)); }
    void letFinish() override {
        auto core = core_.lock();
        if (playing_ && core && n_ >= 0)
            core->queue.finishLoop(n_, generation_);
    }
    void fadeOut(double ms) override {
        if (!playing_)
            return;
        playing_ = false;
        end_.clear();
        auto core = core_.lock();
        if (!core || n_ < 0 || !core->current(n_, generation_))
            return;
        auto frames =
            static_cast<std::uint64_t>(std::max(0.0, ms) * core->frequency / MS_PER_SECOND);
        if (frames == 0)
            Mix_HaltChannel(n_);
        else
            core->queue.fadeOut(n_, generation_, frames);
    }

    /// The sound played to its end: returns the handler to run (none after stop()).
    std::function<void()> ended() {
        if (!playing_)
            return {};
        playing_ = false;
        return end_.take();
    }

    static int mixerVolume(double v) { return static_cast<int>(std::lround(v * MIX_MAX_VOLUME)); }

  private:
    std::weak_ptr<MixerCore> core_;
    int n_;
    std::uint64_t generation_;
    double volume_;
    bool playing_ = true;
    EndNotice end_;
};

int MixerCore::claim(std::uint64_t generation) {
    while (true) {
        {
            std::lock_guard lock(queue.mutex);
            for (std::size_t i = 0; i < queue.generation.size(); ++i) {
                if (queue.generation[i] == queue.finished[i]) {
                    queue.generation[i] = generation;
                    return static_cast<int>(i);
                }
            }
        }
        if (channelCount >= MAX_MIXER_CHANNELS)
            return -1;
        grow();
    }
}

bool MixerCore::start(int n, std::uint64_t generation, Mix_Chunk* chunk, Repeat repeat) {
    Mix_UnregisterAllEffects(n);
    if (Mix_RegisterEffect(n, onLevelPiece, nullptr, &queue) == 0)
        return false;
    if (repeat == Repeat::Once)
        return Mix_PlayChannel(n, chunk, 0) >= 0;
    {
        std::lock_guard lock(queue.mutex);
        queue.loops[static_cast<std::size_t>(n)] =
            LoopPlace{generation, chunk->alen, 0, false, false};
    }
    if (Mix_RegisterEffect(n, onLoopPiece, nullptr, &queue) == 0)
        return false;
    return Mix_PlayChannel(n, chunk, LOOP_FOREVER) >= 0;
}

void MixerCore::grow() {
    int more = std::min(MAX_MIXER_CHANNELS, std::max(FIRST_MIXER_CHANNELS, channelCount * 2));
    channelCount = Mix_AllocateChannels(more);
    std::lock_guard lock(queue.mutex);
    queue.generation.resize(static_cast<std::size_t>(channelCount), 0);
    queue.finished.resize(static_cast<std::size_t>(channelCount), 0);
    queue.loops.resize(static_cast<std::size_t>(channelCount));
    queue.fades.resize(static_cast<std::size_t>(channelCount));
}

/// Whether the samples of `info` are in the mixer's own format, so they play as read.
bool inMixerFormat(const MixerCore& core, const WavInfo& info) {
    const WavInfo::Layout& layout = info.layout();
    return layout.integer && layout.bits == 16 && core.format == AUDIO_S16LSB &&
           layout.channels == core.speakers && static_cast<int>(layout.rate) == core.frequency &&
           info.sampleBytes() <= UINT32_MAX;
}

/// Reads the samples of `info` from `job.file` as they are, into a chunk that plays them.
void readSamples(PendingRecording& job, const WavInfo& info) {
    const auto bytes = static_cast<std::size_t>(info.sampleBytes());
    std::ifstream in(job.file, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(info.layout().offset));
    // Left uninitialised: the read fills it (the web's library has no make_unique_for_overwrite).
    job.recording.samples.reset(new Uint8[std::max<std::size_t>(bytes, 1)]);
    in.read(reinterpret_cast<char*>(job.recording.samples.get()),
            static_cast<std::streamsize>(bytes));
    if (!in || static_cast<std::size_t>(in.gcount()) != bytes)
        throw AssetError(job.file, "ends before its samples do (it changed while it was read)");
    job.recording.chunk.reset(
        Mix_QuickLoad_RAW(job.recording.samples.get(), static_cast<Uint32>(bytes)));
    if (!job.recording.chunk)
        throw AssetError(job.file,
                         std::string("cannot be prepared to play (") + Mix_GetError() + ")");
}

/// Decodes `job.file` with SDL_mixer, which converts it to the mixer's format.
void convertSamples(PendingRecording& job) {
    job.recording.chunk.reset(Mix_LoadWAV(job.file.string().c_str()));
    if (!job.recording.chunk)
        throw AssetError(job.file,
                         std::string("cannot be decoded as a sound (") + Mix_GetError() + ")");
}

/// Runs `read` on `job`, keeping what it throws for the game's thread. SDL keeps its error
/// text per thread and frees it only for threads of its own, so a read on another thread
/// than `game`'s frees it afterwards.
template <typename Read>
void readKeepingFailure(PendingRecording& job, std::thread::id game, Read read) {
    try {
        read(job);
    } catch (...) {
        job.failure = std::current_exception();
    }
    if (std::this_thread::get_id() != game)
        SDL_TLSCleanup();
}

}  // namespace

struct MixerAudio::Impl {
    std::shared_ptr<MixerCore> core = std::make_shared<MixerCore>();
    // Megabytes of recordings are read beside the game's thread, so that loading them
    // does not hold up the first frames; each is taken in when a sound is first asked for.
    BackgroundThread reader;

    /// Takes in every recording read so far, in the order of their loads; then throws the
    /// first failure, naming its file.
    void settle();
    void install(const std::string& name, Recording recording);
};

void MixerAudio::Impl::settle() {
    if (core->pending.empty())
        return;
    reader.wait();
    auto done = std::move(core->pending);
    core->pending.clear();
    std::exception_ptr first;  // the others are still taken in
    for (auto& job : done) {
        if (job->failure)
            first = first ? first : job->failure;
        else
            install(job->name, std::move(job->recording));
    }
    if (first)
        std::rethrow_exception(first);
}

void MixerAudio::Impl::install(const std::string& name, Recording recording) {
    auto old = core->recordings.find(name);
    if (old != core->recordings.end()) {
        // Sounds still reading the old buffer stop (without end notices) before it goes.
        for (auto& [generation, live] : core->live) {
            if (live.recording != old->second.chunk.get())
                continue;
            if (auto channel = live.channel.lock())
                channel->stop();
            else if (core->current(live.mixerChannel, generation))
                Mix_HaltChannel(live.mixerChannel);
        }
    }
    core->recordings[name] = std::move(recording);
}

MixerAudio::MixerAudio() : impl_(std::make_unique<Impl>()) {
    if (openQueue.load())
        throw std::logic_error("only one MixerAudio may be open at a time");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        throw std::runtime_error(std::string("the audio system cannot start: ") + SDL_GetError());
    if (Mix_OpenAudioDevice(MIXER_FREQUENCY, AUDIO_S16SYS, MIXER_SPEAKERS, MIXER_CHUNK_FRAMES,
                            nullptr, EXACT_FORMAT) != 0) {
        std::string why = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw std::runtime_error("no audio device can be opened: " + why);
    }
    MixerCore& core = *impl_->core;
    Mix_QuerySpec(&core.frequency, &core.format, &core.speakers);
    core.frameBytes = core.speakers * static_cast<int>(SDL_AUDIO_BITSIZE(core.format) / 8);
    core.queue.speakers = core.speakers;
    core.grow();
    core.queue.wakeEvent = SDL_RegisterEvents(1);
    openQueue.store(&core.queue);
    Mix_ChannelFinished(onChannelFinished);
    core.limiter = std::make_unique<MixLimiter>(core.speakers, core.frequency);
    Mix_SetPostMix(onPostMix, core.limiter.get());
}

MixerAudio::~MixerAudio() {
    MixerCore& core = *impl_->core;
    impl_->reader.wait();  // no recording is being decoded while the mixer closes
    core.pending.clear();
    Mix_HaltChannel(-1);
    Mix_SetPostMix(nullptr, nullptr);
    Mix_ChannelFinished(nullptr);
    openQueue.store(nullptr);
    core.live.clear();
    core.recordings.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudio::load(const std::string& name, const std::filesystem::path& file) {
    if (!std::filesystem::exists(file))
        throw AssetError(file, "is missing");
    auto job = std::make_shared<PendingRecording>();
    job->name = name;
    job->file = file;
    // A WAV's header is checked now, so a recording that cannot play fails its load; a
    // compressed one is decoded as a whole.
    const std::optional<WavInfo> info =
        isWav(file) ? std::optional<WavInfo>(WavInfo::read(file)) : std::nullopt;
    const bool asTheyAre = info && inMixerFormat(*impl_->core, *info);
    impl_->reader.run([job, wav = info, asTheyAre, game = std::this_thread::get_id()] {
        readKeepingFailure(*job, game, [&](PendingRecording& j) {
            asTheyAre ? readSamples(j, *wav) : convertSamples(j);
        });
    });
    impl_->core->pending.push_back(std::move(job));
}

bool MixerAudio::has(const std::string& name) const {
    impl_->settle();
    return impl_->core->recordings.count(name) != 0;
}

double MixerAudio::lengthMs(const std::string& name) const {
    impl_->settle();
    const MixerCore& core = *impl_->core;
    auto it = core.recordings.find(name);
    if (it == core.recordings.end() || core.frameBytes == 0)
        return 0;
    double frames =
        static_cast<double>(it->second.chunk->alen / static_cast<Uint32>(core.frameBytes));
    return frames * MS_PER_SECOND / core.frequency;
}

std::shared_ptr<Channel> MixerAudio::play(const std::string& name, double offsetMs, double volume,
                                          Repeat repeat) {
    impl_->settle();
    std::shared_ptr<MixerCore>& core = impl_->core;
    auto it = core->recordings.find(name);
    if (it == core->recordings.end())
        return nullptr;
    volume = std::clamp(volume, 0.0, 1.0);
    Mix_Chunk* recording = it->second.chunk.get();

    // The offset in whole sample frames of the device format.
    auto frames = static_cast<Uint32>(std::max(0.0, offsetMs) * core->frequency / MS_PER_SECOND);
    Uint32 totalFrames = recording->alen / static_cast<Uint32>(core->frameBytes);
    std::uint64_t generation = core->nextGeneration++;
    if (frames >= totalFrames) {
        // Nothing left to play, so nothing to loop either: the channel ends at the next pump.
        auto channel = std::make_shared<MixerChannel>(core, -1, generation, volume);
        core->endAtOnce.push_back(channel);
        return channel;
    }
    // SDL_mixer loops a whole chunk, so a play from an offset plays a chunk that starts
    // there: a loop of it repeats from the offset.
    ChunkPtr view;
    Mix_Chunk* toPlay = recording;
    if (frames > 0) {
        Uint32 offsetBytes = frames * static_cast<Uint32>(core->frameBytes);
        view.reset(Mix_QuickLoad_RAW(recording->abuf + offsetBytes, recording->alen - offsetBytes));
        if (!view)
            throw std::runtime_error(std::string("a sound cannot be prepared: ") + Mix_GetError());
        view->volume = recording->volume;
        toPlay = view.get();
    }

    int n = core->claim(generation);
    auto channel = std::make_shared<MixerChannel>(core, n, generation, volume);
    if (n < 0) {
        core->endAtOnce.push_back(channel);  // every mixer channel is busy: drop this play
        return channel;
    }
    Mix_Volume(n, MixerChannel::mixerVolume(volume));
    core->live[generation] = MixerCore::Live{channel, std::move(view), recording, n};
    if (!core->start(n, generation, toPlay, repeat)) {
        core->live.erase(generation);
        {
            std::lock_guard lock(core->queue.mutex);
            core->queue.finished[static_cast<std::size_t>(n)] = generation;
        }
        core->endAtOnce.push_back(channel);
    }
    return channel;
}

void MixerAudio::pump() {
    MixerCore& core = *impl_->core;
    std::vector<std::uint64_t> playedOut;
    {
        std::lock_guard lock(core.queue.mutex);
        playedOut.swap(core.queue.playedOut);
    }
    // A loop told to finish is silent past its last pass, and a fade past its end;
    // halting them queues their ends.
    for (std::uint64_t generation : playedOut) {
        auto it = core.live.find(generation);
        if (it != core.live.end() && core.current(it->second.mixerChannel, generation))
            Mix_HaltChannel(it->second.mixerChannel);
    }
    std::vector<std::uint64_t> ended;
    {
        std::lock_guard lock(core.queue.mutex);
        ended.swap(core.queue.ended);
    }
    std::vector<std::shared_ptr<MixerChannel>> channels;
    channels.swap(core.endAtOnce);
    for (std::uint64_t generation : ended) {
        auto it = core.live.find(generation);
        if (it == core.live.end())
            continue;
        if (auto channel = it->second.channel.lock())
            channels.push_back(channel);
        core.live.erase(it);  // the mixer is done with the view
    }
    // Handlers run last: they may start new sounds.
    for (const auto& channel : channels)
        if (auto handler = channel->ended())
            handler();
}

}  // namespace platform
