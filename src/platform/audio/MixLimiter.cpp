#include "platform/audio/MixLimiter.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr double FULL_SCALE = 32767.0;
constexpr double MS_PER_SECOND = 1000.0;

}  // namespace

MixLimiter::MixLimiter(int speakers, int rate)
    : speakers_(static_cast<std::size_t>(std::max(1, speakers))),
      lookAhead_(std::max<std::size_t>(
          2, static_cast<std::size_t>(std::lround(LOOK_AHEAD_MS * rate / MS_PER_SECOND)))),
      recovery_(1.0 - std::exp(-MS_PER_SECOND / (RELEASE_MS * std::max(1, rate)))),
      delay_((lookAhead_ - 1) * speakers_, 0.0),
      need_(lookAhead_, 1.0),
      held_(lookAhead_, 1.0),
      heldSum_(static_cast<double>(lookAhead_)) {}

void MixLimiter::process(std::int16_t* samples, std::size_t count) {
    const std::size_t frames = count / speakers_;
    // The gain applied to a frame is the mean of the held gains of the lookAhead_ frames
    // that follow it; each of those is no more than the least gain any frame of its own
    // window needs, and every window holds the frame, so the mean never lets it pass the
    // ceiling.
    const double ceiling = CEILING * FULL_SCALE;
    const double makeUp = 1.0 / HEADROOM;
    const std::size_t delayed = lookAhead_ - 1;
    for (std::size_t f = 0; f < frames; ++f) {
        std::int16_t* frame = samples + f * speakers_;
        double peak = 0.0;
        for (std::size_t s = 0; s < speakers_; ++s)
            peak = std::max(peak, std::abs(frame[s] * makeUp));
        need_[at_] = peak > ceiling ? ceiling / peak : 1.0;
        const double least = *std::min_element(need_.begin(), need_.end());
        envelope_ = std::min(least, envelope_ + (1.0 - envelope_) * recovery_);
        heldSum_ += envelope_ - held_[at_];
        held_[at_] = envelope_;
        at_ = (at_ + 1) % lookAhead_;
        const double gain = std::min(1.0, heldSum_ / static_cast<double>(lookAhead_));

        double* late = &delay_[delayAt_ * speakers_];
        for (std::size_t s = 0; s < speakers_; ++s) {
            const double out = late[s] * gain;
            late[s] = frame[s] * makeUp;
            frame[s] = static_cast<std::int16_t>(std::lround(std::clamp(out, -ceiling, ceiling)));
        }
        delayAt_ = (delayAt_ + 1) % delayed;
    }
}

}  // namespace platform
