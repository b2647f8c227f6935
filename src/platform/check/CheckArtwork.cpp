/*
 * Draws the test tile with the bitmap operations under test and synthesises the beep as a complete
 * WAV file in memory before writing it out in one go. The small put helpers append to one growing
 * byte vector, so the order of their calls is the layout of the file.
 */
#include "platform/check/CheckArtwork.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace platform {

namespace {

constexpr std::uint32_t TILE_BASE = 0xFF2E4A7A;
constexpr std::uint32_t TILE_LIGHT = 0xFF5C8BD6;
constexpr std::uint32_t TILE_MARK = 0xFFF2C14E;
constexpr std::uint32_t TILE_DOT = 0xFFE0463C;

constexpr int SAMPLE_RATE = 22050;
constexpr double BEEP_HZ = 880;
constexpr double BEEP_AMPLITUDE = 0.4;
constexpr double FADE_MS = 10;

void put16(std::vector<unsigned char>& out, std::uint32_t v) {
    out.push_back(static_cast<unsigned char>(v & 0xFF));
    out.push_back(static_cast<unsigned char>((v >> 8) & 0xFF));
}

void put32(std::vector<unsigned char>& out, std::uint32_t v) {
    // Low half first, so the value ends up little-endian whatever the host's byte order.
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

void putTag(std::vector<unsigned char>& out, const char* tag) {
    // Copies exactly four characters and no terminator; a shorter tag would be read past its end.
    out.insert(out.end(), tag, tag + 4);
}

}  // namespace

std::shared_ptr<BitmapData> CheckArtwork::tile(int size) {
    auto data = std::make_shared<BitmapData>(size, size, TILE_BASE);
    double s = size, half = s / 2;
    // Two lit quadrants copied from one buffer.
    BitmapData light(std::max(1, size / 2), std::max(1, size / 2), TILE_LIGHT);
    // An odd size is cut to whole pixels: for 9, half is 4.5, but 4 pixels are copied, to position
    // 0 and then 4.
    data->copyPixels(light, {0, 0, half, half}, {0, 0});
    data->copyPixels(light, {0, 0, half, half}, {half, half});
    // An "L" in the left half: upright bar and foot pointing right.
    data->fillRect({s * 0.12, s * 0.15, s * 0.12, s * 0.7}, TILE_MARK);
    data->fillRect({s * 0.12, s * 0.73, s * 0.4, s * 0.12}, TILE_MARK);
    // A dot drawn at 45 degrees with smoothing in the top right quadrant.
    int dot = std::max(2, size / 5);
    BitmapData square(dot, dot, TILE_DOT);
    // The dot is centred on the origin, turned and then moved into place, so it turns about its
    // own middle.
    Matrix m = Matrix::translation(s * 0.75, s * 0.25) * Matrix::rotation(45) *
               Matrix::translation(-dot / 2.0, -dot / 2.0);
    data->draw(square, m, true);
    return data;
}

void CheckArtwork::writeBeep(const std::filesystem::path& file) {
    // 120 ms give 2646 frames, and the 10 ms fade gives 220 (220.5 cut down).
    auto frames = static_cast<std::uint32_t>(SAMPLE_RATE * BEEP_MS / 1000);
    auto fade = static_cast<std::uint32_t>(SAMPLE_RATE * FADE_MS / 1000);
    std::vector<unsigned char> wav;
    putTag(wav, "RIFF");
    // Counts everything after this field: 36 bytes of headers plus two per frame, here 5328.
    put32(wav, 36 + frames * 2);
    putTag(wav, "WAVE");
    putTag(wav, "fmt ");
    put32(wav, 16);
    put16(wav, 1);  // PCM
    put16(wav, 1);  // mono
    put32(wav, SAMPLE_RATE);
    put32(wav, SAMPLE_RATE * 2);
    put16(wav, 2);
    put16(wav, 16);
    putTag(wav, "data");
    put32(wav, frames * 2);
    for (std::uint32_t i = 0; i < frames; ++i) {
        // Ramps the volume up from 0 and down again so that the beep starts and ends without a
        // click: frame 110 plays at half strength.
        double envelope = std::min({1.0, double(i) / fade, double(frames - i) / fade});
        double v = std::sin(2 * M_PI * BEEP_HZ * i / SAMPLE_RATE) * BEEP_AMPLITUDE * envelope;
        // The peak is about 13107, well within 16 bits; the unsigned cast keeps the bit pattern of
        // negative samples.
        put16(wav, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(v * 32767))));
    }
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
    // A failed open leaves the stream in error too, so this one test covers both opening and
    // writing.
    if (!out)
        throw std::runtime_error("the check's beep cannot be written to " + file.string());
}

}  // namespace platform
