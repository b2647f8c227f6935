#include "platform/audio/FakeAudio.hpp"

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

#include "platform/audio/EndNotice.hpp"
#include "platform/audio/WavInfo.hpp"
#include "platform/time/Clock.hpp"

namespace platform {

namespace {

constexpr double MS_PER_SECOND = 1000.0;

/// A known recording: its length, and whether it ends by itself at all.
struct Recording {
    double lengthMs = 0;
    bool ends = true;
};

using CallList = std::vector<FakeAudio::Call>;

/// A channel that plays nothing and remembers what was done to it.
class FakeChannel : public Channel {
  public:
    /// `restMs`: what is left of the recording from the play's offset; none when the
    /// recording never ends by itself.
    FakeChannel(std::weak_ptr<CallList> calls, FakeAudio::Call play, bool loops,
                std::optional<double> restMs)
        : calls_(std::move(calls)), play_(std::move(play)), loops_(loops), restMs_(restMs) {}

    void stop() override {
        if (!playing_)
            return;
        playing_ = false;
        cancelEndTimer();
        record(FakeAudio::Kind::Stop, 0);
    }
    void setVolume(double volume) override {
        play_.volume = std::clamp(volume, 0.0, 1.0);
        if (playing_)
            record(FakeAudio::Kind::Volume, play_.volume);
    }
    double volume() const override { return play_.volume; }
    bool playing() const override { return playing_; }
    Handle onEnd(std::function<void()> fn) override { return end_.set(std::move(fn)); }
    void fadeOut(double ms) override {
        if (!playing_)
            return;
        playing_ = false;
        cancelEndTimer();
        if (auto calls = calls_.lock()) {
            FakeAudio::Call call{FakeAudio::Kind::FadeOut, play_.name, 0, 0, play_.channel};
            call.fadeMs = ms;
            calls->push_back(call);
        }
    }
    void letFinish() override {
        if (!playing_ || !loops_ || finishing_)
            return;
        finishing_ = true;
        record(FakeAudio::Kind::Finish, 0);
    }

    /// True when reaching the recording's end starts another pass instead of ending.
    bool repeats() const { return playing_ && loops_ && !finishing_; }
    bool loops() const { return loops_; }
    std::optional<double> restMs() const { return restMs_; }
    /// Records the start of the next pass of a loop.
    void repeat() {
        FakeAudio::Call call = play_;
        call.pass = ++passes_;
        if (auto calls = calls_.lock())
            calls->push_back(call);
    }
    /// Marks the end and returns the handler to run (empty when it was not playing).
    std::function<void()> end() {
        if (!playing_)
            return {};
        playing_ = false;
        cancelEndTimer();
        record(FakeAudio::Kind::End, play_.volume);
        return end_.take();
    }
    /// Replaces the timer that makes this channel reach its end.
    void setEndTimer(Handle timer) { endTimer_ = std::move(timer); }
    /// Drops the end timer (the fake is going away).
    void detach() { cancelEndTimer(); }

  private:
    void cancelEndTimer() { endTimer_.cancel(); }
    void record(FakeAudio::Kind kind, double volume) {
        if (auto calls = calls_.lock())
            calls->push_back({kind, play_.name, 0, volume, play_.channel});
    }

    std::weak_ptr<CallList> calls_;
    FakeAudio::Call play_;  // the Play call, with the volume now set
    bool loops_;
    std::optional<double> restMs_;
    bool finishing_ = false;
    int passes_ = 0;
    bool playing_ = true;
    EndNotice end_;
    Handle endTimer_;
};

}  // namespace

struct FakeAudio::Impl : std::enable_shared_from_this<FakeAudio::Impl> {
    Clock* clock;
    std::map<std::string, Recording> recordings;
    bool acceptUnknown = false;
    bool keepHistory = true;
    std::shared_ptr<CallList> calls = std::make_shared<CallList>();
    std::map<int, std::shared_ptr<FakeChannel>> channels;  // by number, from 1
    int lastNumber = 0;

    explicit Impl(Clock* c) : clock(c) {}
    /// Channel `number` reached the end of its recording.
    void end(int number);
    /// With a clock, makes channel `number` reach the end of its recording (of its pass,
    /// for a loop) on it.
    void scheduleEnd(int number);
    /// Channel `number`, or nullptr when there is none (any more).
    std::shared_ptr<FakeChannel> find(int number) const {
        auto it = channels.find(number);
        return it == channels.end() ? nullptr : it->second;
    }
    /// Without history: drops the channels no longer playing.
    void forget();
    /// How long a loop's pass, or a play with nothing to play, lasts on the clock: at
    /// least a frame, so that neither a loop nor an end handler that plays again can
    /// run more than once per frame, whatever the recording.
    double passMs(double recordingMs) const;
};

void FakeAudio::Impl::end(int number) {
    auto keep = find(number);
    if (!keep)
        return;
    if (keep->repeats()) {
        keep->repeat();
        scheduleEnd(number);
        return;
    }
    if (auto handler = keep->end())
        handler();
}

void FakeAudio::Impl::forget() {
    std::erase_if(channels, [](const auto& entry) { return !entry.second->playing(); });
}

void FakeAudio::Impl::scheduleEnd(int number) {
    const auto channel = find(number);
    const std::optional<double> rest = channel->restMs();
    if (!clock || !rest)
        return;
    const double ms = channel->loops() || *rest <= 0 ? passMs(*rest) : *rest;
    std::weak_ptr<Impl> weak = shared_from_this();
    channel->setEndTimer(clock->after(ms, [weak, number] {
        if (auto audio = weak.lock())
            audio->end(number);
    }));
}

double FakeAudio::Impl::passMs(double recordingMs) const {
    return std::max(recordingMs, MS_PER_SECOND / clock->frameRate());
}

FakeAudio::FakeAudio(Clock* clock) : impl_(std::make_shared<Impl>(clock)) {}

FakeAudio::~FakeAudio() {
    // Channels the game still holds must not reach the clock after this.
    for (const auto& [number, channel] : impl_->channels)
        channel->detach();
}

void FakeAudio::load(const std::string& name, const std::filesystem::path& file) {
    impl_->recordings[name] = Recording{WavInfo::read(file).lengthMs(), true};
}

bool FakeAudio::has(const std::string& name) const {
    return impl_->recordings.count(name) != 0;
}

double FakeAudio::lengthMs(const std::string& name) const {
    auto it = impl_->recordings.find(name);
    return it == impl_->recordings.end() ? 0 : it->second.lengthMs;
}

std::shared_ptr<Channel> FakeAudio::play(const std::string& name, double offsetMs, double volume,
                                         Repeat repeat) {
    auto it = impl_->recordings.find(name);
    if (it == impl_->recordings.end() && !impl_->acceptUnknown)
        return nullptr;
    Recording rec = it == impl_->recordings.end() ? Recording{0, false} : it->second;
    offsetMs = std::max(0.0, offsetMs);
    volume = std::clamp(volume, 0.0, 1.0);
    if (!impl_->keepHistory)
        impl_->forget();
    const int number = ++impl_->lastNumber;
    const Call call{Kind::Play, name, offsetMs, volume, number, repeat, 0};
    // On the clock, a play with nothing left from its offset has nothing to loop either:
    // it ends a frame later. Without a clock the test ends passes with finish().
    const double restMs = rec.lengthMs - offsetMs;
    const bool loops = repeat == Repeat::Loop && (restMs > 0 || !rec.ends || !impl_->clock);
    // Without history the channel records nothing either.
    auto record = impl_->keepHistory ? impl_->calls : std::shared_ptr<CallList>();
    auto channel = std::make_shared<FakeChannel>(record, call, loops,
                                                 rec.ends ? std::optional(restMs) : std::nullopt);
    impl_->channels[number] = channel;
    if (impl_->keepHistory)
        impl_->calls->push_back(call);
    impl_->scheduleEnd(number);
    return channel;
}

void FakeAudio::pump() {
    // Ends are delivered as they happen (finish() or the clock), already on the game
    // thread, so nothing is ever waiting here.
}

void FakeAudio::setLength(const std::string& name, double ms) {
    impl_->recordings[name] = Recording{std::max(0.0, ms), ms > 0};
}

void FakeAudio::setAcceptUnknown(bool on) {
    impl_->acceptUnknown = on;
}

void FakeAudio::setKeepHistory(bool on) {
    impl_->keepHistory = on;
}

const std::vector<FakeAudio::Call>& FakeAudio::calls() const {
    return *impl_->calls;
}

void FakeAudio::clearCalls() {
    impl_->calls->clear();
}

std::vector<std::string> FakeAudio::played() const {
    std::vector<std::string> names;
    for (const auto& call : *impl_->calls)
        if (call.kind == Kind::Play)
            names.push_back(call.name);
    return names;
}

void FakeAudio::finish(int channel) {
    impl_->end(channel);
}

std::shared_ptr<Channel> FakeAudio::channel(int channel) const {
    return impl_->find(channel);
}

std::vector<int> FakeAudio::playingChannels() const {
    std::vector<int> numbers;
    for (const auto& [number, channel] : impl_->channels)
        if (channel->playing())
            numbers.push_back(number);
    return numbers;
}

}  // namespace platform
