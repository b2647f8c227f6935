#include "platform/display/PngDecoder.hpp"

#include <libdeflate.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

namespace platform {

namespace {

constexpr std::uint8_t SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::size_t CHUNK_OVERHEAD = 12;  // length, type, CRC
constexpr std::uint8_t COLOUR_RGB = 2, COLOUR_RGBA = 6;
enum Filter : std::uint8_t { NONE, SUB, UP, AVERAGE, PAETH };

std::uint32_t bigEndian(const std::uint8_t* p) {
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

/// The whole file, or nothing when it cannot be read.
std::optional<std::vector<std::uint8_t>> readAll(const std::filesystem::path& file) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(file.c_str(), "rb"), std::fclose);
    if (!f)
        return std::nullopt;
    std::vector<std::uint8_t> bytes;
    std::uint8_t buffer[1 << 16];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, f.get())) > 0;)
        bytes.insert(bytes.end(), buffer, buffer + n);
    if (std::ferror(f.get()))
        return std::nullopt;
    return bytes;
}

struct Header {
    int width, height, channels;
};

/// The header and the joined image stream, or nothing for a damaged file or one with
/// chunks that change the pixels (palette, transparency key) or that it does not know.
struct Parsed {
    Header header{};
    std::vector<std::uint8_t> stream;
};

std::optional<Header> readHeader(const std::uint8_t* d, std::uint32_t length, int maxSide) {
    if (length != 13)
        return std::nullopt;
    const std::uint32_t w = bigEndian(d), h = bigEndian(d + 4);
    const std::uint8_t depth = d[8], colour = d[9], compression = d[10], filter = d[11],
                       interlace = d[12];
    if (w < 1 || h < 1 || w > std::uint32_t(maxSide) || h > std::uint32_t(maxSide) || depth != 8 ||
        (colour != COLOUR_RGB && colour != COLOUR_RGBA) || compression || filter || interlace)
        return std::nullopt;
    return Header{int(w), int(h), colour == COLOUR_RGBA ? 4 : 3};
}

std::optional<Parsed> parse(const std::vector<std::uint8_t>& file, int maxSide) {
    if (file.size() < sizeof SIGNATURE || std::memcmp(file.data(), SIGNATURE, sizeof SIGNATURE))
        return std::nullopt;
    Parsed out;
    bool haveHeader = false;
    for (std::size_t at = sizeof SIGNATURE; at + CHUNK_OVERHEAD <= file.size();) {
        const std::uint8_t* chunk = file.data() + at;
        const std::uint32_t length = bigEndian(chunk);
        if (length > file.size() - at - CHUNK_OVERHEAD)
            return std::nullopt;
        const std::uint8_t* type = chunk + 4;
        const std::uint8_t* data = chunk + 8;
        if (libdeflate_crc32(0, type, length + 4) != bigEndian(data + length))
            return std::nullopt;
        at += CHUNK_OVERHEAD + length;
        if (!std::memcmp(type, "IHDR", 4)) {
            auto header = readHeader(data, length, maxSide);
            if (!header || haveHeader)
                return std::nullopt;
            out.header = *header, haveHeader = true;
        } else if (!std::memcmp(type, "IDAT", 4)) {
            if (!haveHeader)
                return std::nullopt;
            out.stream.insert(out.stream.end(), data, data + length);
        } else if (!std::memcmp(type, "IEND", 4)) {
            return haveHeader ? std::optional(std::move(out)) : std::nullopt;
        } else if (!(type[0] & 0x20) || !std::memcmp(type, "tRNS", 4)) {
            return std::nullopt;  // a critical chunk or a colour key: the general decoder's job
        }
    }
    return std::nullopt;  // no IEND: cut short
}

std::uint8_t paeth(int a, int b, int c) {
    const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return static_cast<std::uint8_t>(pa <= pb && pa <= pc ? a : pb <= pc ? b : c);
}

/// Undoes one row's filter in place; `prev` is the row above, already unfiltered (zeros on
/// the first row). False for an unknown filter.
bool unfilter(std::uint8_t filter, std::uint8_t* row, const std::uint8_t* prev, std::size_t n,
              std::size_t bpp) {
    switch (filter) {
        case NONE:
            return true;
        case SUB:
            for (std::size_t i = bpp; i < n; ++i)
                row[i] = std::uint8_t(row[i] + row[i - bpp]);
            return true;
        case UP:
            for (std::size_t i = 0; i < n; ++i)
                row[i] = std::uint8_t(row[i] + prev[i]);
            return true;
        case AVERAGE:
            for (std::size_t i = 0; i < n; ++i)
                row[i] = std::uint8_t(row[i] + (((i >= bpp ? row[i - bpp] : 0) + prev[i]) >> 1));
            return true;
        case PAETH:
            for (std::size_t i = 0; i < n; ++i)
                row[i] = std::uint8_t(
                    row[i] + (i >= bpp ? paeth(row[i - bpp], prev[i], prev[i - bpp]) : prev[i]));
            return true;
        default:
            return false;
    }
}

/// c x a / 255 rounded down. Every step stays below 65536, so that the compiler can work on
/// 16-bit lanes, twice as many at once as on 32-bit ones.
std::uint16_t premultiplied(std::uint16_t c, std::uint16_t a) {
    const auto x = std::uint16_t(c * a);
    return std::uint16_t(std::uint16_t(x + 1 + (x >> 8)) >> 8);
}

/// Straight RGBA bytes as premultiplied ARGB32 words. Without branches (c x 255 / 255 is
/// c, c x 0 is 0), so that the compiler can work on several pixels at once.
#if defined(__x86_64__) && defined(__GNUC__)
__attribute__((target_clones("avx2", "default")))
#endif
void premultiplyRgba(const std::uint8_t* __restrict in, std::uint32_t* __restrict out, int count) {
    for (int x = 0; x < count; ++x) {
        const std::uint16_t a = in[4 * x + 3];
        const std::uint32_t r = premultiplied(in[4 * x], a), g = premultiplied(in[4 * x + 1], a),
                            b = premultiplied(in[4 * x + 2], a);
        out[x] = std::uint32_t(a) << 24 | r << 16 | g << 8 | b;
    }
}

/// One unfiltered row as premultiplied ARGB32. `out` may start at or before `in` (in-place
/// conversion): pixels go through a small buffer, each run read whole before it is written.
void convertRow(const std::uint8_t* in, std::uint32_t* out, int width, int channels) {
    if (channels == 3) {
        for (int x = 0; x < width; ++x, in += 3)
            out[x] = 0xFF000000u | std::uint32_t(in[0]) << 16 | std::uint32_t(in[1]) << 8 | in[2];
        return;
    }
    constexpr int RUN = 256;
    std::uint8_t run[RUN * 4];
    for (int x = 0; x < width; x += RUN) {
        const int n = std::min(RUN, width - x);
        std::memcpy(run, in + std::size_t(x) * 4, std::size_t(n) * 4);
        premultiplyRgba(run, out + x, n);
    }
}

struct DecompressorDeleter {
    void operator()(libdeflate_decompressor* d) const { libdeflate_free_decompressor(d); }
};

}  // namespace

std::optional<PngDecoder::Pixels> PngDecoder::decode(const std::filesystem::path& file,
                                                     int maxSide) {
    const auto bytes = readAll(file);
    if (!bytes)
        return std::nullopt;
    auto parsed = parse(*bytes, maxSide);
    if (!parsed)
        return std::nullopt;
    const Header h = parsed->header;
    const std::size_t rowBytes = std::size_t(h.width) * std::size_t(h.channels);
    const std::size_t rawSize = (rowBytes + 1) * std::size_t(h.height);
    // RGBA rows shrink by their filter byte when converted, so they are converted in place;
    // RGB rows grow and go to a buffer of their own.
    const std::size_t outSize = std::size_t(h.width) * 4 * std::size_t(h.height);
    std::unique_ptr<std::uint8_t[], FreeDeleter> raw(
        static_cast<std::uint8_t*>(std::malloc(rawSize)));
    std::unique_ptr<libdeflate_decompressor, DecompressorDeleter> inflater(
        libdeflate_alloc_decompressor());
    // Memory that cannot be had is no fault of the picture: it is said as such, not as a
    // file that cannot be decoded.
    if (!raw || !inflater)
        throw std::bad_alloc();
    if (libdeflate_zlib_decompress(inflater.get(), parsed->stream.data(), parsed->stream.size(),
                                   raw.get(), rawSize, nullptr) != LIBDEFLATE_SUCCESS)
        return std::nullopt;
    std::unique_ptr<std::uint32_t[], FreeDeleter> out;
    if (h.channels == 4)
        out.reset(reinterpret_cast<std::uint32_t*>(raw.release()));
    else
        out.reset(static_cast<std::uint32_t*>(std::malloc(outSize)));
    if (!out)
        throw std::bad_alloc();
    std::uint8_t* rawBase =
        h.channels == 4 ? reinterpret_cast<std::uint8_t*>(out.get()) : raw.get();
    // Row y is converted once row y + 1, which reads it unconverted, is unfiltered.
    auto rawRow = [&](int y) { return rawBase + std::size_t(y) * (rowBytes + 1); };
    auto convert = [&](int y) {
        convertRow(rawRow(y) + 1, out.get() + std::size_t(y) * std::size_t(h.width), h.width,
                   h.channels);
    };
    const std::vector<std::uint8_t> zeros(rowBytes, 0);
    for (int y = 0; y < h.height; ++y) {
        std::uint8_t* row = rawRow(y);
        if (!unfilter(row[0], row + 1, y ? rawRow(y - 1) + 1 : zeros.data(), rowBytes,
                      std::size_t(h.channels)))
            return std::nullopt;
        if (y)
            convert(y - 1);
    }
    convert(h.height - 1);
    return Pixels{h.width, h.height, std::move(out)};
}

}  // namespace platform
