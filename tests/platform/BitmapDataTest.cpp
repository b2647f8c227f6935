/*
 * Checks the pixel buffer by comparing its results with values worked out independently in each
 * test. Colours go in and come out as straight ARGB but are stored premultiplied, so tests of
 * exact storage read raw pixels while the others use getPixel and, where alpha is low, a
 * tolerance. Copies and nearest draws are predicted by mapping a destination pixel back to its
 * source; smoothed scaling is held to a bilinear reference in double precision. Further tests
 * follow the version counter, the state after release, PNG reading and writing with its errors,
 * and decoding on several threads.
 */
#include "platform/display/BitmapData.hpp"

#include <gtest/gtest.h>
#include <algorithm>

#include <cmath>
#include <fstream>
#include <future>
#include <iterator>
#include <vector>

#include "DisplayTestPixels.hpp"
#include "platform/Errors.hpp"

namespace platform {
namespace {

using testing::channel;
using testing::channelDistance;
using testing::rawPixel;

// Colours are written 0xAARRGGBB. Both of these are opaque, so premultiplying leaves them
// unchanged and they can be compared exactly.
constexpr std::uint32_t RED = 0xFFFF0000;
constexpr std::uint32_t BLUE = 0xFF0000FF;

/// A buffer whose every pixel is distinct, so misplaced copies show.
std::unique_ptr<BitmapData> numbered(int w, int h) {
    // Column goes into red and row into green, so (2, 1) holds 0xFF020107. Sides must stay at 256
    // or less: a larger x would run into the alpha bits and a larger y into red.
    auto d = std::make_unique<BitmapData>(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            d->setPixel(x, y,
                        0xFF000000u | (std::uint32_t(x) << 16) | (std::uint32_t(y) << 8) | 7u);
    return d;
}

TEST(BitmapDataTest, RejectsImpossibleSizes) {
    // Zero, negative, and one past the limit of 16384, each tried on both axes.
    const int cases[][2] = {{0, 5}, {5, 0}, {-1, 4}, {16385, 1}, {1, 16385}};
    for (const auto& c : cases)
        EXPECT_THROW(BitmapData(c[0], c[1]), BitmapSizeError) << c[0] << "x" << c[1];
    EXPECT_NO_THROW(BitmapData(16384, 1));
    EXPECT_NO_THROW(BitmapData(1, 1));
}

TEST(BitmapDataTest, CreatesTransparentOrFilledAndKeepsStraightColours) {
    BitmapData clear(3, 2);
    // The last pixel of the buffer, which starts out fully transparent.
    EXPECT_EQ(clear.getPixel(2, 1), 0u);
    const std::uint32_t colours[] = {0xFFFF0000, 0x80FF0000, 0x40123456, 0x01FFFFFF, 0xC0808080};
    for (std::uint32_t c : colours) {
        BitmapData d(2, 2, c);
        // The tolerance follows alpha: 0x80 allows 255 / 128 + 1 = 2 levels, 0x40 allows 4. At
        // alpha 1 it is 256, so there just the alpha value is tested.
        std::uint32_t got = d.getPixel(1, 1);
        // Premultiplying loses precision at low alpha; colour error stays within 255 / alpha.
        int tolerance = 255 / channel(c, 24) + 1;
        EXPECT_EQ(channel(got, 24), channel(c, 24));
        EXPECT_LE(channelDistance(got, c), tolerance) << std::hex << c << " -> " << got;
    }
    // This colour survives exactly: red 255 at alpha 128 is stored as 128, which converts back to
    // 255.
    EXPECT_EQ(BitmapData(1, 1, 0x80FF0000).getPixel(0, 0), 0x80FF0000u);
    EXPECT_EQ(rawPixel(BitmapData(1, 1, 0x80FF0000), 0, 0), 0x80800000u);  // premultiplied
}

TEST(BitmapDataTest, PixelAccessOutsideIsHarmless) {
    BitmapData d(2, 2, RED);
    // The version must stay put when a write falls outside, because no pixel changed.
    auto before = d.version();
    d.setPixel(-1, 0, BLUE);
    d.setPixel(2, 0, BLUE);
    EXPECT_EQ(d.getPixel(-1, 0), 0u);
    EXPECT_EQ(d.getPixel(0, 2), 0u);
    EXPECT_EQ(d.version(), before);
}

TEST(BitmapDataTest, FillReplacesAndClipsAtEdges) {
    BitmapData d(4, 3, RED);
    d.fillRect({-2, 1, 4, 10}, 0x00000000);  // columns 0..1, rows 1..2, transparent replaces
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(d.getPixel(x, y), (x < 2 && y >= 1) ? 0u : RED) << x << "," << y;
    d.fillRect({3.7, 0.2, 1.9, 1}, BLUE);  // corner rounds down, size truncates: (3, 0) only
    EXPECT_EQ(d.getPixel(3, 0), BLUE);
    EXPECT_EQ(d.getPixel(3, 1), RED);
}

struct CopyCase {
    // May reach beyond the source on any side; the copy has to clip it.
    Rect src;
    // Where the corner of the unclipped rectangle lands. Cutting the source at its top or left
    // must not shift the remaining pixels.
    Point dest;
};

TEST(BitmapDataTest, CopyPixelsReplacesTheClippedRectangle) {
    auto src = numbered(6, 5);
    src->setPixel(2, 2, 0x00000000);  // a transparent source pixel replaces, not blends
    const CopyCase cases[] = {
        {{1, 1, 3, 3}, {2, 1}},    // inside
        {{-2, -1, 4, 4}, {0, 0}},  // source rectangle sticks out top-left
        {{3, 2, 10, 10}, {5, 4}},  // sticks out bottom-right of both
        {{0, 0, 6, 5}, {-3, -2}},  // destination cut top-left
        {{0, 0, 2, 2}, {20, 20}},  // entirely outside: nothing
    };
    for (const auto& c : cases) {
        // A fresh target for each case, so pixels of the previous copy cannot hide an error.
        BitmapData dst(7, 6, BLUE);
        dst.copyPixels(*src, c.src, c.dest);
        for (int y = 0; y < 6; ++y) {
            for (int x = 0; x < 7; ++x) {
                // Maps the target pixel back to the source. In the second case (0, 0) maps to (-2,
                // -1), outside the source, and stays blue, while (2, 1) receives source pixel (0,
                // 0).
                int sx = x - int(c.dest.x) + int(c.src.x), sy = y - int(c.dest.y) + int(c.src.y);
                // A pixel is copied when it lies both in the requested rectangle and in the 6 by 5
                // source.
                bool inside = sx >= int(c.src.x) && sx < int(c.src.x + c.src.w) &&
                              sy >= int(c.src.y) && sy < int(c.src.y + c.src.h) && sx >= 0 &&
                              sy >= 0 && sx < 6 && sy < 5;
                std::uint32_t want = inside ? src->getPixel(sx, sy) : BLUE;
                ASSERT_EQ(dst.getPixel(x, y), want)
                    << "case src " << c.src.x << "," << c.src.y << " at " << x << "," << y;
            }
        }
    }
}

TEST(BitmapDataTest, CopyWithinItselfUsesTheOriginalPixels) {
    auto d = numbered(5, 1);
    // A separate copy of the starting state, since the copy overwrites `d`.
    auto original = numbered(5, 1);
    // Source and target overlap, shifted by one. Copying in place from left to right would spread
    // pixel 0 over the whole row.
    d->copyPixels(*d, {0, 0, 4, 1}, {1, 0});
    EXPECT_EQ(d->getPixel(0, 0), original->getPixel(0, 0));
    for (int x = 1; x < 5; ++x)
        EXPECT_EQ(d->getPixel(x, 0), original->getPixel(x - 1, 0)) << x;
}

TEST(BitmapDataTest, NearestDrawRepeatsSourcePixels) {
    auto src = numbered(4, 3);
    BitmapData dst(10, 8);
    // The right-hand matrix applies first: the source is doubled to 8 by 6 and then moved, so
    // source pixel (0, 0) covers columns 1..2 and rows 2..3.
    dst.draw(*src, Matrix::translation(1, 2) * Matrix::scaling(2, 2), false);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 10; ++x) {
            // Integer division rounds towards zero, so x = 0 also gives sx = 0. The separate tests
            // for x >= 1 and y >= 2 keep that border out.
            int sx = (x - 1) / 2, sy = (y - 2) / 2;
            bool inside = x >= 1 && y >= 2 && sx < 4 && sy < 3;
            ASSERT_EQ(dst.getPixel(x, y), inside ? src->getPixel(sx, sy) : 0u) << x << "," << y;
        }
    }
}

TEST(BitmapDataTest, MirroredNearestDrawFlipsColumns) {
    auto src = numbered(4, 2);
    BitmapData dst(4, 2);
    // Mirroring puts the picture at columns -4 to 0; the translation by its width brings it back
    // into the buffer.
    dst.draw(*src, Matrix::translation(4, 0) * Matrix::scaling(-1, 1), false);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            ASSERT_EQ(dst.getPixel(x, y), src->getPixel(3 - x, y)) << x << "," << y;
}

TEST(BitmapDataTest, SmoothHalvingAveragesEachBlockOfFour) {
    BitmapData src(8, 6);
    // A checkerboard of opaque white and a half-transparent colour, so each block of four holds
    // two of each.
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x)
            src.setPixel(x, y, ((x + y) % 2) ? 0xFFFFFFFF : 0x80204060);
    BitmapData dst(4, 3);
    dst.draw(src, Matrix::scaling(0.5, 0.5), true);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 4; ++x) {
            for (int shift : {24, 16, 8, 0}) {
                int sum = 0;
                for (int j = 0; j < 2; ++j)
                    for (int i = 0; i < 2; ++i)
                        sum += channel(rawPixel(src, 2 * x + i, 2 * y + j), shift);
                // Averages are taken over premultiplied values. For alpha that is (255 + 128 + 255
                // + 128) / 4 = 191.5, and the tolerance of 1 admits rounding either way.
                EXPECT_NEAR(channel(rawPixel(dst, x, y), shift), sum / 4.0, 1.0)
                    << x << "," << y << " shift " << shift;
            }
        }
    }
}

TEST(BitmapDataTest, SmoothDrawAtScaleOneCopiesExactly) {
    auto src = numbered(30, 20);
    // One translucent pixel, so that blending onto the empty target is covered besides plain
    // opaque copying.
    src->setPixel(3, 4, 0x40FF8000);
    BitmapData dst(30, 20);
    dst.draw(*src, Matrix::scaling(1, 1), true);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x)
            ASSERT_EQ(rawPixel(dst, x, y), rawPixel(*src, x, y)) << x << "," << y;
}

/// Bilinear sampling in double precision over premultiplied channels, the edge pixels
/// extended beyond the source: the reference the scaled draws are held to.
class ReferenceImage {
  public:
    // Four doubles per pixel, row by row, in the order alpha, red, green, blue.
    ReferenceImage(int w, int h) : w_(w), h_(h), v_(std::size_t(w) * h * 4, 0.0) {}
    static ReferenceImage of(const BitmapData& d) {
        ReferenceImage r(d.width(), d.height());
        for (int y = 0; y < d.height(); ++y)
            for (int x = 0; x < d.width(); ++x)
                for (int c = 0; c < 4; ++c)
                    r.at(x, y, c) = channel(rawPixel(d, x, y), 24 - 8 * c);
        return r;
    }
    /// This image scaled by `s` into a buffer of the truncated size, as a smoothed draw does.
    ReferenceImage scaled(double s) const {
        // Truncation matches the sizes the tests give their buffers, such as 800 * 1.5 = 1200.
        ReferenceImage out(int(w_ * s), int(h_ * s));
        for (int y = 0; y < out.h_; ++y) {
            // Maps pixel centres, not corners. At s = 0.5 row 0 gives 0.5 / 0.5 - 0.5 = 0.5,
            // midway between source rows 0 and 1, so halving averages them. At s = 1.5 it gives
            // about -0.17, above the first row.
            double v = (y + 0.5) / s - 0.5;
            // floor rather than a cast: -0.17 must give row -1 with fraction 0.83. A cast would
            // give row 0 and a negative weight.
            int y0 = int(std::floor(v));
            double fy = v - y0;
            for (int x = 0; x < out.w_; ++x) {
                double u = (x + 0.5) / s - 0.5;
                int x0 = int(std::floor(u));
                double fx = u - x0;
                // Blends along x in the two rows, then between them along y. The neighbours may
                // lie one step outside the image, which get() allows.
                for (int c = 0; c < 4; ++c)
                    out.at(x, y, c) =
                        (1 - fy) * ((1 - fx) * get(x0, y0, c) + fx * get(x0 + 1, y0, c)) +
                        fy * ((1 - fx) * get(x0, y0 + 1, c) + fx * get(x0 + 1, y0 + 1, c));
            }
        }
        return out;
    }
    int width() const { return w_; }
    int height() const { return h_; }
    double get(int x, int y, int c) const {
        // Coordinates outside take the nearest edge pixel, which is how the border extends beyond
        // the source.
        x = std::clamp(x, 0, w_ - 1);
        y = std::clamp(y, 0, h_ - 1);
        return v_[(std::size_t(y) * w_ + x) * 4 + c];
    }

  private:
    // Unlike get() this does not clamp, so indices must be in range.
    double& at(int x, int y, int c) { return v_[(std::size_t(y) * w_ + x) * 4 + c]; }
    int w_, h_;
    std::vector<double> v_;
};

/// Largest channel error of `d` against `ref`.
double worstError(const BitmapData& d, const ReferenceImage& ref) {
    // Walks the size of `d`. Since get() clamps, a smaller reference would be read at its edge
    // without notice, so the sizes have to agree beforehand.
    double worst = 0;
    for (int y = 0; y < d.height(); ++y)
        for (int x = 0; x < d.width(); ++x)
            for (int c = 0; c < 4; ++c)
                worst = std::max(
                    worst, std::abs(channel(rawPixel(d, x, y), 24 - 8 * c) - ref.get(x, y, c)));
    return worst;
}

TEST(BitmapDataTest, DesignSizeDrawnAtOneAndAHalfThenHalvedMatchesBilinearReference) {
    BitmapData src(800, 1280);
    for (int y = 0; y < 1280; ++y)
        for (int x = 0; x < 800; ++x) {
            // Alpha runs from 255 down to 192, red and green are slow gradients over the full
            // width and height, and blue changes sharply from pixel to pixel, which strains the
            // filter most.
            std::uint32_t a = 255 - ((x + y) % 64), r = x * 255 / 799, g = y * 255 / 1279,
                          b = (x * 7 + y * 13) % 256;
            src.setPixel(x, y, (a << 24) | (r << 16) | (g << 8) | b);
        }
    BitmapData big(1200, 1920);
    big.draw(src, Matrix::scaling(1.5, 1.5), true);
    BitmapData half(600, 960);
    // Takes the already rounded result of the first draw, so errors of both steps add up here.
    half.draw(big, Matrix::scaling(0.5, 0.5), true);

    // Built from raw pixels of `src`, so rounding done while storing them is shared by both sides
    // and not counted as drawing error.
    ReferenceImage refBig = ReferenceImage::of(src).scaled(1.5);
    ASSERT_EQ(refBig.width(), 1200);
    EXPECT_LE(worstError(big, refBig), 4.0);
    // Continues from the unrounded reference, not from `big`, and so measures the error of the
    // whole chain.
    ReferenceImage refHalf = refBig.scaled(0.5);
    ASSERT_EQ(refHalf.width(), 600);
    ASSERT_EQ(refHalf.height(), 960);
    EXPECT_LE(worstError(half, refHalf), 4.0);
}

TEST(BitmapDataTest, OpaquePictureScaledUpThenHalvedStaysOpaqueToItsBorder) {
    BitmapData src(80, 128, 0xFF336699);
    BitmapData big(120, 192);
    big.draw(src, Matrix::scaling(1.5, 1.5), true);
    BitmapData half(60, 96);
    half.draw(big, Matrix::scaling(0.5, 0.5), true);
    // Corners and the middle of the top edge are where a filter that mixed in transparent
    // surroundings would lower the alpha. The colour must match exactly.
    for (const BitmapData* d : {&big, &half})
        for (auto [x, y] : {std::pair{0, 0},
                            {d->width() - 1, 0},
                            {0, d->height() - 1},
                            {d->width() - 1, d->height() - 1},
                            {d->width() / 2, 0}})
            EXPECT_EQ(d->getPixel(x, y), 0xFF336699u) << d->width() << " at " << x << "," << y;
}

TEST(BitmapDataTest, TurnedSmoothDrawDoesNotSmearItsEdges) {
    BitmapData src(20, 20, 0xFFFF0000);
    BitmapData dst(40, 40);
    // Turned about its own corner and then moved, the square has its top at (20, 6) and spans
    // roughly columns 6 to 34 and rows 6 to 34.
    dst.draw(src, Matrix::translation(20, 6) * Matrix::rotation(45), true);
    // Corners of the turned square's bounds, outside the square itself, stay empty.
    EXPECT_EQ(dst.getPixel(7, 8), 0u);
    EXPECT_EQ(dst.getPixel(33, 8), 0u);
    // Near the middle of the square, which shows that something was drawn at all.
    EXPECT_EQ(dst.getPixel(20, 20) >> 24, 0xFFu);
}

TEST(BitmapDataTest, SmoothDrawOfTransparentEdgesLeavesNoDarkFringe) {
    BitmapData src(64, 64);
    // Red covers columns and rows 15 to 47. Target column 7 averages clear column 14 with red
    // column 15, giving about half alpha; pixel (7, 7) gets about a quarter.
    src.fillRect({15, 15, 33, 33}, RED);  // odd edges: the halving mixes red with transparent
    BitmapData dst(32, 32);
    dst.draw(src, Matrix::scaling(0.5, 0.5), true);
    int partial = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            std::uint32_t p = dst.getPixel(x, y);
            int a = channel(p, 24);
            // A fully transparent pixel has no colour to check.
            if (a == 0)
                continue;
            partial += a < 255;
            // Unpremultiplied rounding allows a little at the faintest edges only.
            EXPECT_GE(channel(p, 16), a >= 32 ? 250 : 240) << x << "," << y << " alpha " << a;
            EXPECT_LE(channel(p, 8), 2) << x << "," << y;
        }
    }
    // Without partly transparent pixels the checks above would have tested no edge.
    EXPECT_GT(partial, 0);
}

TEST(BitmapDataTest, DrawBlendsSourceOverAndClipsAtEdges) {
    BitmapData src(4, 4, 0x80FF0000);
    BitmapData dst(3, 3, BLUE);
    dst.draw(src, Matrix::translation(-2, 1), false);  // covers columns 0..1, rows 1..2
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            // Red at alpha 128 over opaque blue: red becomes 128 (0x80), blue keeps 255 * 127 /
            // 255 = 127 (0x7F), and alpha stays full.
            std::uint32_t want = (x < 2 && y >= 1) ? 0xFF80007F : BLUE;
            EXPECT_LE(channelDistance(dst.getPixel(x, y), want), 1) << x << "," << y;
        }
    }
    // The next two draws touch nothing, one lying wholly outside and the other squeezed to zero
    // width, so neither may count as a change.
    auto before = dst.version();
    dst.draw(src, Matrix::translation(50, 50), true);
    dst.draw(src, Matrix::scaling(0, 1), true);
    EXPECT_EQ(dst.getPixel(2, 0), BLUE);
    EXPECT_EQ(dst.version(), before);
}

TEST(BitmapDataTest, EveryChangeBumpsTheVersionAndIdsAreUnique) {
    BitmapData d(4, 4), other(4, 4, RED);
    EXPECT_NE(d.id(), other.id());
    // The order matters: release comes last because the other changes need pixels to work on.
    std::vector<std::function<void()>> changes = {
        [&] { d.setPixel(1, 1, RED); },
        [&] {
            d.fillRect({0, 0, 2, 2}, BLUE);
        },
        [&] {
            d.copyPixels(other, {0, 0, 2, 2}, {2, 2});
        },
        [&] { d.draw(other, Matrix::scaling(0.5, 0.5), true); },
        [&] { d.release(); },
    };
    for (std::size_t i = 0; i < changes.size(); ++i) {
        auto before = d.version();
        changes[i]();
        // The version has to grow, but by how much is left open.
        EXPECT_GT(d.version(), before) << "change " << i;
    }
    auto before = d.version();
    (void)d.getPixel(0, 0);
    EXPECT_EQ(d.version(), before);
}

TEST(BitmapDataTest, ReleaseFreesThePixelsAndLeavesAHarmlessShell) {
    BitmapData d(10, 10, RED), other(2, 2, BLUE);
    // 10 by 10 pixels at 4 bytes each.
    EXPECT_EQ(d.byteSize(), 400u);
    d.release();
    EXPECT_TRUE(d.released());
    EXPECT_EQ(d.byteSize(), 0u);
    EXPECT_EQ(d.pixels(), nullptr);
    EXPECT_EQ(d.width(), 0);
    EXPECT_EQ(d.getPixel(0, 0), 0u);
    // Drawing to, and below from, a released buffer must do nothing, so `other` stays blue.
    d.fillRect({0, 0, 5, 5}, BLUE);
    d.draw(other, {}, true);
    other.draw(d, {}, true);
    other.copyPixels(d, {0, 0, 2, 2}, {0, 0});
    EXPECT_EQ(other.getPixel(0, 0), BLUE);
    // A second release is allowed.
    d.release();
    // Saving is the exception: it throws instead of quietly writing no picture.
    EXPECT_THROW(d.savePng(testing::outputPath("released.png")), std::runtime_error);
}

TEST(BitmapDataTest, PngRoundTripKeepsPixels) {
    BitmapData d(5, 3);
    // Opaque, translucent and empty pixels. With (x + y) % 5 each row of five contains every one
    // of them.
    const std::uint32_t colours[] = {RED, 0x80FF0000, 0x40123456, 0x00000000, 0xFF00FF00};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            d.setPixel(x, y, colours[(x + y) % 5]);
    auto file = testing::outputPath("bitmapdata-roundtrip.png");
    d.savePng(file);
    auto back = BitmapData::loadPng(file);
    ASSERT_EQ(back->width(), 5);
    ASSERT_EQ(back->height(), 3);
    // PNG holds straight colours, so premultiplied values are converted out and back, which can
    // cost one level of rounding.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_LE(channelDistance(rawPixel(*back, x, y), rawPixel(d, x, y)), 1)
                << x << "," << y;
}

TEST(BitmapDataTest, LoadPngNamesTheFileItCannotUse) {
    auto missing = testing::outputPath("no-such-picture.png");
    try {
        BitmapData::loadPng(missing);
        FAIL() << "expected AssetError";
    } catch (const AssetError& e) {
        EXPECT_EQ(e.file(), missing);
        EXPECT_NE(std::string(e.what()).find(missing), std::string::npos);
        // The file name does not contain this word, so it must come from the message itself. The
        // same goes for "decoded" below.
        EXPECT_NE(std::string(e.what()).find("missing"), std::string::npos);
    }
    auto garbage = testing::outputPath("not-a-picture.png");
    std::ofstream(garbage) << "these bytes are no PNG";
    try {
        BitmapData::loadPng(garbage);
        FAIL() << "expected AssetError";
    } catch (const AssetError& e) {
        EXPECT_EQ(e.file(), garbage);
        EXPECT_NE(std::string(e.what()).find("decoded"), std::string::npos);
    }
}

TEST(BitmapDataTest, ADamagedPngMakesOneMessageAndPrintsNothing) {
    auto file = testing::outputPath("bitmapdata-damaged.png");
    // Starts from a valid file, so that the damage made below is the reason for the failure.
    numbered(64, 48)->savePng(file);
    std::string bytes;
    {
        std::ifstream in(file, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    const std::size_t data = bytes.find("IDAT");
    ASSERT_NE(data, std::string::npos);
    std::string flipped = bytes;
    // The compressed data begins right after the four letters of IDAT, so offset 10 lies inside
    // it. XOR with a non-zero value is sure to change the byte, and the chunk's checksum no longer
    // fits.
    flipped[data + 10] = static_cast<char>(flipped[data + 10] ^ 0x5A);
    // The second variant cuts the file off 16 bytes into the compressed data.
    for (const std::string& damaged : {flipped, bytes.substr(0, data + 20)}) {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << damaged;
        ::testing::internal::CaptureStderr();
        std::string message;
        try {
            BitmapData::loadPng(file);
            // Unlike FAIL() this does not leave the test, so the capture of stderr is still ended
            // below.
            ADD_FAILURE() << "a damaged PNG was decoded";
        } catch (const AssetError& e) {
            message = e.what();
        }
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << "the decoder printed";
        EXPECT_NE(message.find(file + " cannot be decoded ("), std::string::npos) << message;
        EXPECT_EQ(message.find('\n'), std::string::npos) << message;
        EXPECT_EQ(message.back(), '.');
    }
}

TEST(BitmapDataTest, DecodesOnSeveralThreadsAtOnce) {
    auto src = numbered(64, 48);
    auto file = testing::outputPath("bitmapdata-threads.png");
    src->savePng(file);
    // Declared after `file`, which the jobs use by reference. Futures from std::async wait for
    // their thread when destroyed, so the path outlives the threads even if the test returns
    // early.
    std::vector<std::future<std::shared_ptr<BitmapData>>> jobs;
    for (int i = 0; i < 6; ++i)
        jobs.push_back(std::async(std::launch::async, [&] {
            auto d = BitmapData::loadPng(file);
            // Each thread also scales its picture, so decoding and drawing overlap between
            // threads; the result itself is not compared.
            BitmapData half(32, 24);
            half.draw(*d, Matrix::scaling(0.5, 0.5), true);
            return d;
        }));
    for (auto& job : jobs) {
        // get() rethrows an exception from the thread, so a failed load fails the test here.
        auto d = job.get();
        for (int y = 0; y < 48; y += 7)
            for (int x = 0; x < 64; x += 5)
                ASSERT_EQ(d->getPixel(x, y), src->getPixel(x, y));
    }
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

TEST(BitmapDataTest, FirstDrawIntoAFreshBufferEqualsSourceOverOnTransparent) {
    auto src = numbered(40, 30);
    // Adds a translucent band and a fully transparent one to the opaque picture, so different
    // alpha values pass through the draw.
    src->fillRect({5, 5, 20, 10}, 0x80FF8000);
    src->fillRect({0, 20, 40, 10}, 0x00000000);
    // Enlarging, halving, no explicit transform, and a mirrored, turned one with a fractional
    // offset.
    const Matrix transforms[] = {
        Matrix::scaling(1.5, 1.5), Matrix::scaling(0.5, 0.5), Matrix{},
        Matrix::translation(3.5, 2) * Matrix::rotation(30) * Matrix::scaling(-0.8, 0.9)};
    for (bool smoothing : {false, true})
        for (const Matrix& m : transforms) {
            BitmapData fresh(64, 48), blended(64, 48);
            // Both buffers now hold the same pixels and differ only in having been written to. The
            // first draw must therefore give identical raw values, without tolerance.
            blended.fillRect({0, 0, 64, 48}, 0x00000000);  // transparent, but no longer new
            fresh.draw(*src, m, smoothing);
            blended.draw(*src, m, smoothing);
            for (int y = 0; y < 48; ++y)
                for (int x = 0; x < 64; ++x)
                    ASSERT_EQ(rawPixel(fresh, x, y), rawPixel(blended, x, y))
                        << x << "," << y << " smoothing " << smoothing;
            // A second draw blends over the first.
            fresh.draw(*src, m, smoothing);
            // By now both buffers have been drawn into, so ordinary blending has to agree too.
            blended.draw(*src, m, smoothing);
            EXPECT_EQ(rawPixel(fresh, 10, 10), rawPixel(blended, 10, 10));
        }
}

}  // namespace
}  // namespace platform
