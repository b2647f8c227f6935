/*
 * Computes levels and shape measures from samples that stay unchanged after construction, so the
 * methods can be called in any order. The RMS measures share one mean-square helper, and the
 * decibel results go through one conversion in which silence becomes minus infinity.
 */
#include "Signal.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <utility>

namespace tantrum::test {
namespace {

constexpr double FULL_SCALE = 32768.0;
constexpr double ACTIVE_RANGE_DB = 20.0;

// Half of full scale, 16384, gives 20 * log10(0.5), about -6.02 dB.
double toDb(double amplitude) {
    return amplitude > 0.0 ? 20.0 * std::log10(amplitude / FULL_SCALE)
                           : -std::numeric_limits<double>::infinity();
}

// Does not clip, so callers must keep end within s; an empty or reversed range gives 0.
double meanSquare(const std::vector<std::int16_t>& s, std::size_t begin, std::size_t end) {
    double sum = 0.0;
    for (std::size_t i = begin; i < end; ++i)
        sum += static_cast<double>(s[i]) * s[i];
    return end > begin ? sum / static_cast<double>(end - begin) : 0.0;
}

}  // namespace

Signal::Signal(std::vector<std::int16_t> samples, double rate)
    : samples_(std::move(samples)), rate_(rate) {}

double Signal::seconds() const {
    return static_cast<double>(samples_.size()) / rate_;
}

// Rounds to the nearest sample, so 0.02 s at 22050 Hz is 441. The result may lie past the end, and
// seconds must not be negative.
std::size_t Signal::index(double seconds) const {
    return static_cast<std::size_t>(std::llround(seconds * rate_));
}

double Signal::peakDb() const {
    int peak = 0;
    // As an int, the magnitude of -32768 is 32768, which 16 bits cannot hold.
    for (const std::int16_t s : samples_)
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    return toDb(peak);
}

double Signal::rmsDb(std::size_t begin, std::size_t end) const {
    end = std::min(end, samples_.size());
    return toDb(std::sqrt(meanSquare(samples_, begin, end)));
}

double Signal::activeDb(double frameSeconds) const {
    const std::size_t frame = std::max<std::size_t>(1, index(frameSeconds));
    std::vector<double> frames;
    // A trailing part shorter than a frame is left out.
    for (std::size_t begin = 0; begin + frame <= samples_.size(); begin += frame)
        frames.push_back(meanSquare(samples_, begin, begin + frame));
    if (frames.empty())
        return rmsDb(0, samples_.size());
    const double loudest = *std::max_element(frames.begin(), frames.end());
    // Frames hold power, not amplitude, so 20 dB is a factor of 0.01: powers 1000000, 250000 and
    // 5000 give a floor of 10000, and only the first two are averaged. The loudest frame passes
    // its own floor, even at 0, so count is at least 1.
    const double floor = loudest * std::pow(10.0, -ACTIVE_RANGE_DB / 10.0);
    double sum = 0.0;
    std::size_t count = 0;
    for (const double f : frames) {
        if (f >= floor) {
            sum += f;
            ++count;
        }
    }
    return toDb(std::sqrt(sum / static_cast<double>(count)));
}

std::size_t Signal::firstReaching(double levelDb) const {
    const double level = FULL_SCALE * std::pow(10.0, levelDb / 20.0);
    for (std::size_t i = 0; i < samples_.size(); ++i)
        if (std::abs(static_cast<double>(samples_[i])) >= level)
            return i;
    return samples_.size();
}

int Signal::largestStep(std::size_t begin, std::size_t end) const {
    end = std::min(end, samples_.size());
    int largest = 0;
    // The step into begin from the sample before it is not counted.
    for (std::size_t i = begin + 1; i < end; ++i)
        largest = std::max(largest, std::abs(samples_[i] - samples_[i - 1]));
    return largest;
}

double Signal::crossingRate() const {
    std::size_t crossings = 0;
    // Zero counts as positive: -1 to 0 is a crossing, 0 to 1 is not.
    for (std::size_t i = 1; i < samples_.size(); ++i)
        if ((samples_[i - 1] < 0) != (samples_[i] < 0))
            ++crossings;
    return seconds() > 0.0 ? static_cast<double>(crossings) / seconds() : 0.0;
}

std::vector<double> Signal::envelope(std::size_t bins) const {
    std::vector<double> env(bins, 0.0);
    if (samples_.empty())
        return env;
    // Multiplying before dividing spreads the remainder without gaps: 10 samples in 3 bins split
    // at 3 and 6.
    for (std::size_t b = 0; b < bins; ++b)
        env[b] = std::sqrt(
            meanSquare(samples_, samples_.size() * b / bins, samples_.size() * (b + 1) / bins));
    const double loudest = *std::max_element(env.begin(), env.end());
    if (loudest > 0.0)
        for (double& e : env)
            e /= loudest;
    return env;
}

}  // namespace tantrum::test
