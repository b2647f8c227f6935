#include "platform/audio/FakeAudio.hpp"

#include <algorithm>
#include <map>
#include <utility>

#include "platform/audio/WavInfo.hpp"
#include "platform/time/Clock.hpp"

namespace platform {

namespace {

/// A known recording: its length, and whether it ends by itself at all.
struct Recording {
    double lengthMs = 0;
    bool ends = true;
};

using CallList = std::vector<FakeAudio::Call>;

/// A channel that plays nothing and remembers what was done to it.
class FakeChannel : public Channel {
  public:
    FakeChannel(std::weak_ptr<CallList> calls, int number, std::string name, double volume)
        : calls_(std::move(calls)), number_(number), name_(std::move(name)), volume_(volume) {}

    void stop() override {
        if (!playing_)
            return;
        playing_ = false;
        cancelEndTimer();
        record(FakeAudio::Kind::Stop, 0);
    }
    void setVolume(double volume) override {
        volume_ = std::clamp(volume, 0.0, 1.0);
        if (playing_)
            record(FakeAudio::Kind::Volume, volume_);
    }
    double volume() const override { return volume_; }
    bool playing() const override { return playing_; }
    void onEnd(std::function<void()> fn) override { onEnd_ = std::move(fn); }

    /// Marks the end and returns the handler to run (empty when it was not playing).
    std::function<void()> end() {
        if (!playing_)
            return {};
        playing_ = false;
        cancelEndTimer();
        record(FakeAudio::Kind::End, volume_);
        return std::exchange(onEnd_, nullptr);
    }
    void setEndTimer(Handle timer) { endTimer_ = std::move(timer); }
    /// Drops the end timer (the fake is going away).
    void detach() { cancelEndTimer(); }

  private:
    void cancelEndTimer() { endTimer_.cancel(); }
    void record(FakeAudio::Kind kind, double volume) {
        if (auto calls = calls_.lock())
            calls->push_back({kind, name_, 0, volume, number_});
    }

    std::weak_ptr<CallList> calls_;
    int number_;
    std::string name_;
    double volume_;
    bool playing_ = true;
    std::function<void()> onEnd_;
    Handle endTimer_;
};

}  // namespace

struct FakeAudio::Impl {
    Clock* clock;
    std::map<std::string, Recording> recordings;
    bool acceptUnknown = false;
    std::shared_ptr<CallList> calls = std::make_shared<CallList>();
    std::vector<std::shared_ptr<FakeChannel>> channels;  // channel n at index n - 1

    explicit Impl(Clock* c) : clock(c) {}
    void end(int number);
};

void FakeAudio::Impl::end(int number) {
    if (number < 1 || number > static_cast<int>(channels.size()))
        return;
    auto keep = channels[static_cast<std::size_t>(number - 1)];
    if (auto handler = keep->end())
        handler();
}

FakeAudio::FakeAudio(Clock* clock) : impl_(std::make_shared<Impl>(clock)) {}

FakeAudio::~FakeAudio() {
    // Channels the game still holds must not reach the clock after this.
    for (const auto& channel : impl_->channels)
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

std::shared_ptr<Channel> FakeAudio::play(const std::string& name, double offsetMs, double volume) {
    auto it = impl_->recordings.find(name);
    if (it == impl_->recordings.end() && !impl_->acceptUnknown)
        return nullptr;
    Recording rec = it == impl_->recordings.end() ? Recording{0, false} : it->second;
    offsetMs = std::max(0.0, offsetMs);
    volume = std::clamp(volume, 0.0, 1.0);
    int number = static_cast<int>(impl_->channels.size()) + 1;
    auto channel = std::make_shared<FakeChannel>(impl_->calls, number, name, volume);
    impl_->channels.push_back(channel);
    impl_->calls->push_back({Kind::Play, name, offsetMs, volume, number});
    if (impl_->clock && rec.ends) {
        std::weak_ptr<Impl> weak = impl_;
        channel->setEndTimer(impl_->clock->after(rec.lengthMs - offsetMs, [weak, number] {
            if (auto audio = weak.lock())
                audio->end(number);
        }));
    }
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
    if (channel < 1 || channel > static_cast<int>(impl_->channels.size()))
        return nullptr;
    return impl_->channels[static_cast<std::size_t>(channel - 1)];
}

std::vector<int> FakeAudio::playingChannels() const {
    std::vector<int> numbers;
    for (std::size_t i = 0; i < impl_->channels.size(); ++i)
        if (impl_->channels[i]->playing())
            numbers.push_back(static_cast<int>(i) + 1);
    return numbers;
}

}  // namespace platform
