// The recording reader: the formats the mixer plays are measured, every other claim is
// refused with a reason naming the file.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "AudioTestFiles.hpp"
#include "TestDirectory.hpp"
#include "platform/Errors.hpp"
#include "platform/audio/WavInfo.hpp"

namespace platform {
namespace {

using audiotest::wavBytes;
using audiotest::WavFormat;

// Each call empties the running test's directory first, so a second call in one test would delete
// the file the first one wrote.
std::filesystem::path writeFile(const std::string& bytes) {
    return audiotest::writeBytes(testfiles::freshDir("wavinfo") / "sound.wav", bytes);
}

struct Playable {
    const char* label;
    WavFormat format;
    // Counts bytes, not samples: Mono16's 4410 bytes are 2205 two-byte frames, and 2205 / 22050 Hz
    // is 100 ms.
    std::uint32_t samples;
    double lengthMs;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in Playable's namespace;
// without it a failure would dump the struct's raw bytes.
void PrintTo(const Playable& p, std::ostream* out) {
    *out << p.label;
}

class WavInfoPlayableTest : public ::testing::TestWithParam<Playable> {};

TEST_P(WavInfoPlayableTest, MeasuresWholeSampleFrames) {
    const Playable& p = GetParam();
    const WavInfo info = WavInfo::read(writeFile(wavBytes(p.format, p.samples)));
    EXPECT_DOUBLE_EQ(info.lengthMs(), p.lengthMs);
}

// The last case ends in half a frame: 8822 / 4 is 2205.5, and only the 2205 whole frames count,
// giving 100 ms; 8822 bytes at 88200 per second would give about 100.02.
INSTANTIATE_TEST_SUITE_P(
    Formats, WavInfoPlayableTest,
    ::testing::Values(Playable{"Mono16", {1, 1, 22050, 44100, 2, 16}, 4410, 100},
                      Playable{"Stereo16", {1, 2, 44100, 176400, 4, 16}, 17640, 100},
                      Playable{"Mono8", {1, 1, 8000, 8000, 1, 8}, 800, 100},
                      Playable{"Float32", {3, 1, 48000, 192000, 4, 32}, 19200, 100},
                      Playable{"ExtensiblePcm", {0xFFFE, 2, 22050, 88200, 4, 16}, 8820, 100},
                      Playable{"PartFrameDropped", {1, 2, 22050, 88200, 4, 16}, 8822, 100}),
    [](const auto& info) { return std::string(info.param.label); });

struct Refused {
    const char* label;
    std::string bytes;
    const char* why;
};

void PrintTo(const Refused& r, std::ostream* out) {
    *out << r.label;
}

class WavInfoRefusedTest : public ::testing::TestWithParam<Refused> {};

TEST_P(WavInfoRefusedTest, NamesTheFileAndTheFault) {
    const Refused& r = GetParam();
    const auto file = writeFile(r.bytes);
    try {
        WavInfo::read(file);
        // Records the failure and returns from the test body, so a file that is accepted never
        // reaches the checks in the handler.
        FAIL() << "accepted";
    } catch (const AssetError& e) {
        EXPECT_EQ(e.file(), file);
        EXPECT_NE(std::string(e.what()).find(r.why), std::string::npos) << e.what();
    }
}

/// A valid header followed by an unknown chunk that claims nearly 4 GiB.
std::string hugeChunkBeforeData() {
    std::string b = wavBytes({});
    // The cut at 36 falls after the 12-byte RIFF header and the format chunk (8 bytes of header,
    // 16 of body).
    const std::string data = b.substr(36);
    b.resize(36);
    b += "LIST";
    // This odd size plus its pad byte is 2^32, which is 0 in 32 bits: a reader that wrapped would
    // find the data chunk next and accept the file.
    b += std::string("\xFF\xFF\xFF\xFF", 4);
    return b + data;
}

INSTANTIATE_TEST_SUITE_P(
    Headers, WavInfoRefusedTest,
    ::testing::Values(
        Refused{"ZeroRate", wavBytes({1, 1, 0, 0, 2, 16}), "sample rate of 0 Hz"},
        Refused{"ZeroChannels", wavBytes({1, 0, 22050, 0, 0, 16}), "0 channels"},
        Refused{"SixChannels", wavBytes({1, 6, 22050, 264600, 12, 16}), "6 channels"},
        Refused{"Adpcm", wavBytes({2, 1, 22050, 11155, 512, 4}), "format tag 2"},
        Refused{"OddBits", wavBytes({1, 1, 22050, 44100, 2, 12}), "12-bit"},
        Refused{"BlockAlignDisagrees", wavBytes({1, 2, 22050, 44100, 2, 16}), "block align"},
        Refused{"RateDisagrees", wavBytes({1, 1, 22050, 22050, 2, 16}), "bytes per second"},
        Refused{"FormatChunkNear4GiB",
                [] {
                    std::string b = wavBytes({});
                    // Offset 16 holds the format chunk's size; 0xFFFFFFF8 plus the 8-byte chunk
                    // header wraps to 0 in 32-bit arithmetic.
                    b.replace(16, 4, "\xF8\xFF\xFF\xFF");
                    return b;
                }(),
                "format chunk of an impossible size"},
        Refused{"SkippedChunkNear4GiB", hugeChunkBeforeData(), "is not a WAV recording"},
        Refused{"SamplesBeforeFormat", std::string("RIFF\x10\0\0\0WAVEdata\0\0\0\0", 20),
                "samples before its format"}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace platform
