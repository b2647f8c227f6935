/*
 * Loads a whole file into memory, checks its RIFF/WAVE header and walks the chunks once, copying
 * the format fields and decoding the samples. Problems found on the way end in an exception that
 * starts with the path. The format must come before the data, because it decides whether samples
 * are decoded.
 */
#include "WavFile.hpp"

#include <cstring>
#include <fstream>
#include <stdexcept>
#include <string>
#include <system_error>

namespace tantrum::test {
namespace {

constexpr std::size_t RIFF_HEADER_BYTES = 12;
constexpr std::size_t CHUNK_HEADER_BYTES = 8;
constexpr std::size_t FMT_MIN_BYTES = 16;
constexpr std::uint16_t PCM_FORMAT = 1;
constexpr std::uint16_t PCM_16_BITS = 16;

// Built byte by byte, so the host's byte order does not matter: 0x22, 0x56 gives 0x5622, which is
// 22050.
std::uint16_t le16(const unsigned char* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

// Widened before shifting, since a top byte of 0x80 or more would not fit a signed int.
std::uint32_t le32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

[[noreturn]] void fail(const std::filesystem::path& path, const std::string& why) {
    throw std::runtime_error(path.string() + ": " + why);
}

}  // namespace

WavFile WavFile::read(const std::filesystem::path& path) {
    std::error_code error;
    const auto fileSize = std::filesystem::file_size(path, error);
    std::ifstream in(path, std::ios::binary);
    // Tested before fileSize is used, because on an error it holds no real size.
    if (error || !in)
        fail(path, "cannot be opened");
    std::vector<unsigned char> bytes(fileSize);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(fileSize)))
        fail(path, "cannot be read");
    if (bytes.size() < RIFF_HEADER_BYTES || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        fail(path, "is not a RIFF/WAVE file");

    WavFile wav;
    bool haveFormat = false;
    bool haveData = false;
    std::size_t at = RIFF_HEADER_BYTES;
    while (at + CHUNK_HEADER_BYTES <= bytes.size()) {
        const unsigned char* chunk = bytes.data() + at;
        const std::size_t size = le32(chunk + 4);
        const std::size_t body = at + CHUNK_HEADER_BYTES;
        // The loop condition keeps body within the file, so this subtraction cannot wrap, whereas
        // body + size could with a 32-bit size_t.
        if (size > bytes.size() - body)
            fail(path, "has a chunk that runs past the end of the file");
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (size < FMT_MIN_BYTES)
                fail(path, "has a short \"fmt \" chunk");
            // Offsets count from the chunk header, so the fields themselves begin at 8.
            wav.formatTag_ = le16(chunk + 8);
            wav.channels_ = le16(chunk + 10);
            wav.sampleRate_ = le32(chunk + 12);
            wav.bitsPerSample_ = le16(chunk + 22);
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!haveFormat)
                fail(path, "has its \"data\" chunk before its \"fmt \" chunk");
            // Other formats keep their header fields but leave the samples empty, so a caller can
            // still report what the file contains.
            if (wav.formatTag_ == PCM_FORMAT && wav.bitsPerSample_ == PCM_16_BITS) {
                wav.samples_.resize(size / 2);
                for (std::size_t i = 0; i < wav.samples_.size(); ++i)
                    wav.samples_[i] = static_cast<std::int16_t>(le16(bytes.data() + body + 2 * i));
            }
            haveData = true;
        }
        // A body at 44 with size 5 puts the next chunk at 50.
        at = body + size + (size % 2);  // chunks are padded to even sizes
    }
    if (!haveFormat || !haveData)
        fail(path, "lacks a \"fmt \" or \"data\" chunk");
    return wav;
}

}  // namespace tantrum::test
