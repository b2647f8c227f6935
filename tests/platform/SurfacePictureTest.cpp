// The window's software path (SurfacePicture on the window's surface) against the pixman
// canvas of screenshots: the same picture at the stage's size, placed and scaled as the
// window's fit says, with black bands around it, on every surface layout SDL may hand out.

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>

#include "platform/display/Bitmap.hpp"
#include "platform/display/Shape.hpp"
#include "platform/display/Stage.hpp"
#include "platform/render/SoftwareCanvas.hpp"
#include "platform/sdl/SdlHandles.hpp"
#include "platform/sdl/SurfacePicture.hpp"

namespace platform {
namespace {

constexpr int STAGE_W = 120, STAGE_H = 192;
constexpr int BLOCK = 24;  // the stage's colour blocks, wide enough to sample inside once scaled
constexpr std::uint32_t BLACK = 0xFF000000;

std::uint32_t blockColour(int bx, int by) {
    return 0xFF000000u | std::uint32_t(40 + bx * 37) << 16 | std::uint32_t(30 + by * 23) << 8 |
           std::uint32_t((bx + by) % 2 ? 0xE0 : 0x20);
}

/// A stage of coloured blocks.
std::shared_ptr<Stage> blocksStage() {
    auto stage = std::make_shared<Stage>(STAGE_W, STAGE_H);
    auto blocks = std::make_shared<BitmapData>(STAGE_W, STAGE_H);
    for (int by = 0; by < STAGE_H / BLOCK; ++by)
        for (int bx = 0; bx < STAGE_W / BLOCK; ++bx)
            blocks->fillRect({double(bx * BLOCK), double(by * BLOCK), BLOCK, BLOCK},
                             blockColour(bx, by));
    stage->addChild(std::make_shared<Bitmap>(blocks));
    return stage;
}

/// A stage of coloured blocks with a turned, see-through picture and a shape over them, so a
/// pixel drawn in the wrong place, blended wrongly or left out shows.
std::shared_ptr<Stage> scene() {
    auto stage = blocksStage();
    auto sprite = std::make_shared<BitmapData>(30, 20);
    sprite->fillRect({0, 0, 30, 20}, 0x80FF4020);
    auto turned = std::make_shared<Bitmap>(sprite, true);
    turned->setPosition(37.5, 61.25);
    turned->setRotation(25);
    stage->addChild(turned);
    auto shape = std::make_shared<Shape>();
    shape->fillCircle({80, 150}, 18, 0xFF20F0A0);
    stage->addChild(shape);
    return stage;
}

sdl::SurfacePtr surface(PixelSize size, Uint32 format) {
    sdl::SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, size.w, size.h, 32, format));
    if (s)  // a window's surface holds the last picture: start from something else
        SDL_FillRect(s.get(), nullptr, SDL_MapRGB(s->format, 0x55, 0x66, 0x77));
    return s;
}

/// Opaque ARGB of one pixel of `s`, whatever its layout.
std::uint32_t pixel(const SDL_Surface& s, int x, int y) {
    const auto* row = static_cast<const std::uint8_t*>(s.pixels) + std::ptrdiff_t(y) * s.pitch;
    Uint32 raw = 0;
    if (s.format->BytesPerPixel == 4)
        raw = reinterpret_cast<const Uint32*>(row)[x];
    else
        raw = reinterpret_cast<const Uint16*>(row)[x];
    Uint8 r = 0, g = 0, b = 0;
    SDL_GetRGB(raw, s.format, &r, &g, &b);
    return 0xFF000000u | std::uint32_t(r) << 16 | std::uint32_t(g) << 8 | b;
}

int channelDistance(std::uint32_t a, std::uint32_t b) {
    int far = 0;
    for (int shift : {0, 8, 16})
        far = std::max(far, std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)));
    return far;
}

struct Case {
    const char* name;
    PixelSize window;
    Uint32 format;
    int tolerance;  // per channel, for the surface's own precision
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

class SurfacePictureTest : public ::testing::TestWithParam<Case> {};

TEST_P(SurfacePictureTest, UnscaledPictureIsThePixmanCanvasAndBandsAreBlack) {
    const Case& c = GetParam();
    auto stage = scene();
    SoftwareCanvas canvas(STAGE_W, STAGE_H);
    canvas.draw(*stage);
    sdl::SurfacePtr s = surface(c.window, c.format);
    ASSERT_TRUE(s) << SDL_GetError();
    const WindowFit fit = fitToWindow({STAGE_W, STAGE_H}, c.window);
    SurfacePicture picture;
    picture.draw(*stage, *s, fit);

    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            const Point p = fit.toStage({x + 0.5, y + 0.5});
            if (!fit.covers({x + 0.5, y + 0.5})) {
                ASSERT_EQ(pixel(*s, x, y), BLACK) << "band pixel " << x << "," << y;
            } else if (fit.unscaled()) {
                ASSERT_LE(channelDistance(pixel(*s, x, y), canvas.pixel(int(p.x), int(p.y))),
                          c.tolerance)
                    << "pixel " << x << "," << y;
            }
        }
}

TEST_P(SurfacePictureTest, ScaledPictureShowsEachBlockInItsPlace) {
    const Case& c = GetParam();
    auto stage = blocksStage();
    sdl::SurfacePtr s = surface(c.window, c.format);
    ASSERT_TRUE(s) << SDL_GetError();
    const WindowFit fit = fitToWindow({STAGE_W, STAGE_H}, c.window);
    SurfacePicture picture;
    picture.draw(*stage, *s, fit);

    // Each block's middle, where the bilinear filter sees only the block's own colour.
    for (int by = 0; by < STAGE_H / BLOCK; ++by)
        for (int bx = 0; bx < STAGE_W / BLOCK; ++bx) {
            const double sx = (bx + 0.5) * BLOCK, sy = (by + 0.5) * BLOCK;
            const int x = int(fit.x + sx * fit.w / STAGE_W);
            const int y = int(fit.y + sy * fit.h / STAGE_H);
            EXPECT_LE(channelDistance(pixel(*s, x, y), blockColour(bx, by)), c.tolerance)
                << "block " << bx << "," << by << " at " << x << "," << y;
        }
}

const Case CASES[] = {
    {"stage_sized", {STAGE_W, STAGE_H}, SDL_PIXELFORMAT_RGB888, 0},
    {"stage_sized_with_alpha", {STAGE_W, STAGE_H}, SDL_PIXELFORMAT_ARGB8888, 0},
    {"bands_left_and_right", {STAGE_W + 41, STAGE_H}, SDL_PIXELFORMAT_RGB888, 0},
    {"bands_above_and_below", {STAGE_W, STAGE_H + 30}, SDL_PIXELFORMAT_RGB888, 0},
    {"scaled_up_with_bands", {300, 400}, SDL_PIXELFORMAT_RGB888, 0},
    {"scaled_down", {STAGE_W / 2, STAGE_H / 2}, SDL_PIXELFORMAT_RGB888, 0},
    {"other_layout_converted", {STAGE_W, STAGE_H}, SDL_PIXELFORMAT_BGR888, 0},
    {"sixteen_bits_converted_and_scaled", {200, 250}, SDL_PIXELFORMAT_RGB565, 8},
};

INSTANTIATE_TEST_SUITE_P(Fits, SurfacePictureTest, ::testing::ValuesIn(CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SurfacePictureRedrawTest, AWindowGrownBackToTheStageSizeGetsTheUnscaledPictureAgain) {
    auto stage = scene();
    SoftwareCanvas canvas(STAGE_W, STAGE_H);
    canvas.draw(*stage);
    SurfacePicture picture;
    sdl::SurfacePtr big = surface({STAGE_W * 2, STAGE_H * 2}, SDL_PIXELFORMAT_RGB888);
    picture.draw(*stage, *big, fitToWindow({STAGE_W, STAGE_H}, {STAGE_W * 2, STAGE_H * 2}));
    sdl::SurfacePtr s = surface({STAGE_W, STAGE_H}, SDL_PIXELFORMAT_RGB888);
    picture.draw(*stage, *s, fitToWindow({STAGE_W, STAGE_H}, {STAGE_W, STAGE_H}));
    for (int y = 0; y < STAGE_H; ++y)
        for (int x = 0; x < STAGE_W; ++x)
            ASSERT_EQ(pixel(*s, x, y), canvas.pixel(x, y)) << x << "," << y;
}

}  // namespace
}  // namespace platform
