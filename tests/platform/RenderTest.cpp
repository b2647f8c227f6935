/*
 * Draws small scenes on a 200 x 200 stage and checks single pixels whose colours follow from the
 * geometry and the blending. A shared fixture holds the stage and the canvas, and the typed tests
 * run once for each canvas type, so both drawings must meet the same expectations. Each test fills
 * the stage, calls draw, and only then reads pixels, since changes to the stage show up in the
 * picture at the next draw. The tests bound to the SDL canvas alone also count texture uploads and
 * cached textures across several draws.
 */
#include "platform/render/SoftwareCanvas.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "DisplayTestPixels.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/Shape.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"
#include "platform/sdl/Renderer.hpp"
#include "platform/sdl/SdlCanvas.hpp"

namespace platform {
namespace {

using testing::channel;
using testing::channelDistance;

// Colours are ARGB with full alpha. Opaque black is also what the tests expect wherever nothing
// was drawn.
constexpr std::uint32_t BLACK = 0xFF000000;
constexpr std::uint32_t RED = 0xFFFF0000;
constexpr std::uint32_t BLUE = 0xFF0000FF;
constexpr std::uint32_t GREEN = 0xFF00FF00;

/// A 20 x 10 picture: red on its left half, blue on its right half.
std::shared_ptr<BitmapData> halves() {
    auto d = std::make_shared<BitmapData>(20, 10, RED);
    // The rectangle is given as x, y, width and height, so blue covers columns 10 to 19 and red
    // keeps 0 to 9.
    d->fillRect({10, 0, 10, 10}, BLUE);
    return d;
}

/// A 200 x 200 stage and a canvas: the pixman one of screenshots, or SDL's software
/// renderer, which draws as the window does. Every picture test runs on both.
template <class Canvas>
struct RenderScene : ::testing::Test {
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(200, 200);
    Canvas canvas{200, 200};

    // Adds the bitmap to the stage at once and returns it, so that a test can still turn, scale or
    // fade it before drawing. Later calls land on top of earlier ones.
    std::shared_ptr<Bitmap> place(std::shared_ptr<BitmapData> data, double x, double y) {
        auto b = std::make_shared<Bitmap>(std::move(data));
        b->setPosition(x, y);
        stage->addChild(b);
        return b;
    }
    /// Expects the canvas colour at (x, y) within `tolerance` per channel.
    void expectPixel(int x, int y, std::uint32_t want, int tolerance = 0) {
        std::uint32_t got = canvas.pixel(x, y);
        // The bound is inclusive: the default tolerance of 0 demands the exact colour, while
        // blended colours pass a small allowance for rounding.
        EXPECT_LE(channelDistance(got, want), tolerance)
            << "at " << x << "," << y << ": got " << std::hex << got << " want " << want;
    }
};

using Canvases = ::testing::Types<SoftwareCanvas, SdlCanvas>;
// Inside typed tests the fixture is a dependent base class, so its members must be reached through
// this->; the plain TEST_F tests below need no such prefix.
TYPED_TEST_SUITE(RenderScene, Canvases);
/// The texture cache of the SDL drawing.
using SdlRenderScene = RenderScene<SdlCanvas>;

// The position 10.4 rounds to 10, so the 20 pixels cover 10 to 29 on both axes. The neighbours at
// 9 and 30 must stay fully black, which shows that no edge is smeared over two pixels.
TYPED_TEST(RenderScene, UnscaledBitmapLandsOnWholePixelsEvenFromFractionalPositions) {
    this->place(std::make_shared<BitmapData>(20, 20, RED), 10.4, 10.4);
    this->canvas.draw(*this->stage);
    this->expectPixel(10, 10, RED);
    this->expectPixel(29, 29, RED);
    this->expectPixel(9, 10, BLACK);
    this->expectPixel(30, 29, BLACK);
    this->expectPixel(29, 30, BLACK);
}

// Not-a-number, infinite and huge values each reach the canvas by a different route: position,
// scale, rotation and a finite but far-off place. The green picture is added last, so it appears
// only if the bad ones before it did not stop the drawing.
TYPED_TEST(RenderScene, TransformsThatAreNotNumbersDrawNothingAndTheRestAsUsual) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    this->place(std::make_shared<BitmapData>(20, 20, RED), nan, 10);
    this->place(std::make_shared<BitmapData>(20, 20, RED), 10, 10)->setScaleX(inf);
    this->place(std::make_shared<BitmapData>(20, 20, RED), 10, 10)->setRotation(nan);
    this->place(std::make_shared<BitmapData>(20, 20, BLUE), 1e300, -1e300);
    this->place(std::make_shared<BitmapData>(20, 20, GREEN), 100, 100);
    this->canvas.draw(*this->stage);
    this->expectPixel(15, 15, BLACK);
    this->expectPixel(110, 110, GREEN);
}

TYPED_TEST(RenderScene, RotatedMirroredAndScaledBitmaps) {
    // A quarter turn sends local (x, y) to (50 - y, 10 + x). The red columns 0 to 9 therefore
    // become rows 10 to 19, and the blue ones rows 20 to 29.
    auto turned = this->place(halves(), 50, 10);
    turned->setRotation(90);  // covers x 40..50, y 10..30: red above, blue below
    auto mirrored = this->place(halves(), 80, 40);
    // Screen x becomes 80 minus local x, so the red half lands on 70..80 and the blue half on
    // 60..70. Nothing is left to the right of 80.
    mirrored->setScaleX(-1);  // covers x 60..80: blue on the left now
    auto checker = std::make_shared<BitmapData>(2, 2, GREEN);
    checker->setPixel(1, 0, RED);
    checker->setPixel(0, 1, RED);
    auto big = this->place(checker, 100, 100);
    big->setScale(10);  // nearest: 10 x 10 blocks
    this->canvas.draw(*this->stage);

    this->expectPixel(45, 15, RED);
    this->expectPixel(45, 25, BLUE);
    this->expectPixel(38, 20, BLACK);
    this->expectPixel(65, 45, BLUE);
    this->expectPixel(75, 45, RED);
    this->expectPixel(85, 45, BLACK);
    this->expectPixel(105, 105, GREEN);
    this->expectPixel(115, 105, RED);
    this->expectPixel(105, 115, RED);
    this->expectPixel(115, 115, GREEN);
    this->expectPixel(121, 105, BLACK);
}

TYPED_TEST(RenderScene, FadesAndTranslucentPixelsBlendOnce) {
    auto faded = this->place(std::make_shared<BitmapData>(10, 10, 0xFFFFFFFF), 0, 0);
    faded->setAlpha(0.5);
    this->place(std::make_shared<BitmapData>(10, 10, 0x80FFFFFF), 20, 0);
    auto group = std::make_shared<Sprite>();
    group->setAlpha(0.5);
    group->setPosition(40, 0);
    // Alpha 0x80 is about 0.5, and the group's 0.5 halves it again: 255 x 0.5 x 0.5 is about 64,
    // or 0x40, over black.
    group->addChild(std::make_shared<Bitmap>(std::make_shared<BitmapData>(10, 10, 0x80FFFFFF)));
    this->stage->addChild(group);
    auto gone = this->place(std::make_shared<BitmapData>(10, 10, RED), 60, 0);
    gone->setAlpha(0);
    this->canvas.draw(*this->stage);

    this->expectPixel(5, 5, 0xFF808080, 3);
    this->expectPixel(25, 5, 0xFF808080, 3);  // premultiplied pixels are not darkened twice
    this->expectPixel(45, 5, 0xFF404040, 3);  // alpha multiplies down the tree
    this->expectPixel(65, 5, BLACK);
}

TYPED_TEST(RenderScene, MasksClipAndNestedMasksIntersect) {
    auto outer = std::make_shared<Sprite>();
    outer->setPosition(100, 100);
    outer->setMask(Rect{0, 0, 40, 40});
    auto inner = std::make_shared<Sprite>();
    inner->setPosition(20, 0);
    // On the stage the outer mask spans 100..140 both ways and the inner one x 120..180, y
    // 110..120. Their overlap is x 120..140, y 110..120, and the probes sit just inside and just
    // outside it.
    inner->setMask(Rect{0, 10, 60, 10});  // reaches past the outer mask on the right
    inner->addChild(std::make_shared<Bitmap>(std::make_shared<BitmapData>(80, 80, GREEN)));
    outer->addChild(inner);
    this->stage->addChild(outer);

    auto turned = std::make_shared<Sprite>();  // a turned mask clips to its upright bounds
    turned->setPosition(30, 150);
    turned->setRotation(45);
    // Turned by 45 degrees about (30, 150), the square has a diagonal of about 14.1, so its
    // upright bounds run from x 22.9 to 37.1 and from y 150 to 164.1.
    turned->setMask(Rect{0, 0, 10, 10});
    turned->addChild(std::make_shared<Bitmap>(std::make_shared<BitmapData>(40, 40, RED)));
    this->stage->addChild(turned);
    this->canvas.draw(*this->stage);

    this->expectPixel(125, 115, GREEN);
    this->expectPixel(139, 115, GREEN);
    this->expectPixel(141, 115, BLACK);  // outside the outer mask
    this->expectPixel(125, 121, BLACK);  // outside the inner mask
    this->expectPixel(119, 115, BLACK);
    this->expectPixel(30, 155, RED);    // inside the turned square
    this->expectPixel(23, 157, RED);    // outside the square, inside its upright bounds
    this->expectPixel(30, 166, BLACK);  // below the bounds
}

TYPED_TEST(RenderScene, ShapesAreFilledTrianglesAndInvisibleObjectsAreSkipped) {
    auto shape = std::make_shared<Shape>();
    shape->fillRect({0, 0, 30, 20}, BLUE);
    // This rectangle lies at x 50..60 on the stage. Its colour is white with zero alpha, so the
    // probe at (55, 155) would show white if the alpha were ignored.
    shape->fillRect({40, 0, 10, 10}, 0x00FFFFFF);  // a bare hit area draws nothing
    shape->setPosition(10, 150);
    this->stage->addChild(shape);
    auto hidden = this->place(std::make_shared<BitmapData>(10, 10, RED), 100, 150);
    hidden->setVisible(false);
    this->canvas.draw(*this->stage);

    this->expectPixel(15, 155, BLUE);
    this->expectPixel(38, 168, BLUE);
    this->expectPixel(41, 155, BLACK);
    this->expectPixel(55, 155, BLACK);
    this->expectPixel(105, 155, BLACK);
}

TYPED_TEST(RenderScene, ScreenshotIsWrittenAsPng) {
    this->place(std::make_shared<BitmapData>(20, 20, RED), 0, 0);
    this->canvas.draw(*this->stage);
    auto file = testing::outputPath("render-shot.png");
    this->canvas.savePng(file);
    // Reading the file back checks size and colours together, including the untouched background,
    // which must come back as opaque black.
    auto shot = BitmapData::loadPng(file);
    EXPECT_EQ(shot->width(), 200);
    EXPECT_EQ(shot->getPixel(5, 5), RED);
    EXPECT_EQ(shot->getPixel(50, 50), BLACK);
}

TEST_F(SdlRenderScene, UploadsOnceAcrossFramesAndAgainAfterAChange) {
    auto data = std::make_shared<BitmapData>(10, 10, RED);
    place(data, 0, 0);
    place(data, 50, 0);  // two bitmaps share one texture
    canvas.draw(*stage);
    canvas.draw(*stage);
    Renderer& r = canvas.renderer();
    // Two bitmaps over two frames make four drawings of the same data, yet only one upload is
    // counted.
    EXPECT_EQ(r.uploads(), 1u);
    EXPECT_EQ(r.cachedTextures(), 1u);

    // Changing one pixel of the shared data must reach the texture at the next draw. Both bitmaps
    // then show it after a single further upload, and the draw after that adds none.
    data->setPixel(0, 0, BLUE);
    canvas.draw(*stage);
    EXPECT_EQ(r.uploads(), 2u);
    expectPixel(0, 0, BLUE);
    expectPixel(50, 0, BLUE);
    canvas.draw(*stage);
    EXPECT_EQ(r.uploads(), 2u);
}

TYPED_TEST(RenderScene, PicturesThatTurnTranslucentBlendAgain) {
    this->place(std::make_shared<BitmapData>(10, 10, BLUE), 0, 0);
    auto top = std::make_shared<BitmapData>(10, 10, RED);  // opaque: may replace what is below
    this->place(top, 0, 0);
    this->canvas.draw(*this->stage);
    this->expectPixel(5, 5, RED);
    // The fill replaces the opaque red with alpha 0x80 after a frame has already been drawn.
    // Whether the picture is opaque must be judged anew, or the blue below would not show through:
    // red is then about 128 and blue about 127.
    top->fillRect({0, 0, 10, 10}, 0x80FF0000);
    this->canvas.draw(*this->stage);
    this->expectPixel(5, 5, 0xFF80007F, 2);
}

TEST_F(SdlRenderScene, ReleasedOrDestroyedDataDropsItsTexture) {
    auto kept = std::make_shared<BitmapData>(10, 10, RED);
    auto released = std::make_shared<BitmapData>(10, 10, GREEN);
    auto destroyed = std::make_shared<BitmapData>(10, 10, BLUE);
    place(kept, 0, 0);
    place(released, 20, 0);
    auto holder = place(destroyed, 40, 0);
    canvas.draw(*stage);
    EXPECT_EQ(canvas.renderer().cachedTextures(), 3u);

    // Covers two ways for data to go. Released data stays on the stage through its bitmap but
    // draws nothing, while destroyed data needs its last owner gone.
    released->release();
    // The stage, the local holder and the local data pointer each keep the picture alive, so all
    // three must let go before the next draw. Only the texture of the kept picture then remains.
    stage->removeChild(holder.get());
    holder.reset();
    destroyed.reset();
    canvas.draw(*stage);
    EXPECT_EQ(canvas.renderer().cachedTextures(), 1u);
    expectPixel(25, 5, BLACK);
}

}  // namespace
}  // namespace platform
