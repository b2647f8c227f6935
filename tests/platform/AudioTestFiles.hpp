#pragma once
// WAV files made on the spot for the audio tests.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace audiotest {

/// Writes a 16-bit mono PCM WAV at 22 050 Hz of `ms` milliseconds (a square wave, quiet
/// unless `level` says otherwise), silent for its first `silentMs`.
inline std::filesystem::path writeWav(const std::filesystem::path& file, double ms,
                                      double silentMs = 0, std::uint16_t level = 0x0400) {
    const std::uint32_t rate = 22050;
    auto frames = static_cast<std::uint32_t>(rate * ms / 1000);
    auto silentFrames = static_cast<std::uint32_t>(rate * silentMs / 1000);
    std::vector<unsigned char> b;
    auto put = [&b](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            b.push_back(static_cast<unsigned char>((v >> (8 * i)) & 0xFF));
    };
    auto tag = [&b](const char* t) { b.insert(b.end(), t, t + 4); };
    tag("RIFF");
    put(36 + frames * 2, 4);
    tag("WAVE");
    tag("fmt ");
    put(16, 4);
    put(1, 2);
    put(1, 2);
    put(rate, 4);
    put(rate * 2, 4);
    put(2, 2);
    put(16, 2);
    tag("LIST");  // an extra chunk the reader must skip
    put(4, 4);
    tag("INFO");
    tag("data");
    put(frames * 2, 4);
    for (std::uint32_t i = 0; i < frames; ++i)
        put(i < silentFrames ? 0 : (i / 50) % 2 ? level : 0x10000u - level, 2);
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    return file;
}

/// Writes the 44-byte WAV of a recording without samples: its header and an empty data
/// chunk.
inline std::filesystem::path writeEmptyWav(const std::filesystem::path& file) {
    static const unsigned char header[44] = {
        'R', 'I', 'F', 'F', 36, 0, 0,   0,   'W', 'A',  'V',  'E', 'f', 'm',  't',
        ' ', 16,  0,   0,   0,  1, 0,   1,   0,   0x22, 0x56, 0,   0,   0x44, 0xAC,
        0,   0,   2,   0,   16, 0, 'd', 'a', 't', 'a',  0,    0,   0,   0};
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(header), 44);
    return file;
}

}  // namespace audiotest
