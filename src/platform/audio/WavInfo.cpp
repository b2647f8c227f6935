/*
 * Finds how long a recording plays and how many bytes its whole frames take by hopping from chunk
 * header to chunk header, leaving the samples unread. The format chunk supplies the byte rate and
 * frame size that the data chunk is measured with, so it has to come first. The first data chunk
 * ends the walk with a result; input that breaks these rules ends in an AssetError.
 */
#include "platform/audio/WavInfo.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>

#include "platform/Errors.hpp"

namespace platform {

namespace {

constexpr std::size_t CHUNK_HEADER_BYTES = 8;
constexpr std::uint32_t MIN_FMT_BYTES = 16;

std::uint32_t le32(const unsigned char* p) {
    // The top byte is widened to unsigned before its shift: as a plain int, 0x80 or more moved up
    // 24 bits would not fit.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

std::uint16_t le16(const unsigned char* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

bool readBytes(std::ifstream& in, unsigned char* to, std::size_t n) {
    in.read(reinterpret_cast<char*>(to), static_cast<std::streamsize>(n));
    // A read cut short by the end of the file counts as failure, which also ends the chunk walk.
    return static_cast<std::size_t>(in.gcount()) == n;
}

}  // namespace

WavInfo WavInfo::read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw AssetError(file, std::filesystem::exists(file) ? "cannot be read" : "is missing");
    const AssetError notWav(file, "is not a WAV recording");

    std::array<unsigned char, 12> riff{};
    if (!readBytes(in, riff.data(), riff.size()) || std::memcmp(riff.data(), "RIFF", 4) != 0 ||
        std::memcmp(riff.data() + 8, "WAVE", 4) != 0)
        throw notWav;

    std::uint32_t bytesPerSecond = 0;
    std::uint16_t blockAlign = 0;
    std::array<unsigned char, CHUNK_HEADER_BYTES> header{};
    while (readBytes(in, header.data(), header.size())) {
        std::uint32_t size = le32(header.data() + 4);
        if (std::memcmp(header.data(), "fmt ", 4) == 0) {
            if (size < MIN_FMT_BYTES)
                throw notWav;
            std::array<unsigned char, MIN_FMT_BYTES> fmt{};
            if (!readBytes(in, fmt.data(), fmt.size()))
                throw notWav;
            bytesPerSecond = le32(fmt.data() + 8);
            blockAlign = le16(fmt.data() + 12);  // bytes of one sample frame
            if (blockAlign == 0)
                throw notWav;
            // Skips what remains of the chunk and its padding: a size of 18 leaves 2 bytes to
            // pass, a size of 16 none.
            in.seekg(size - MIN_FMT_BYTES + (size & 1), std::ios::cur);
        } else if (std::memcmp(header.data(), "data", 4) == 0) {
            // Without a rate, from a missing format chunk or a zero in it, the division below has
            // no meaning.
            if (bytesPerSecond == 0)
                throw notWav;
            // A header may claim more data than the file holds (streamed recordings).
            auto here = in.tellg();
            in.seekg(0, std::ios::end);
            auto remaining = static_cast<std::uint64_t>(in.tellg() - here);
            // Only whole sample frames play: a part of one is no sample.
            std::uint64_t bytes = std::min<std::uint64_t>(size, remaining);
            // With 4-byte frames, 4410 bytes become 4408.
            bytes -= bytes % blockAlign;
            return WavInfo(static_cast<double>(bytes) * 1000.0 / bytesPerSecond, bytes);
        } else {
            in.seekg(size + (size & 1), std::ios::cur);  // chunks are padded to even sizes
        }
    }
    throw notWav;
}

}  // namespace platform
