// The pixman drawing of screenshots against SDL's software renderer, which draws as the
// window does: the same scenes give the same pictures, up to the rounding of edges.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "platform/display/Bitmap.hpp"
#include "platform/display/Shape.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"
#include "platform/render/SoftwareCanvas.hpp"
#include "platform/sdl/SdlCanvas.hpp"

namespace platform {
namespace {

constexpr int SIDE = 240;
constexpr int FAR = 48;  // a channel apart by this much is a different colour

/// A 60 x 40 picture with a colour ramp, a see-through band, an empty border and checked
/// blocks of four pixels, so that misplaced, doubled or wrongly filtered pixels show.
std::shared_ptr<BitmapData> artwork() {
    auto d = std::make_shared<BitmapData>(60, 40);
    for (int y = 2; y < 38; ++y)
        for (int x = 2; x < 58; ++x)
            d->setPixel(x, y,
                        0xFF000000u | std::uint32_t(x * 4) << 16 | std::uint32_t(y * 6) << 8 |
                            std::uint32_t((x / 4 + y / 4) % 2 ? 0xFF : 0x40));
    d->fillRect({10, 15, 40, 8}, 0x8020C040);
    return d;
}

std::shared_ptr<Bitmap> placed(double x, double y, bool smoothing) {
    auto b = std::make_shared<Bitmap>(artwork(), smoothing);
    b->setPosition(x, y);
    return b;
}

struct Scene {
    const char* name;
    std::function<void(Stage&)> build;
    /// Turned pictures drawn smoothed: SDL's software renderer samples those nearest, pixman
    /// filters them as the window's GPU renderer does, so edges and fine detail may differ.
    bool filtered = false;
};

void PrintTo(const Scene& scene, std::ostream* out) {
    *out << scene.name;
}

const Scene SCENES[] = {
    {"upright",
     [](Stage& s) {
         s.addChild(placed(10.3, 20.7, false));
         s.addChild(placed(100, 20, true));
     }},
    {"turned_nearest",
     [](Stage& s) {
         auto b = placed(120, 60, false);
         b->setRotation(30);
         s.addChild(b);
     }},
    {"turned_smoothed",
     [](Stage& s) {
         auto b = placed(120, 60, true);
         b->setRotation(-35);
         b->setScale(1.3);
         s.addChild(b);
     },
     true},
    {"mirrored_and_scaled",
     [](Stage& s) {
         auto m = placed(120, 30, true);
         m->setScaleX(-1.5);
         m->setScaleY(1.5);
         s.addChild(m);
         auto small = placed(20, 150, true);
         small->setScale(0.6);
         s.addChild(small);
         auto flipped = placed(150, 200, false);
         flipped->setScaleY(-1);
         s.addChild(flipped);
     },
     true},
    {"masked",
     [](Stage& s) {
         auto holder = std::make_shared<Sprite>();
         holder->setPosition(40, 40);
         holder->setMask(Rect{10, 10, 120, 70});
         auto b = placed(0, 0, false);
         b->setScale(2.2);
         b->setRotation(12);
         holder->addChild(b);
         s.addChild(holder);
     }},
    {"faded",
     [](Stage& s) {
         auto group = std::make_shared<Sprite>();
         group->setAlpha(0.6);
         auto a = placed(20, 20, false);
         a->setAlpha(0.5);
         group->addChild(a);
         auto b = placed(50, 40, false);
         b->setRotation(20);
         group->addChild(b);
         s.addChild(placed(30, 100, false));
         s.addChild(group);
     }},
    {"shapes",
     [](Stage& s) {
         auto shape = std::make_shared<Shape>();
         shape->fillRect({20, 20, 80, 40}, 0xFF3080F0);
         shape->fillCircle({150, 150}, 40, 0x80FF4000);
         shape->line({10, 200}, {220, 120}, 6, 0xFFFFFFFF);
         s.addChild(shape);
     }},
};

int channelDistance(std::uint32_t p, std::uint32_t q) {
    int worst = 0;
    for (int shift : {16, 8, 0})
        worst = std::max(worst, std::abs(int((p >> shift) & 0xFF) - int((q >> shift) & 0xFF)));
    return worst;
}

/// How far pixel (x, y) of `a` is from the closest of `b`'s pixels at most one pixel away:
/// the two drawings may round an edge or a sample position to neighbouring pixels.
int distanceWithinAPixel(const SoftwareCanvas& a, const SdlCanvas& b, int x, int y) {
    int best = 255;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            best = std::min(best, channelDistance(a.pixel(x, y), b.pixel(x + dx, y + dy)));
    return best;
}

class RenderCompareTest : public ::testing::TestWithParam<Scene> {};

TEST_P(RenderCompareTest, PixmanDrawsWhatSdlDraws) {
    Stage stage(SIDE, SIDE);
    GetParam().build(stage);
    SoftwareCanvas pixman(SIDE, SIDE);
    SdlCanvas sdl(SIDE, SIDE);
    pixman.draw(stage);
    sdl.draw(stage);
    long total = 0;
    int far = 0;
    for (int y = 0; y < SIDE; ++y)
        for (int x = 0; x < SIDE; ++x) {
            const int worst = distanceWithinAPixel(pixman, sdl, x, y);
            total += worst;
            far += worst > FAR;
        }
    const double mean = double(total) / (SIDE * SIDE);
    const double farShare = double(far) / (SIDE * SIDE);
    // Within a pixel the pictures agree; smoothed turned pictures only in the large.
    const bool filtered = GetParam().filtered;
    EXPECT_LT(mean, filtered ? 3.0 : 0.5) << GetParam().name;
    EXPECT_LT(farShare, filtered ? 0.02 : 0.002) << GetParam().name << ": " << far << " pixels";
}

INSTANTIATE_TEST_SUITE_P(Scenes, RenderCompareTest, ::testing::ValuesIn(SCENES),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace platform
