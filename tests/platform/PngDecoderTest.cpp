/*
 * Writes small PNG files with libpng and compares what two decoders make of them, pixel by pixel.
 * The fast decoder must either give exactly the premultiplied pixels of the general one or decline
 * with an empty result. `BitmapData::loadPng` is checked beside it: it must return the right
 * pixels for kinds the fast decoder declines, and throw for damaged files. The parameterised
 * suites share `writePng`, `referencePixels` and `pixelsOf`; the damage tests change the bytes of
 * a good file or lower the size limit.
 */
#include "platform/display/PngDecoder.hpp"

#include <SDL.h>
#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "TestDirectory.hpp"
#include "platform/Errors.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/sdl/PngFile.hpp"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr int W = 37, H = 23;  // odd sizes, so rows are not multiples of any vector width
// The longest side `decode` may accept in these tests. It is far above W and H, so size is no
// reason to decline except where a test passes a smaller limit.
constexpr int MAX_SIDE = 16384;

/// How a test file is written with libpng.
struct Encoding {
    // Becomes the last part of the test's name, so it may hold only letters, digits and
    // underscores and must be unique in its suite.
    const char* name;
    int colourType;
    int filter;  // PNG_FILTER_* for every row
    int bitDepth = 8;
    int interlace = PNG_INTERLACE_NONE;
    bool colourKey = false;
};

/// A byte pattern that gives every alpha level next to opaque and empty pixels.
std::uint8_t sample(int x, int y, int c) {
    // The product term keeps rows from being shifted copies of each other. For x = 1, y = 1 and c
    // = 3 the sum is 37 + 101 + 159 + 7 = 304, which wraps to 48.
    return static_cast<std::uint8_t>((x * 37 + y * 101 + c * 53 + x * y * 7) % 256);
}

int channelsOf(int colourType) {
    switch (colourType) {
        case PNG_COLOR_TYPE_RGB_ALPHA:
            return 4;
        case PNG_COLOR_TYPE_RGB:
            return 3;
        case PNG_COLOR_TYPE_GRAY_ALPHA:
            return 2;
        // Grey and palette pictures have one value per pixel; for a palette it is the index.
        default:
            return 1;
    }
}

fs::path writePng(const fs::path& file, const Encoding& e) {
    const int channels = channelsOf(e.colourType);
    // Gives 1 for 8 bits and 2 for 16. Depths below 8 would give 0 and an empty row, so `Encoding`
    // must not use them.
    const int bytesPerSample = e.bitDepth / 8;
    std::FILE* f = std::fopen(file.c_str(), "wb");
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, f);
    png_set_IHDR(png, info, W, H, e.bitDepth, e.colourType, e.interlace,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (e.colourType == PNG_COLOR_TYPE_PALETTE) {
        std::vector<png_color> palette(256);
        // Each index gets a colour of its own, with the blue part wrapping: index 100 is (100,
        // 155, 44).
        for (int i = 0; i < 256; ++i)
            palette[i] = {std::uint8_t(i), std::uint8_t(255 - i), std::uint8_t(i * 3)};
        png_set_PLTE(png, info, palette.data(), 256);
    }
    if (e.colourKey) {
        // The fields are index, red, green, blue and grey. Neighbouring channels of `sample`
        // differ by 53, so no pixel has this colour: what matters is that the file carries a tRNS
        // chunk.
        png_color_16 key{0, 10, 20, 30, 0};
        png_set_tRNS(png, info, nullptr, 0, &key);
    }
    // Given several filters, libpng chooses one for each row, so one file can mix them.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, e.filter);
    png_write_info(png, info);
    // Adam7 takes 7 passes, other files 1. libpng wants every row of the picture in each pass and
    // picks the pixels it needs, so the loop below writes the whole picture each time.
    const int passes = png_set_interlace_handling(png);
    std::vector<std::uint8_t> row(std::size_t(W) * channels * bytesPerSample);
    for (int pass = 0; pass < passes; ++pass)
        for (int y = 0; y < H; ++y) {
            for (int x = 0; x < W; ++x)
                for (int c = 0; c < channels * bytesPerSample; ++c)
                    row[std::size_t(x) * channels * bytesPerSample + c] = sample(x, y, c);
            png_write_row(png, row.data());
        }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    // Closing flushes the file, which the decoders open by its path right after this.
    std::fclose(f);
    return file;
}

/// The pixels as the general decoder gives them, premultiplied as SDL does it.
std::vector<std::uint32_t> referencePixels(const fs::path& file) {
    // Reads straight through the general reader, so the reference does not depend on the decoder
    // under test.
    sdl::SurfacePtr s = PngFile::read(file);
    std::vector<std::uint32_t> out(std::size_t(s->w) * s->h);
    // The source has its own row length in bytes, which may include padding; the output is packed
    // at 4 bytes per pixel.
    SDL_PremultiplyAlpha(s->w, s->h, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch,
                         SDL_PIXELFORMAT_ARGB8888, out.data(), s->w * 4);
    return out;
}

std::vector<std::uint32_t> pixelsOf(const BitmapData& d) {
    std::vector<std::uint32_t> out;
    // The stride is in bytes and the pointer counts pixels, hence the division by 4. Padding at
    // the row ends is left out, so the result compares directly with `referencePixels`.
    for (int y = 0; y < d.height(); ++y)
        out.insert(out.end(), d.pixels() + y * (d.stride() / 4),
                   d.pixels() + y * (d.stride() / 4) + d.width());
    return out;
}

class PngDecoderTest : public ::testing::TestWithParam<Encoding> {};

TEST_P(PngDecoderTest, DecodesTheArtworksKindsExactlyAsTheGeneralDecoder) {
    const auto file = writePng(testfiles::freshDir("png-decoder") / "picture.png", GetParam());
    const auto reference = referencePixels(file);
    auto decoded = PngDecoder::decode(file, MAX_SIDE);
    // The size and pixel checks below read through the result, so the test must stop if the
    // decoder declined.
    ASSERT_TRUE(decoded);
    ASSERT_EQ(decoded->width, W);
    ASSERT_EQ(decoded->height, H);
    // Compared one by one so that a failure names the place: index 40 is pixel 3,1 in a picture 37
    // wide.
    for (std::size_t i = 0; i < reference.size(); ++i)
        ASSERT_EQ(decoded->pixels[i], reference[i]) << "pixel " << i % W << "," << i / W;
    // The public way to load a picture must give the same pixels as the direct call.
    EXPECT_EQ(pixelsOf(*BitmapData::loadPng(file)), reference);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PngDecoderTest,
    ::testing::Values(Encoding{"rgba_none", PNG_COLOR_TYPE_RGB_ALPHA, PNG_FILTER_NONE},
                      Encoding{"rgba_sub", PNG_COLOR_TYPE_RGB_ALPHA, PNG_FILTER_SUB},
                      Encoding{"rgba_up", PNG_COLOR_TYPE_RGB_ALPHA, PNG_FILTER_UP},
                      Encoding{"rgba_average", PNG_COLOR_TYPE_RGB_ALPHA, PNG_FILTER_AVG},
                      Encoding{"rgba_paeth", PNG_COLOR_TYPE_RGB_ALPHA, PNG_FILTER_PAETH},
                      Encoding{"rgba_adaptive", PNG_COLOR_TYPE_RGB_ALPHA, PNG_ALL_FILTERS},
                      Encoding{"rgb_none", PNG_COLOR_TYPE_RGB, PNG_FILTER_NONE},
                      Encoding{"rgb_paeth", PNG_COLOR_TYPE_RGB, PNG_FILTER_PAETH},
                      Encoding{"rgb_adaptive", PNG_COLOR_TYPE_RGB, PNG_ALL_FILTERS}),
    [](const auto& info) { return std::string(info.param.name); });

class PngDecoderDeclines : public ::testing::TestWithParam<Encoding> {};

TEST_P(PngDecoderDeclines, OtherKindsAndLoadPngStillReadsThem) {
    const auto file = writePng(testfiles::freshDir("png-declined") / "picture.png", GetParam());
    // Each of these files is valid. Declining is no error: it leaves the picture to the general
    // decoder, whose pixels `loadPng` must then return.
    EXPECT_FALSE(PngDecoder::decode(file, MAX_SIDE));
    EXPECT_EQ(pixelsOf(*BitmapData::loadPng(file)), referencePixels(file));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PngDecoderDeclines,
    ::testing::Values(
        Encoding{"sixteen_bits", PNG_COLOR_TYPE_RGB_ALPHA, PNG_FILTER_NONE, 16},
        Encoding{"palette", PNG_COLOR_TYPE_PALETTE, PNG_FILTER_NONE},
        Encoding{"grey", PNG_COLOR_TYPE_GRAY, PNG_FILTER_NONE},
        Encoding{"grey_alpha", PNG_COLOR_TYPE_GRAY_ALPHA, PNG_FILTER_NONE},
        Encoding{"interlaced", PNG_COLOR_TYPE_RGB_ALPHA, PNG_FILTER_NONE, 8, PNG_INTERLACE_ADAM7},
        Encoding{"colour_key", PNG_COLOR_TYPE_RGB, PNG_FILTER_NONE, 8, PNG_INTERLACE_NONE, true}),
    [](const auto& info) { return std::string(info.param.name); });

std::vector<char> bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // The empty braces are the end-of-stream iterator. Reading through the stream buffer keeps
    // whitespace bytes, which formatted input would skip.
    return {std::istreambuf_iterator<char>(in), {}};
}

void writeBytes(const fs::path& file, const std::vector<char>& bytes) {
    // The unnamed stream closes at the end of the statement, so the file is complete when the
    // caller decodes it.
    std::ofstream(file, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

TEST(PngDecoderDamage, DeclinesDamagedFilesAndLoadPngReportsThem) {
    const auto dir = testfiles::freshDir("png-damage");
    const auto good =
        bytesOf(writePng(dir / "good.png", {"good", PNG_COLOR_TYPE_RGB_ALPHA, PNG_FILTER_PAETH}));
    struct Damage {
        const char* name;
        std::vector<char> bytes;
    };
    auto flipped = good;
    flipped[good.size() / 2] ^= 0x10;  // inside the image stream: its checksum no longer holds
    // The signature is the first 8 bytes of a PNG; the third case drops just those and keeps the
    // rest intact.
    std::vector<Damage> cases = {
        {"cut_short", {good.begin(), good.begin() + std::ptrdiff_t(good.size() / 2)}},
        {"flipped_bit", flipped},
        {"no_signature", {good.begin() + 8, good.end()}},
        {"empty", {}},
    };
    for (const auto& c : cases) {
        const auto file = dir / (std::string(c.name) + ".png");
        writeBytes(file, c.bytes);
        // The fast decoder gives an empty result and does not throw; the error comes from
        // `loadPng`, which finds that the file cannot be read at all.
        EXPECT_FALSE(PngDecoder::decode(file, MAX_SIDE)) << c.name;
        EXPECT_THROW(BitmapData::loadPng(file), AssetError) << c.name;
    }
    // A file that does not exist is declined in the same way.
    EXPECT_FALSE(PngDecoder::decode(dir / "missing.png", MAX_SIDE));
}

TEST(PngDecoderDamage, DeclinesPicturesLargerThanAllowed) {
    const auto file = writePng(testfiles::freshDir("png-large") / "picture.png",
                               {"rgba", PNG_COLOR_TYPE_RGB_ALPHA, PNG_FILTER_NONE});
    // The limit is inclusive: a width of 37 is refused at 36 and accepted at 37. The height of 23
    // fits both times, so the width alone decides.
    EXPECT_FALSE(PngDecoder::decode(file, W - 1));
    EXPECT_TRUE(PngDecoder::decode(file, W));
}

}  // namespace
}  // namespace platform
