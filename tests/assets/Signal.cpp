/*
 * Measures the level, pitch, voicing and brightness of a recording from its samples, which no
 * method changes. Levels go through meanSquare and toDb. The pitch and brightness measures first
 * take the frames that loudFrames finds near the loudest, so pauses do not sway them; framePitch
 * then judges single frames for the pitch and voicing figures, while the centroid uses the FFT. No
 * result is kept, so repeated calls repeat the work.
 */
#include "Signal.hpp"

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdlib>
#include <limits>
#include <utility>

namespace tantrum::test {
namespace {

// The magnitude of the lowest 16-bit sample, so -32768 reads as exactly 0 dBFS.
constexpr double FULL_SCALE = 32768.0;
// 20 dB is a factor of 100 in power, the unit in which frames are compared.
constexpr double ACTIVE_RANGE_DB = 20.0;

// Pitch: frames of 40 ms, a clear autocorrelation peak between these frequencies.
constexpr double PITCH_FRAME_S = 0.04;
constexpr double PITCH_MIN_HZ = 70.0;
constexpr double PITCH_MAX_HZ = 600.0;
// The clarity lies between -1 and 1, where 1 means that the frame repeats exactly at that lag.
constexpr double VOICED_CLARITY = 0.6;
/// The first lag peak within this share of the highest is the period (not a multiple).
constexpr double PERIOD_PEAK_SHARE = 0.9;
// Brightness: spectra of 1024 samples (46 ms at 22 050 Hz).
constexpr std::size_t SPECTRUM_FRAME = 1024;
constexpr double PI = 3.14159265358979323846;

// Half of full scale, 16384, gives about -6 dB.
double toDb(double amplitude) {
    return amplitude > 0.0 ? 20.0 * std::log10(amplitude / FULL_SCALE)
                           : -std::numeric_limits<double>::infinity();
}

// Does not check the range against the samples, so callers clamp `end` first. The sum is a double
// because two full-scale squares already overflow an int.
double meanSquare(const std::vector<std::int16_t>& s, std::size_t begin, std::size_t end) {
    double sum = 0.0;
    for (std::size_t i = begin; i < end; ++i)
        sum += static_cast<double>(s[i]) * s[i];
    return end > begin ? sum / static_cast<double>(end - begin) : 0.0;
}

/// In-place radix-2 FFT; the size must be a power of two.
void fft(std::vector<std::complex<double>>& a) {
    const std::size_t n = a.size();
    // Puts the values in bit-reversed order, which the merging below needs: with 8 values, 1
    // trades places with 4 and 3 with 6.
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        // Swaps each pair once; a second swap would undo the first.
        if (i < j)
            std::swap(a[i], a[j]);
    }
    // Each round merges neighbouring transforms of len / 2 values into one of len.
    for (std::size_t len = 2; len <= n; len <<= 1) {
        const std::complex<double> step = std::polar(1.0, -2.0 * PI / static_cast<double>(len));
        for (std::size_t i = 0; i < n; i += len) {
            std::complex<double> w(1.0);
            for (std::size_t k = 0; k < len / 2; ++k) {
                // Both inputs are read before either place is overwritten, as the transform works
                // in place.
                const std::complex<double> u = a[i + k];
                const std::complex<double> v = a[i + k + len / 2] * w;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
                w *= step;
            }
        }
    }
}

}  // namespace

Signal::Signal(std::vector<std::int16_t> samples, double rate)
    : samples_(std::move(samples)), rate_(rate) {}

double Signal::seconds() const {
    return static_cast<double>(samples_.size()) / rate_;
}

// Rounds to the nearest sample, so 0.04 s at 22 050 Hz is 882. The result is not limited to
// size().
std::size_t Signal::index(double seconds) const {
    return static_cast<std::size_t>(std::llround(seconds * rate_));
}

double Signal::peakDb() const {
    int peak = 0;
    for (const std::int16_t s : samples_)
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    return toDb(peak);
}

double Signal::rmsDb(std::size_t begin, std::size_t end) const {
    end = std::min(end, samples_.size());
    return toDb(std::sqrt(meanSquare(samples_, begin, end)));
}

double Signal::activeDb(double frameSeconds) const {
    // A frame of no samples would keep the loop below from advancing.
    const std::size_t frame = std::max<std::size_t>(1, index(frameSeconds));
    std::vector<double> frames;
    for (std::size_t begin = 0; begin + frame <= samples_.size(); begin += frame)
        frames.push_back(meanSquare(samples_, begin, begin + frame));
    // A recording shorter than one frame is measured whole.
    if (frames.empty())
        return rmsDb(0, samples_.size());
    const double loudest = *std::max_element(frames.begin(), frames.end());
    // The frames hold power, hence the division by 10, not 20. The loudest frame always reaches
    // this floor, so count is at least 1.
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
    // The inverse of toDb: -40 dBFS is 327.68, first reached by a magnitude of 328.
    const double level = FULL_SCALE * std::pow(10.0, levelDb / 20.0);
    for (std::size_t i = 0; i < samples_.size(); ++i)
        if (std::abs(static_cast<double>(samples_[i])) >= level)
            return i;
    return samples_.size();
}

int Signal::largestStep(std::size_t begin, std::size_t end) const {
    end = std::min(end, samples_.size());
    int largest = 0;
    // The step into `begin` from the sample before it is left out, and a range of one sample gives
    // 0.
    for (std::size_t i = begin + 1; i < end; ++i)
        largest = std::max(largest, std::abs(samples_[i] - samples_[i - 1]));
    return largest;
}

double Signal::crossingRate() const {
    std::size_t crossings = 0;
    // Zero counts as positive, so 5, 0, -3 has one crossing and -3, 0, -5 has two.
    for (std::size_t i = 1; i < samples_.size(); ++i)
        if ((samples_[i - 1] < 0) != (samples_[i] < 0))
            ++crossings;
    return seconds() > 0.0 ? static_cast<double>(crossings) / seconds() : 0.0;
}

std::vector<double> Signal::envelope(std::size_t bins) const {
    std::vector<double> env(bins, 0.0);
    if (samples_.empty())
        return env;
    // Multiplying before dividing makes the parts meet without gap or overlap: 10 samples in 4
    // bins split at 0, 2, 5, 7 and 10.
    for (std::size_t b = 0; b < bins; ++b)
        env[b] = std::sqrt(
            meanSquare(samples_, samples_.size() * b / bins, samples_.size() * (b + 1) / bins));
    const double loudest = *std::max_element(env.begin(), env.end());
    if (loudest > 0.0)
        for (double& e : env)
            e /= loudest;
    return env;
}

// `length` must be above zero. A shorter remainder at the end is dropped, and the result is in
// ascending order, which longestVoicedSeconds needs.
std::vector<std::size_t> Signal::loudFrames(std::size_t length) const {
    std::vector<std::size_t> begins;
    std::vector<double> power;
    for (std::size_t begin = 0; begin + length <= samples_.size(); begin += length) {
        begins.push_back(begin);
        power.push_back(meanSquare(samples_, begin, begin + length));
    }
    if (power.empty())
        return {};
    const double floor =
        *std::max_element(power.begin(), power.end()) * std::pow(10.0, -ACTIVE_RANGE_DB / 10.0);
    std::vector<std::size_t> loud;
    // In a silent recording the floor is 0 and would let each frame pass, so frames without power
    // are excluded separately.
    for (std::size_t i = 0; i < begins.size(); ++i)
        if (power[i] >= floor && power[i] > 0.0)
            loud.push_back(begins[i]);
    return loud;
}

double Signal::framePitch(std::size_t begin) const {
    // The normalised square difference of the frame's first part with itself lagged.
    const auto minLag = static_cast<std::size_t>(rate_ / PITCH_MAX_HZ);
    const auto maxLag = static_cast<std::size_t>(rate_ / PITCH_MIN_HZ);
    // Leaves room for the longest lag, so the lagged samples stay within the frame: at 22 050 Hz,
    // 882 - 315 = 567.
    const std::size_t window = index(PITCH_FRAME_S) - maxLag;
    std::vector<double> nsdf(maxLag + 1, 0.0);
    for (std::size_t lag = 1; lag <= maxLag; ++lag) {
        double r = 0.0, m = 0.0;
        for (std::size_t j = begin; j < begin + window; ++j) {
            const double a = samples_[j], b = samples_[j + lag];
            r += a * b;
            m += a * a + b * b;
        }
        nsdf[lag] = m > 0.0 ? 2.0 * r / m : 0.0;
    }
    // Peaks of the positive lobes after the first fall below zero.
    std::vector<std::size_t> peaks;
    // A signal resembles itself at tiny shifts, so this first positive stretch says nothing about
    // its period and is skipped.
    std::size_t lag = 1;
    while (lag <= maxLag && nsdf[lag] > 0.0)
        ++lag;
    while (lag <= maxLag) {
        while (lag <= maxLag && nsdf[lag] <= 0.0)
            ++lag;
        std::size_t best = lag;
        while (lag <= maxLag && nsdf[lag] > 0.0) {
            if (nsdf[lag] > nsdf[best])
                best = lag;
            ++lag;
        }
        // `best` lies past maxLag when no further lobe was found, and lags below minLag are above
        // the pitch range.
        if (best <= maxLag && best >= minLag)
            peaks.push_back(best);
    }
    if (peaks.empty())
        return 0.0;
    double highest = 0.0;
    for (const std::size_t p : peaks)
        highest = std::max(highest, nsdf[p]);
    if (highest < VOICED_CLARITY)
        return 0.0;
    // A tone of period 100 also peaks at 200 and 300. Taking the first nearly highest peak gives
    // 220.5 Hz at 22 050 Hz, where the peak at 200 would give half that.
    for (const std::size_t p : peaks)
        if (nsdf[p] >= PERIOD_PEAK_SHARE * highest)
            return rate_ / static_cast<double>(p);
    return 0.0;
}

double Signal::pitchHz() const {
    std::vector<double> pitches;
    for (const std::size_t begin : loudFrames(index(PITCH_FRAME_S)))
        if (const double f = framePitch(begin); f > 0.0)
            pitches.push_back(f);
    if (pitches.empty())
        return 0.0;
    std::sort(pitches.begin(), pitches.end());
    // With an even count this is the upper of the two middle values.
    return pitches[pitches.size() / 2];
}

double Signal::voicedShare() const {
    const auto frames = loudFrames(index(PITCH_FRAME_S));
    std::size_t voiced = 0;
    for (const std::size_t begin : frames)
        if (framePitch(begin) > 0.0)
            ++voiced;
    return frames.empty() ? 0.0 : static_cast<double>(voiced) / static_cast<double>(frames.size());
}

double Signal::longestVoicedSeconds() const {
    const std::size_t length = index(PITCH_FRAME_S);
    const auto frames = loudFrames(length);
    std::size_t longest = 0, run = 0, next = 0;
    for (const std::size_t begin : frames) {
        // A gap between loud frames means that a quiet one lies between them, which ends the run.
        if (begin != next)
            run = 0;
        run = framePitch(begin) > 0.0 ? run + 1 : 0;
        longest = std::max(longest, run);
        next = begin + length;
    }
    return static_cast<double>(longest * length) / rate_;
}

double Signal::centroidHz() const {
    double sum = 0.0;
    std::size_t counted = 0;
    std::vector<std::complex<double>> spectrum(SPECTRUM_FRAME);
    for (const std::size_t begin : loudFrames(SPECTRUM_FRAME)) {
        for (std::size_t i = 0; i < SPECTRUM_FRAME; ++i) {
            // The window fades the frame to zero at its ends, so the cut edges do not smear power
            // over the spectrum.
            const double hann =
                0.5 - 0.5 * std::cos(2.0 * PI * static_cast<double>(i) / SPECTRUM_FRAME);
            spectrum[i] = samples_[begin + i] * hann;
        }
        fft(spectrum);
        double weighted = 0.0, total = 0.0;
        // Bin 0 is the constant offset, and the upper half mirrors the lower for real input. Bins
        // are about 21.5 Hz apart at 22 050 Hz.
        for (std::size_t k = 1; k < SPECTRUM_FRAME / 2; ++k) {
            const double power = std::norm(spectrum[k]);
            weighted += power * static_cast<double>(k) * rate_ / SPECTRUM_FRAME;
            total += power;
        }
        if (total > 0.0) {
            sum += weighted / total;
            ++counted;
        }
    }
    // A silent recording, or one shorter than a spectrum frame, gives 0.
    return counted > 0 ? sum / static_cast<double>(counted) : 0.0;
}

}  // namespace tantrum::test
