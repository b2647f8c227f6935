// Which file holds a recording, and whether it holds samples, whatever its format.

#include <gtest/gtest.h>

#include <fstream>

#include "AudioTestFiles.hpp"
#include "TestDirectory.hpp"
#include "platform/Errors.hpp"
#include "platform/audio/RecordingFile.hpp"

using namespace platform;

// The test writes only the compressed copy and no beep.wav, so the expected path comes from the
// directory and the name, not from what is on disk.
TEST(RecordingFileTest, TheDesktopReadsTheWavEvenBesideACompressedCopy) {
    const auto dir = testfiles::freshDir("recording-file");
    std::ofstream(dir / "beep.ogg") << "OggS";
    EXPECT_EQ(recordingFile(dir, "beep"), dir / "beep.wav");
}

TEST(RecordingFileTest, AWavHoldsSamplesWhenItsHeaderSaysSo) {
    const auto dir = testfiles::freshDir("recording-samples");
    EXPECT_TRUE(recordingHoldsSamples(audiotest::writeWav(dir / "beep.wav", 50)));
    EXPECT_FALSE(recordingHoldsSamples(audiotest::writeWav(dir / "empty.wav", 0)));
    EXPECT_THROW(recordingHoldsSamples(dir / "missing.wav"), AssetError);
}

TEST(RecordingFileTest, ACompressedFileHoldsSamplesWhenItIsNotEmpty) {
    const auto dir = testfiles::freshDir("recording-compressed");
    // The unnamed stream closes at the end of the statement, so the four bytes are on disk before
    // the check reads them.
    std::ofstream(dir / "beep.ogg") << "OggS";
    // Opening and closing a stream without writing leaves a file of zero bytes, which exists but
    // holds no samples; a missing file throws instead.
    std::ofstream(dir / "empty.ogg");
    EXPECT_TRUE(recordingHoldsSamples(dir / "beep.ogg"));
    EXPECT_FALSE(recordingHoldsSamples(dir / "empty.ogg"));
    EXPECT_THROW(recordingHoldsSamples(dir / "missing.ogg"), AssetError);
}
