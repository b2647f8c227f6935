#pragma once
// WAV files made on the spot for the audio tests.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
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

/// The format chunk's fields of a WAV header, as the file states them.
struct WavFormat {
    std::uint16_t tag = 1;  ///< 1 PCM, 3 float, 2 ADPCM, 0xFFFE extensible
    std::uint16_t channels = 1;
    std::uint32_t rate = 22050;
    std::uint32_t bytesPerSecond = 44100;
    std::uint16_t blockAlign = 2;
    std::uint16_t bits = 16;
};

/// The bytes of a WAV file with format `f` and `samples` bytes of silence; its data chunk
/// claims `claimed` bytes when given (a header that lies about its size).
inline std::string wavBytes(const WavFormat& f, std::uint32_t samples = 2205,
                            std::optional<std::uint32_t> claimed = std::nullopt) {
    std::string b;
    auto put = [&b](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            b.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    const bool extensible = f.tag == 0xFFFE;
    const std::uint32_t fmtBytes = extensible ? 40 : 16;
    b += "RIFF";
    put(4 + 8 + fmtBytes + 8 + samples, 4);
    b += "WAVEfmt ";
    put(fmtBytes, 4);
    put(f.tag, 2);
    put(f.channels, 2);
    put(f.rate, 4);
    put(f.bytesPerSecond, 4);
    put(f.blockAlign, 2);
    put(f.bits, 2);
    if (extensible) {
        put(22, 2);      // the extension's size
        put(f.bits, 2);  // valid bits
        put(0, 4);       // channel mask
        put(1, 2);       // sub-format: PCM, then the rest of its GUID
        b += std::string("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14);
    }
    b += "data";
    put(claimed.value_or(samples), 4);
    b += std::string(samples, '\0');
    return b;
}

/// Writes `bytes` (such as wavBytes gives) to `file`.
inline std::filesystem::path writeBytes(const std::filesystem::path& file,
                                        const std::string& bytes) {
    std::ofstream(file, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
    return file;
}

}  // namespace audiotest
