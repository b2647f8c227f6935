#include "platform/audio/WavInfo.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>

#include "platform/Errors.hpp"

namespace platform {

namespace {

constexpr std::size_t CHUNK_HEADER_BYTES = 8;
constexpr std::uint32_t MIN_FMT_BYTES = 16;
constexpr std::uint32_t EXTENSIBLE_FMT_BYTES = 40;
constexpr std::uint16_t FORMAT_PCM = 0x0001;
constexpr std::uint16_t FORMAT_FLOAT = 0x0003;
constexpr std::uint16_t FORMAT_EXTENSIBLE = 0xFFFE;
constexpr std::uint32_t MIN_RATE = 4000;
constexpr std::uint32_t MAX_RATE = 192000;
constexpr std::uint16_t MAX_CHANNELS = 2;
constexpr std::size_t SUBFORMAT_OFFSET = 24;  // in the extensible format chunk

std::uint32_t le32(const unsigned char* p) {
    const auto b = [p](int i) { return static_cast<std::uint32_t>(p[i]); };
    return b(0) | (b(1) << 8) | (b(2) << 16) | (b(3) << 24);
}

std::uint16_t le16(const unsigned char* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

/// A file read front to back, with its size known once, so that what remains needs no
/// seeking to the end (a seek drops the stream's buffer).
class HeaderReader {
  public:
    HeaderReader(std::ifstream& in, std::uint64_t size) : in_(in), size_(size) {}

    bool read(unsigned char* to, std::size_t n) {
        in_.read(reinterpret_cast<char*>(to), static_cast<std::streamsize>(n));
        const auto got = static_cast<std::size_t>(in_.gcount());
        pos_ += got;
        return got == n;
    }
    void skip(std::uint64_t n) {
        if (n == 0)
            return;
        in_.seekg(static_cast<std::streamoff>(n), std::ios::cur);
        pos_ += n;
    }
    std::uint64_t remaining() const { return size_ > pos_ ? size_ - pos_ : 0; }
    std::uint64_t position() const { return pos_; }

  private:
    std::ifstream& in_;
    std::uint64_t size_;
    std::uint64_t pos_ = 0;
};

/// The fields of a format chunk the reader checks.
struct Format {
    std::uint16_t tag = 0;
    std::uint16_t channels = 0;
    std::uint32_t rate = 0;
    std::uint32_t bytesPerSecond = 0;
    std::uint16_t blockAlign = 0;
    std::uint16_t bits = 0;
};

/// Whether `bits` is a sample width the mixer plays for the encoding `tag`.
bool playableBits(std::uint16_t tag, std::uint16_t bits) {
    if (tag == FORMAT_PCM)
        return bits == 8 || bits == 16 || bits == 24 || bits == 32;
    return tag == FORMAT_FLOAT && (bits == 32 || bits == 64);
}

/// What is wrong with a format the mixer cannot play as it claims, or empty.
std::string formatFault(const Format& f) {
    if (f.tag != FORMAT_PCM && f.tag != FORMAT_FLOAT)
        return "is encoded with format tag " + std::to_string(f.tag) +
               ", which is not plain PCM or float samples";
    if (f.channels == 0 || f.channels > MAX_CHANNELS)
        return "has " + std::to_string(f.channels) + " channels instead of 1 or 2";
    if (f.rate < MIN_RATE || f.rate > MAX_RATE)
        return "has a sample rate of " + std::to_string(f.rate) + " Hz, outside " +
               std::to_string(MIN_RATE) + " to " + std::to_string(MAX_RATE) + " Hz";
    if (!playableBits(f.tag, f.bits))
        return "has " + std::to_string(f.bits) + "-bit samples, which cannot be played";
    if (f.blockAlign != f.channels * (f.bits / 8))
        return "has a block align of " + std::to_string(f.blockAlign) +
               " bytes that does not match its channels and sample size";
    if (f.bytesPerSecond != static_cast<std::uint64_t>(f.rate) * f.blockAlign)
        return "claims " + std::to_string(f.bytesPerSecond) +
               " bytes per second, which does not match its sample rate and block align";
    return {};
}

/// Reads a format chunk of `size` bytes at the read position and checks it; throws an
/// AssetError naming `file` when it cannot be played.
Format readFormat(HeaderReader& in, std::uint32_t size, const std::filesystem::path& file) {
    if (size < MIN_FMT_BYTES || size > in.remaining())
        throw AssetError(file, "has a format chunk of an impossible size");
    std::array<unsigned char, EXTENSIBLE_FMT_BYTES> raw{};
    const std::size_t wanted = std::min<std::size_t>(size, raw.size());
    if (!in.read(raw.data(), wanted))
        throw AssetError(file, "ends inside its format chunk");
    Format f{le16(raw.data()),     le16(raw.data() + 2),  le32(raw.data() + 4),
             le32(raw.data() + 8), le16(raw.data() + 12), le16(raw.data() + 14)};
    if (f.tag == FORMAT_EXTENSIBLE) {
        if (size < EXTENSIBLE_FMT_BYTES)
            throw AssetError(file, "has an extensible format chunk that is too short");
        f.tag = le16(raw.data() + SUBFORMAT_OFFSET);  // the sub-format's first two bytes
    }
    if (const std::string fault = formatFault(f); !fault.empty())
        throw AssetError(file, fault);
    // Chunks are padded to even sizes; 64-bit, so a size near 4 GiB cannot wrap.
    in.skip(std::uint64_t(size) - wanted + (size & 1u));
    return f;
}

}  // namespace

WavInfo WavInfo::read(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw AssetError(file, std::filesystem::exists(file) ? "cannot be read" : "is missing");
    std::error_code ec;
    const std::uintmax_t fileSize = std::filesystem::file_size(file, ec);
    if (ec)
        throw AssetError(file, "cannot be read");
    HeaderReader in(stream, fileSize);
    const AssetError notWav(file, "is not a WAV recording");

    std::array<unsigned char, 12> riff{};
    if (!in.read(riff.data(), riff.size()) || std::memcmp(riff.data(), "RIFF", 4) != 0 ||
        std::memcmp(riff.data() + 8, "WAVE", 4) != 0)
        throw notWav;

    Format format;
    bool haveFormat = false;
    std::array<unsigned char, CHUNK_HEADER_BYTES> header{};
    while (in.read(header.data(), header.size())) {
        const std::uint32_t size = le32(header.data() + 4);
        if (std::memcmp(header.data(), "fmt ", 4) == 0) {
            format = readFormat(in, size, file);
            haveFormat = true;
        } else if (std::memcmp(header.data(), "data", 4) == 0) {
            if (!haveFormat)
                throw AssetError(file, "has its samples before its format");
            // A header may claim more data than the file holds (streamed recordings).
            std::uint64_t bytes = std::min<std::uint64_t>(size, in.remaining());
            // Only whole sample frames play: a part of one is no sample.
            bytes -= bytes % format.blockAlign;
            const Layout layout{in.position(), format.tag == FORMAT_PCM, format.bits,
                                format.channels, format.rate};
            return WavInfo(static_cast<double>(bytes) * 1000.0 / format.bytesPerSecond, bytes,
                           layout);
        } else {
            const std::uint64_t skip = std::uint64_t(size) + (size & 1u);
            if (skip > in.remaining())
                break;
            in.skip(skip);
        }
    }
    throw notWav;
}

}  // namespace platform
