// A bitmap showing a rectangle of a shared sheet draws, in both renderers, exactly what a
// bitmap showing a copy of that rectangle draws, and follows the stage's change tracking.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/display/Bitmap.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"
#include "platform/render/SoftwareCanvas.hpp"
#include "platform/sdl/SdlCanvas.hpp"

namespace platform {
namespace {

constexpr int SIDE = 200;
constexpr int FRAME_W = 50, FRAME_H = 36;
constexpr int FRAMES = 3;

/// A sheet of three frames side by side, each with its own colours, a see-through band and
/// a hard edge against the next, so that a pixel taken from a neighbour shows.
std::shared_ptr<BitmapData> sheet() {
    auto d = std::make_shared<BitmapData>(FRAMES * FRAME_W, FRAME_H + 4);
    for (int f = 0; f < FRAMES; ++f)
        for (int y = 0; y < FRAME_H + 4; ++y)
            for (int x = 0; x < FRAME_W; ++x) {
                const std::uint32_t a = (x + y) % 7 == 0 ? 0x80 : 0xFF;
                const std::uint32_t r = std::uint32_t(80 * f + x) & 0xFF;
                const std::uint32_t g = std::uint32_t(y * 5) & 0xFF;
                const std::uint32_t b = (x / 3 + y / 3) % 2 ? 0xF0u : 0x10u;
                // Premultiplied: no channel above alpha.
                d->setPixel(f * FRAME_W + x, y,
                            a << 24 | std::min(r, a) << 16 | std::min(g, a) << 8 | std::min(b, a));
            }
    return d;
}

/// The frame `f` copied out of the sheet into a buffer of its own.
std::shared_ptr<BitmapData> copied(const BitmapData& from, int f) {
    auto d = std::make_shared<BitmapData>(FRAME_W, FRAME_H);
    d->copyPixels(from, {double(f * FRAME_W), 0, FRAME_W, FRAME_H}, {0, 0});
    return d;
}

struct Placing {
    const char* name;
    std::function<void(Bitmap&)> place;
    bool smoothing = false;
};

const Placing PLACINGS[] = {
    {"upright", [](Bitmap& b) { b.setPosition(20.4, 30.6); }},
    {"turned", [](Bitmap& b) { b.setPosition(100, 40), b.setRotation(33); }},
    {"scaled_and_mirrored", [](Bitmap& b) { b.setPosition(150, 20), b.setScaleX(-1.7); }},
    {"faded", [](Bitmap& b) { b.setPosition(30, 100), b.setAlpha(0.45); }},
    {"smoothed_upright", [](Bitmap& b) { b.setPosition(60.5, 120.25), b.setScale(1.6); }, true},
    {"smoothed_turned", [](Bitmap& b) { b.setPosition(120, 110), b.setRotation(-20); }, true},
};

/// Adds to `stage` one bitmap placed by `p`, shown under a mask, and made by `make`.
void build(Stage& stage, const Placing& p, const std::function<std::shared_ptr<Bitmap>()>& make) {
    auto holder = std::make_shared<Sprite>();
    holder->setMask(Rect{5, 5, SIDE - 10, SIDE - 10});
    auto bitmap = make();
    bitmap->setSmoothing(p.smoothing);
    p.place(*bitmap);
    holder->addChild(bitmap);
    stage.addChild(holder);
}

int differingPixels(const std::function<std::uint32_t(int, int)>& a,
                    const std::function<std::uint32_t(int, int)>& b) {
    int n = 0;
    for (int y = 0; y < SIDE; ++y)
        for (int x = 0; x < SIDE; ++x)
            n += a(x, y) != b(x, y);
    return n;
}

TEST(SourceRect, EveryFrameShownFromTheSheetIsTheCopysPicturePixelForPixel) {
    const auto shared = sheet();
    for (const Placing& p : PLACINGS) {
        for (int f = 0; f < FRAMES; ++f) {
            const std::string what = std::string(p.name) + " frame " + std::to_string(f);
            Stage copy(SIDE, SIDE), view(SIDE, SIDE);
            build(copy, p, [&] { return std::make_shared<Bitmap>(copied(*shared, f)); });
            build(view, p, [&] {
                auto b = std::make_shared<Bitmap>(shared);
                b->setSourceRect(Rect{double(f * FRAME_W), 0, FRAME_W, FRAME_H});
                return b;
            });
            SoftwareCanvas a(SIDE, SIDE), b(SIDE, SIDE);
            a.draw(copy);
            b.draw(view);
            EXPECT_EQ(differingPixels([&](int x, int y) { return a.pixel(x, y); },
                                      [&](int x, int y) { return b.pixel(x, y); }),
                      0)
                << "pixman, " << what;
            // SDL's software renderer samples the nearest texel; a filtered texture would
            // take its edge from the neighbouring frame, so the smoothed cases are pixman's.
            if (p.smoothing)
                continue;
            SdlCanvas c(SIDE, SIDE), d(SIDE, SIDE);
            c.draw(copy);
            d.draw(view);
            EXPECT_EQ(differingPixels([&](int x, int y) { return c.pixel(x, y); },
                                      [&](int x, int y) { return d.pixel(x, y); }),
                      0)
                << "SDL, " << what;
        }
    }
}

TEST(SourceRect, TheRectangleIsCutToWholePixelsAndToTheData) {
    auto b = std::make_shared<Bitmap>(sheet());
    struct Case {
        Rect asked, shown;
    };
    for (const Case& c :
         {Case{{10.7, 3.2, 20.9, 5.5}, {10, 3, 20, 5}}, Case{{140, 30, 50, 50}, {140, 30, 10, 10}},
          Case{{-5, -5, 10, 10}, {0, 0, 5, 5}}, Case{{400, 0, 10, 10}, {150, 0, 0, 10}},
          Case{{0, 0, 0, 0}, {0, 0, 0, 0}}}) {
        b->setSourceRect(c.asked);
        const Rect r = b->shownRect();
        EXPECT_EQ(r.x, c.shown.x) << c.asked.x;
        EXPECT_EQ(r.y, c.shown.y) << c.asked.x;
        EXPECT_EQ(r.w, c.shown.w) << c.asked.x;
        EXPECT_EQ(r.h, c.shown.h) << c.asked.x;
        EXPECT_EQ(b->contentBounds().w, c.shown.w);
    }
    b->setSourceRect(std::nullopt);
    EXPECT_EQ(b->contentBounds().w, FRAMES * FRAME_W);
}

TEST(SourceRect, AnotherRectangleIsAChangeTheSameOneIsNot) {
    Stage stage(SIDE, SIDE);
    auto b = std::make_shared<Bitmap>(sheet());
    stage.addChild(b);
    b->setSourceRect(Rect{0, 0, FRAME_W, FRAME_H});
    stage.takeChanges();
    b->setSourceRect(Rect{0, 0, FRAME_W, FRAME_H});
    EXPECT_FALSE(stage.takeChanges());
    b->setSourceRect(Rect{FRAME_W, 0, FRAME_W, FRAME_H});
    EXPECT_TRUE(stage.takeChanges());
    b->setSourceRect(std::nullopt);
    EXPECT_TRUE(stage.takeChanges());
}

}  // namespace
}  // namespace platform
