#include "platform/display/PngHeader.hpp"

#include <libdeflate.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <limits>

#include "platform/Errors.hpp"

namespace platform {

namespace {

constexpr std::array<unsigned char, 8> SIGNATURE = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::uint32_t IHDR_BYTES = 13;
/// Signature, the first chunk's length and type, its 13 bytes (width and height first)
/// and its checksum.
constexpr std::size_t HEADER_BYTES = 8 + 8 + IHDR_BYTES + 4;
constexpr std::size_t IHDR_TYPE_AT = 12;

std::uint32_t bigEndian32(const unsigned char* p) {
    const auto b = [p](int i) { return static_cast<std::uint32_t>(p[i]); };
    return (b(0) << 24) | (b(1) << 16) | (b(2) << 8) | b(3);
}

}  // namespace

PngHeader PngHeader::read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw AssetError(file, std::filesystem::exists(file) ? "cannot be read" : "is missing");
    std::array<unsigned char, HEADER_BYTES> bytes{};
    in.read(reinterpret_cast<char*>(bytes.data()), bytes.size());
    const bool whole = static_cast<std::size_t>(in.gcount()) == bytes.size();
    if (!whole || std::memcmp(bytes.data(), SIGNATURE.data(), SIGNATURE.size()) != 0 ||
        std::memcmp(bytes.data() + IHDR_TYPE_AT, "IHDR", 4) != 0)
        throw AssetError(file, "is not a PNG picture");
    // The checksum covers the chunk's type and data: a size bent by damage is found here,
    // and the picture is named, rather than an atlas whose frames then seem outside it.
    const unsigned char* crcAt = bytes.data() + IHDR_TYPE_AT + 4 + IHDR_BYTES;
    if (bigEndian32(bytes.data() + 8) != IHDR_BYTES ||
        libdeflate_crc32(0, bytes.data() + IHDR_TYPE_AT, 4 + IHDR_BYTES) != bigEndian32(crcAt))
        throw AssetError(file, "has a damaged PNG header");
    const std::uint32_t w = bigEndian32(bytes.data() + 16), h = bigEndian32(bytes.data() + 20);
    constexpr auto MAX = static_cast<std::uint32_t>(std::numeric_limits<int>::max());
    if (w == 0 || h == 0 || w > MAX || h > MAX)
        throw AssetError(file, "has an impossible size in its PNG header");
    return {static_cast<int>(w), static_cast<int>(h)};
}

}  // namespace platform
