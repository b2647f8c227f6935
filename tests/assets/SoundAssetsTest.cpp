// Checks of the recordings the build makes into <assets>/sounds: the catalogue's names,
// their format, levels and lengths, distinct voice variants and seamless loops.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <numeric>
#include <optional>
#include <ostream>
#include <regex>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "BuiltAssets.hpp"
#include "Signal.hpp"
#include "WavFile.hpp"
#include "action/model/vo/SoundCatalogue.hpp"

namespace tantrum::test {
namespace {

/// The folder of the recordings, for the check that it holds nothing else.
const std::filesystem::path SOUND_DIR = std::filesystem::path(TANTRUM_ASSET_DIR) / "sounds";

constexpr std::uint16_t PCM_FORMAT = 1;
constexpr std::uint16_t MONO = 1;
constexpr std::uint32_t SAMPLE_RATE = 22050;
constexpr std::uint16_t BITS_PER_SAMPLE = 16;

// Everything but the machine loops is normalised to a peak of about -1 dBFS; the loops sit
// lower, under the screams, and nothing reaches full scale.
constexpr double NORMAL_PEAK_MIN_DB = -1.5;
constexpr double NORMAL_PEAK_MAX_DB = -0.5;
constexpr double LOOP_PEAK_MAX_DB = -3.0;
constexpr double SILENT_BELOW_DB = -40.0;

// One-shots and voices must sound at once, and their first sample must not click.
constexpr double HEAD_LEVEL_DB = -40.0;
constexpr double MAX_HEAD_SILENCE_S = 0.05;
constexpr double MAX_FIRST_SAMPLE_DB = -40.0;

// A screaming prisoner must be heard over the machine of the tool.
constexpr double SCREAM_OVER_LOOP_DB = 4.0;
constexpr double ACTIVE_FRAME_S = 0.05;

// Seams: the step from the last sample to the first one played must be no larger than the
// steps the sound makes by itself around it, and the loudness must carry on across it.
constexpr double SEAM_WINDOW_S = 0.02;
constexpr double SEAM_LEVEL_WINDOW_S = 0.1;
constexpr double SEAM_LEVEL_MAX_DB = 6.0;
constexpr double FIRE_PLAYED_FROM_S = 1.5;

// Two variants sound alike when length, brightness and loudness curve all nearly match.
constexpr double ALIKE_LENGTH_RATIO = 0.03;
constexpr double ALIKE_CROSSING_RATIO = 0.05;
constexpr double ALIKE_ENVELOPE_CORRELATION = 0.97;
constexpr std::size_t ENVELOPE_BINS = 32;

enum class Kind { OneShot, Voice, Loop, Music };

const std::regex VOICE_NAME("(Boss|Boy|Girl|Mother|Teacher)(Calm|Angry|Fire|Smoke|Thunder)\\d\\d");

/// The take word of a voice recording ("Calm", "Fire"...), empty for other recordings.
std::string takeOf(const std::string& name) {
    std::smatch match;
    return std::regex_match(name, match, VOICE_NAME) ? match[2].str() : std::string();
}

Kind kindOf(const std::string& name) {
    if (!takeOf(name).empty())
        return Kind::Voice;
    if (name == MUSIC_RECORDING)
        return Kind::Music;
    if (name == THUNDER_LOOP_RECORDING || name == FIRE_LOOP_RECORDING ||
        name == SOCK_LOOP_RECORDING)
        return Kind::Loop;
    return Kind::OneShot;
}

/// One recording of the catalogue as found on disk.
struct Recording {
    std::string name;
    Kind kind;
    std::optional<WavFile> wav;
    std::string error;  ///< why it could not be read, when wav is empty
    std::optional<Signal> signal;
};

std::vector<Recording> loadSet() {
    std::vector<Recording> set;
    for (const std::string& name : allRecordingNames()) {
        Recording r{name, kindOf(name), std::nullopt, "", std::nullopt};
        try {
            r.wav = WavFile::read(builtAssets().sound(name));
            if (!r.wav->samples().empty())
                r.signal.emplace(r.wav->samples(), r.wav->sampleRate());
        } catch (const std::runtime_error& e) {
            r.error = e.what();
        }
        set.push_back(std::move(r));
    }
    return set;
}

/// The whole set, read once for all the checks.
const std::vector<Recording>& theSet() {
    static const std::vector<Recording> set = loadSet();
    return set;
}

const Recording& recording(std::string_view name) {
    for (const Recording& r : theSet())
        if (r.name == name)
            return r;
    throw std::out_of_range("no recording " + std::string(name) + " in the catalogue");
}

/// The recordings that could be read as 16-bit PCM (the format check reports the others).
std::vector<const Recording*> readable() {
    std::vector<const Recording*> all;
    for (const Recording& r : theSet())
        if (r.signal)
            all.push_back(&r);
    return all;
}

double correlation(const std::vector<double>& a, const std::vector<double>& b) {
    const double n = static_cast<double>(a.size());
    const double ma = std::accumulate(a.begin(), a.end(), 0.0) / n;
    const double mb = std::accumulate(b.begin(), b.end(), 0.0) / n;
    double ab = 0.0, aa = 0.0, bb = 0.0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        ab += (a[i] - ma) * (b[i] - mb);
        aa += (a[i] - ma) * (a[i] - ma);
        bb += (b[i] - mb) * (b[i] - mb);
    }
    return aa > 0.0 && bb > 0.0 ? ab / std::sqrt(aa * bb) : 1.0;
}

double relativeDifference(double a, double b) {
    return std::abs(a - b) / std::max({std::abs(a), std::abs(b), 1e-9});
}

bool soundAlike(const Signal& a, const Signal& b) {
    return relativeDifference(a.seconds(), b.seconds()) < ALIKE_LENGTH_RATIO &&
           relativeDifference(a.crossingRate(), b.crossingRate()) < ALIKE_CROSSING_RATIO &&
           correlation(a.envelope(ENVELOPE_BINS), b.envelope(ENVELOPE_BINS)) >
               ALIKE_ENVELOPE_CORRELATION;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

TEST(SoundAssets, EveryRecordingOfTheCatalogueIsMono16BitPcmAt22050Hz) {
    ASSERT_TRUE(std::filesystem::is_directory(SOUND_DIR)) << SOUND_DIR << " is missing";
    for (const Recording& r : theSet()) {
        SCOPED_TRACE(r.name);
        ASSERT_TRUE(r.wav) << r.error;
        EXPECT_EQ(r.wav->formatTag(), PCM_FORMAT);
        EXPECT_EQ(r.wav->channels(), MONO);
        EXPECT_EQ(r.wav->sampleRate(), SAMPLE_RATE);
        EXPECT_EQ(r.wav->bitsPerSample(), BITS_PER_SAMPLE);
        EXPECT_FALSE(r.wav->samples().empty()) << "no samples";
    }
}

TEST(SoundAssets, TheFolderHoldsNothingButTheCatalogueRecordings) {
    const auto names = allRecordingNames();
    const std::set<std::string> expected(names.begin(), names.end());
    ASSERT_EQ(expected.size(), 230u) << "the catalogue names a recording twice";
    for (const auto& entry : std::filesystem::directory_iterator(SOUND_DIR)) {
        const auto file = entry.path().filename();
        EXPECT_TRUE(file.extension() == ".wav" && expected.count(file.stem().string()))
            << file << " is not a recording of the catalogue";
    }
}

TEST(SoundAssets, RecordingsAreNormalisedAndNeverClip) {
    for (const Recording* r : readable()) {
        SCOPED_TRACE(r->name);
        const double peak = r->signal->peakDb();
        if (r->kind == Kind::Loop) {
            EXPECT_LE(peak, LOOP_PEAK_MAX_DB);
        } else {
            EXPECT_GE(peak, NORMAL_PEAK_MIN_DB);
            EXPECT_LE(peak, NORMAL_PEAK_MAX_DB);
        }
        EXPECT_GT(r->signal->rmsDb(0, r->signal->size()), SILENT_BELOW_DB) << "silent";
    }
}

/// The length a recording may have, for the names matching `pattern` (first match wins).
struct LengthRule {
    const char* pattern;
    double minSeconds;
    double maxSeconds;
};

const LengthRule LENGTH_RULES[] = {
    {"(Boss|Boy|Girl|Mother|Teacher)(Calm|Angry)\\d\\d", 0.7, 2.5},
    {"(Boss|Boy|Girl|Mother|Teacher)(Fire|Smoke|Thunder)\\d\\d", 0.5, 2.0},
    {"effectsFireSoundLoop", 4.0, 12.0},  // played from 1.5 s on
    {"effects(Thunder|Sock)SoundLoop", 1.0, 12.0},
    {"musicSound", 60.0, 240.0},
    {"ticTacSound", 1.5, 2.5},
    {"deadSound", 0.5, 3.0},
    {"tablePressSound\\d", 0.03, 0.6},
    {".*", 0.03, 1.5},  // clicks, whoosh, confirmation, hiss
};

TEST(SoundAssets, LengthsSuitWhatTheRecordingsAreFor) {
    for (const Recording* r : readable()) {
        for (const LengthRule& rule : LENGTH_RULES) {
            if (!std::regex_match(r->name, std::regex(rule.pattern)))
                continue;
            EXPECT_GE(r->signal->seconds(), rule.minSeconds) << r->name;
            EXPECT_LE(r->signal->seconds(), rule.maxSeconds) << r->name;
            break;
        }
    }
}

TEST(SoundAssets, OneShotsAndVoicesSoundAtOnceWithoutAClick) {
    for (const Recording* r : readable()) {
        if (r->kind != Kind::OneShot && r->kind != Kind::Voice)
            continue;
        SCOPED_TRACE(r->name);
        const Signal& s = *r->signal;
        EXPECT_LE(s.firstReaching(HEAD_LEVEL_DB), s.index(MAX_HEAD_SILENCE_S))
            << "starts with silence";
        EXPECT_GT(s.firstReaching(MAX_FIRST_SAMPLE_DB), 0u) << "its first sample clicks";
    }
}

TEST(SoundAssets, EveryVoiceVariantDiffersFromTheOthersOfItsFamily) {
    std::map<std::string, std::vector<const Recording*>> families;
    for (const Recording* r : readable())
        if (r->kind == Kind::Voice)
            families[r->name.substr(0, r->name.size() - 2)].push_back(r);
    ASSERT_EQ(families.size(), VOICE_KINDS.size() * VOICE_PRISONERS.size());
    for (const auto& [family, variants] : families)
        for (std::size_t i = 0; i < variants.size(); ++i)
            for (std::size_t j = i + 1; j < variants.size(); ++j)
                EXPECT_FALSE(soundAlike(*variants[i]->signal, *variants[j]->signal))
                    << variants[i]->name << " and " << variants[j]->name << " sound alike";
}

/// A scream take and the machine loop it is heard over.
struct ScreamOverLoop {
    std::string_view take;
    std::string_view loop;
    double loopPlayedFromSeconds;
};

const ScreamOverLoop SCREAMS_OVER_LOOPS[] = {
    {"Fire", FIRE_LOOP_RECORDING, FIRE_PLAYED_FROM_S},
    {"Thunder", THUNDER_LOOP_RECORDING, 0.0},
    {"Smoke", SOCK_LOOP_RECORDING, 0.0},
};

TEST(SoundAssets, ScreamsStandOutOverTheMachineOfTheirTool) {
    for (const ScreamOverLoop& pair : SCREAMS_OVER_LOOPS) {
        std::vector<double> levels;
        for (const Recording* r : readable())
            if (takeOf(r->name) == pair.take)
                levels.push_back(r->signal->activeDb(ACTIVE_FRAME_S));
        const Recording& loop = recording(pair.loop);
        ASSERT_FALSE(levels.empty()) << pair.take;
        ASSERT_TRUE(loop.signal) << pair.loop;
        const double loopDb =
            loop.signal->rmsDb(loop.signal->index(pair.loopPlayedFromSeconds), loop.signal->size());
        EXPECT_GE(median(levels), loopDb + SCREAM_OVER_LOOP_DB)
            << pair.take << " screams over " << pair.loop;
    }
}

/// A prisoner's voice figures over some of its takes: the medians of the takes' pitch,
/// brightness (spectral centroid) and share of voiced frames.
struct VoiceFigures {
    double pitchHz = 0;
    double centroidHz = 0;
    double voiced = 0;
};

VoiceFigures figuresOf(std::string_view prisoner, std::initializer_list<std::string_view> takes) {
    std::vector<double> pitch, centroid, voiced;
    for (const Recording* r : readable()) {
        const std::string take = takeOf(r->name);
        if (!r->name.starts_with(prisoner) ||
            std::find(takes.begin(), takes.end(), take) == takes.end())
            continue;
        pitch.push_back(r->signal->pitchHz());
        centroid.push_back(r->signal->centroidHz());
        voiced.push_back(r->signal->voicedShare());
    }
    if (pitch.empty())
        return {};
    return {median(pitch), median(centroid), median(voiced)};
}

/// A prisoner and the pitch range of its speaking voice.
struct VoiceRange {
    std::string_view prisoner;
    double minHz;
    double maxHz;
};

// Men speak at about 85 to 155 Hz, women at about 165 to 255 Hz; the girlfriend sits high.
const VoiceRange VOICE_RANGES[] = {
    {"Boss", 70, 160},    {"Boy", 70, 160},      {"Girl", 165, 330},
    {"Mother", 165, 330}, {"Teacher", 165, 330},
};
/// Two voices are told apart when their pitches differ by this factor (2.4 semitones)
/// and their brightness by this one.
constexpr double DISTINCT_PITCH_RATIO = 1.15;
constexpr double DISTINCT_CENTROID_RATIO = 1.08;
/// A yell is a cry: well above the speaking voice and held, not spoken in syllables; an
/// electric scream is raised too, and shaken.
constexpr double YELL_OVER_TALK_PITCH = 1.5;
constexpr double YELL_MIN_VOICED = 0.7;
constexpr double THUNDER_OVER_TALK_PITCH = 1.2;

double ratio(double a, double b) {
    return std::max(a, b) / std::max(std::min(a, b), 1e-9);
}

/// One second of a tone at `hz` with `harmonics` partials falling off as 1/n, or of noise
/// (hz 0), at 22 050 Hz.
Signal testTone(double hz, int harmonics) {
    std::vector<std::int16_t> samples(SAMPLE_RATE);
    std::uint32_t noise = 12345;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        double v = 0.0;
        if (hz == 0.0) {
            noise = noise * 1664525u + 1013904223u;
            v = static_cast<double>(noise >> 16) / 32768.0 - 1.0;
        }
        for (int n = 1; n <= harmonics; ++n)
            v += std::sin(2.0 * M_PI * hz * n * static_cast<double>(i) / SAMPLE_RATE) / n;
        samples[i] = static_cast<std::int16_t>(std::clamp(v * 8000.0, -32767.0, 32767.0));
    }
    return Signal(std::move(samples), SAMPLE_RATE);
}

TEST(SoundAssets, TheVoiceMeasuresReadKnownSignals) {
    for (const double hz : {90.0, 140.0, 220.0, 330.0}) {
        const Signal tone = testTone(hz, 8);
        EXPECT_NEAR(tone.pitchHz(), hz, hz * 0.02) << "the period, not a multiple of it";
        EXPECT_DOUBLE_EQ(tone.voicedShare(), 1.0);
        EXPECT_NEAR(tone.longestVoicedSeconds(), 1.0, 0.05);
    }
    EXPECT_LT(testTone(0, 0).voicedShare(), 0.1) << "noise has no pitch";
    EXPECT_NEAR(testTone(500, 1).centroidHz(), 500, 25);
    EXPECT_GT(testTone(200, 12).centroidHz(), testTone(200, 3).centroidHz() * 1.3)
        << "more partials are brighter";
}

TEST(SoundAssets, EveryPrisonerSpeaksInItsOwnRangeWithItsOwnPitchAndTimbre) {
    std::map<std::string_view, VoiceFigures> talk;
    for (const VoiceRange& range : VOICE_RANGES) {
        const VoiceFigures f = figuresOf(range.prisoner, {"Calm", "Angry"});
        talk[range.prisoner] = f;
        RecordProperty(std::string(range.prisoner) + "TalkPitchHz", std::to_string(f.pitchHz));
        RecordProperty(std::string(range.prisoner) + "TalkCentroidHz",
                       std::to_string(f.centroidHz));
        EXPECT_GE(f.pitchHz, range.minHz) << range.prisoner;
        EXPECT_LE(f.pitchHz, range.maxHz) << range.prisoner;
    }
    for (auto a = talk.begin(); a != talk.end(); ++a) {
        for (auto b = std::next(a); b != talk.end(); ++b) {
            EXPECT_GE(ratio(a->second.pitchHz, b->second.pitchHz), DISTINCT_PITCH_RATIO)
                << a->first << " and " << b->first << " speak at the same pitch ("
                << a->second.pitchHz << " and " << b->second.pitchHz << " Hz)";
            EXPECT_GE(ratio(a->second.centroidHz, b->second.centroidHz), DISTINCT_CENTROID_RATIO)
                << a->first << " and " << b->first << " have the same timbre (centroids "
                << a->second.centroidHz << " and " << b->second.centroidHz << " Hz)";
        }
    }
}

TEST(SoundAssets, ScreamsAreCriesAboveTheSpeakingVoice) {
    for (const VoiceRange& range : VOICE_RANGES) {
        SCOPED_TRACE(range.prisoner);
        const double talk = figuresOf(range.prisoner, {"Calm"}).pitchHz;
        const VoiceFigures yell = figuresOf(range.prisoner, {"Fire"});
        const VoiceFigures thunder = figuresOf(range.prisoner, {"Thunder"});
        EXPECT_GE(yell.pitchHz, YELL_OVER_TALK_PITCH * talk) << "yells at " << yell.pitchHz;
        EXPECT_GE(yell.voiced, YELL_MIN_VOICED) << "a yell is held, not spoken";
        EXPECT_GE(thunder.pitchHz, THUNDER_OVER_TALK_PITCH * talk)
            << "screams at " << thunder.pitchHz;
    }
}

/// A recording that plays again and again, and the sample every play starts from.
struct SeamCase {
    std::string_view name;
    double playedFromSeconds;
    bool steadyLevel;  ///< the loudness carries on across the seam (not so for the music,
                       ///< whose first beat follows a rest)
};

/// Names the case by its recording in test output.
void PrintTo(const SeamCase& c, std::ostream* os) {
    *os << c.name;
}

class LoopSeam : public testing::TestWithParam<SeamCase> {};

TEST_P(LoopSeam, JoinsItsEndToItsStartWithoutAJump) {
    const SeamCase& c = GetParam();
    const Recording& r = recording(c.name);
    ASSERT_TRUE(r.signal) << r.error;
    const Signal& s = *r.signal;
    const std::size_t start = s.index(c.playedFromSeconds);
    const std::size_t window = s.index(SEAM_WINDOW_S);
    ASSERT_GT(s.size(), start + window);
    const int ownSteps =
        std::max(s.largestStep(s.size() - window, s.size()), s.largestStep(start, start + window));

    EXPECT_LE(std::abs(s.at(start) - s.at(s.size() - 1)), ownSteps) << "the seam jumps";
    EXPECT_LE(std::abs(s.at(start)), ownSteps) << "starting from silence clicks";
    if (c.steadyLevel) {
        const std::size_t level = s.index(SEAM_LEVEL_WINDOW_S);
        EXPECT_NEAR(s.rmsDb(s.size() - level, s.size()), s.rmsDb(start, start + level),
                    SEAM_LEVEL_MAX_DB)
            << "the loudness changes at the seam";
    }
}

INSTANTIATE_TEST_SUITE_P(SoundAssets, LoopSeam,
                         testing::Values(SeamCase{FIRE_LOOP_RECORDING, FIRE_PLAYED_FROM_S, true},
                                         SeamCase{THUNDER_LOOP_RECORDING, 0.0, true},
                                         SeamCase{SOCK_LOOP_RECORDING, 0.0, true},
                                         SeamCase{MUSIC_RECORDING, 0.0, false}),
                         [](const testing::TestParamInfo<SeamCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(SoundAssets, MakingAgainGivesTheSameBytes) {
    // One recording of every recipe: the five voice takes, an effect, a loop and the music.
    const std::vector<std::string> names = {
        "BossCalm01",    "GirlAngry06",          "BoyFire02", "MotherSmoke03", "TeacherThunder04",
        "btnLeverSound", "effectsFireSoundLoop", "musicSound"};
    const std::filesystem::path out =
        std::filesystem::path(TANTRUM_TEST_OUTPUT_DIR) / "sound-assets-again";
    std::filesystem::remove_all(out);
    std::string command = std::string("\"") + TANTRUM_SOURCE_DIR +
                          "/tools/sounds/make-sounds\" --jobs 2 --out \"" + out.string() +
                          "\" --only";
    for (const auto& name : names)
        command += " " + name;
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    for (const auto& name : names)
        EXPECT_TRUE(fileBytes(out / (name + ".wav")) == fileBytes(builtAssets().sound(name)))
            << name << " came out different";
}

}  // namespace
}  // namespace tantrum::test
