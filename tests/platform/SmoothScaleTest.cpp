// The copies that double and halve artwork give pixman's own bilinear pixels, bit for bit.

#include <gtest/gtest.h>
#include <pixman.h>

#include <random>
#include <vector>

#include "platform/display/BitmapData.hpp"

namespace platform {
namespace {

/// Random straight colours, a quarter of them fully transparent and a quarter opaque, so
/// that premultiplied channels of every size meet.
std::unique_ptr<BitmapData> noise(int w, int h, unsigned seed) {
    auto d = std::make_unique<BitmapData>(w, h);
    std::mt19937 random(seed);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint32_t argb = random();
            switch (random() % 4) {
                case 0:
                    argb &= 0x00FFFFFFu;
                    break;
                case 1:
                    argb |= 0xFF000000u;
                    break;
                default:
                    break;
            }
            d->setPixel(x, y, argb);
        }
    return d;
}

/// `src` scaled by `scale` into a w x h buffer by pixman alone: bilinear, padded edges.
std::vector<std::uint32_t> byPixman(const BitmapData& src, int w, int h, double scale) {
    std::vector<std::uint32_t> out(std::size_t(w) * std::size_t(h), 0);
    pixman_image_t* from =
        pixman_image_create_bits(PIXMAN_a8r8g8b8, src.width(), src.height(),
                                 const_cast<std::uint32_t*>(src.pixels()), src.stride());
    pixman_image_t* to = pixman_image_create_bits(PIXMAN_a8r8g8b8, w, h, out.data(), w * 4);
    pixman_f_transform inverse;
    pixman_f_transform_init_scale(&inverse, 1 / scale, 1 / scale);
    pixman_transform_t fixed;
    pixman_transform_from_pixman_f_transform(&fixed, &inverse);
    pixman_image_set_transform(from, &fixed);
    pixman_image_set_filter(from, PIXMAN_FILTER_BILINEAR, nullptr, 0);
    pixman_image_set_repeat(from, PIXMAN_REPEAT_PAD);
    pixman_image_composite32(PIXMAN_OP_SRC, from, nullptr, to, 0, 0, 0, 0, 0, 0, w, h);
    pixman_image_unref(from);
    pixman_image_unref(to);
    return out;
}

struct ScaleCase {
    int w, h;
    double scale;
};

TEST(SmoothScaleTest, DoublingAndHalvingGivePixmansPixelsExactly) {
    // Odd and even sides, one-pixel lines, and the truncated sizes the artwork's steps make.
    const ScaleCase cases[] = {{1, 1, 2},      {1, 6, 2},     {7, 1, 2},     {5, 3, 2},
                               {33, 17, 2},    {64, 48, 2},   {2, 2, 0.5},   {3, 9, 0.5},
                               {9, 3, 0.5},    {33, 17, 0.5}, {64, 48, 0.5}, {40, 30, 1.5},
                               {41, 29, 0.75}, {7, 5, 1.5},   {31, 9, 1.9}};
    unsigned seed = 1;
    for (const ScaleCase& c : cases) {
        auto src = noise(c.w, c.h, seed++);
        const int w = int(c.w * c.scale), h = int(c.h * c.scale);
        if (w < 1 || h < 1)
            continue;
        const auto reference = byPixman(*src, w, h, c.scale);
        const auto ours =
            BitmapData::drawn(w, h, *src, Matrix::scaling(c.scale, c.scale), /*smoothing=*/true);
        ASSERT_EQ(ours->width(), w);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                ASSERT_EQ(ours->pixels()[std::size_t(y) * std::size_t(w) + std::size_t(x)],
                          reference[std::size_t(y) * std::size_t(w) + std::size_t(x)])
                    << c.w << "x" << c.h << " at " << c.scale << ", pixel " << x << "," << y;
    }
}

TEST(SmoothScaleTest, DrawingAndHalvingAtOnceGivesTheTwoDrawingsPixels) {
    // First drawings of the reductions (scales 1 to 2, and 0.5 to 1 below half size), with
    // widths that leave pixels to every narrower loop, and heights around and across the
    // strips the drawing is made in where it has no vectors.
    const ScaleCase cases[] = {{40, 30, 1.5},  {37, 23, 1.5},  {1, 3, 1.5},     {3, 1, 1.9},
                               {64, 21, 1.25}, {41, 29, 0.75}, {50, 45, 0.625}, {9, 70, 1.0}};
    unsigned seed = 100;
    for (const ScaleCase& c : cases) {
        auto src = noise(c.w, c.h, seed++);
        const int w = int(c.w * c.scale), h = int(c.h * c.scale);
        if (w < 2 || h < 2)
            continue;
        const auto whole = BitmapData::drawn(w, h, *src, Matrix::scaling(c.scale, c.scale), true);
        const auto twice = BitmapData::drawn(w / 2, h / 2, *whole, Matrix::scaling(0.5, 0.5), true);
        const auto once = BitmapData::drawnAndHalved(w, h, *src, c.scale);
        ASSERT_EQ(once->width(), w / 2);
        ASSERT_EQ(once->height(), h / 2);
        for (int y = 0; y < h / 2; ++y)
            for (int x = 0; x < w / 2; ++x)
                ASSERT_EQ(once->getPixel(x, y), twice->getPixel(x, y))
                    << c.w << "x" << c.h << " at " << c.scale << ", pixel " << x << "," << y;
    }
}

TEST(SmoothScaleTest, ADrawnBufferIsTransparentWhereTheDrawingDoesNotReach) {
    // A released opaque buffer of the same size leaves its bytes for the allocator to hand
    // out again: the parts the drawing misses must still come out transparent.
    for (int round = 0; round < 3; ++round) {
        BitmapData(12, 4, 0xFFFFFFFF).release();
        BitmapData narrow(6, 4, 0xFF00FF00);
        auto cut = BitmapData::drawn(12, 4, narrow, Matrix::translation(3, 0), false);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 12; ++x)
                ASSERT_EQ(cut->getPixel(x, y), x >= 3 && x < 9 ? 0xFF00FF00u : 0u) << x << "," << y;
    }
}

}  // namespace
}  // namespace platform
