/*
 * Checks hitTest() against a table of cases. Each row holds an optional change to the scene, one
 * stage point and the name of the object that must be found there. For each row the test builds a
 * fresh scene, applies the change, probes the point and compares names, so no row sees what
 * another did. Targets are told apart by name alone, which is why the stage and each sprite that
 * can be hit gets one.
 */
#include "platform/display/HitTest.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "platform/display/Bitmap.hpp"
#include "platform/display/Shape.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"
#include "support/CaseName.hpp"

namespace platform {
namespace {

/// A 200 x 200 stage with two named 40 x 40 bitmap buttons, "back" at (20, 20) and "front"
/// at (40, 40), overlapping on (40..60, 40..60). Each case changes it and probes one point.
struct Scene {
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(200, 200);
    std::shared_ptr<Sprite> back = button("back", 20, 20);
    std::shared_ptr<Sprite> front = button("front", 40, 40);

    Scene() {
        // The order of the two addChild() calls sets the depth: back gets index 0 and front index
        // 1, so front wins at the shared point (50, 50) until a case changes that.
        stage->setName("stage");
        stage->addChild(back);
        stage->addChild(front);
    }
    static std::shared_ptr<Sprite> button(const std::string& name, double x, double y) {
        auto s = std::make_shared<Sprite>();
        s->setName(name);
        s->setPosition(x, y);
        // Fully transparent pixels: hits go by bounds, never by pixel alpha.
        s->addChild(std::make_shared<Bitmap>(std::make_shared<BitmapData>(40, 40)));
        return s;
    }
    // Relies on button() adding the bitmap first: the cast is unchecked, so child 0 must still be
    // that picture. nested() appends behind it and leaves the index alone.
    Bitmap& pictureOf(Sprite& s) { return static_cast<Bitmap&>(*s.childAt(0)); }
};

// An empty change means the scene is probed as built. The point is in stage coordinates.
struct HitCase {
    const char* what;
    std::function<void(Scene&)> change;
    Point at;
    const char* expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of HitCase.
// Without it a failing parameter is printed as raw bytes.
void PrintTo(const HitCase& c, std::ostream* os) {
    *os << c.what;
}

class DisplayHitTest : public ::testing::TestWithParam<HitCase> {};

TEST_P(DisplayHitTest, FindsTheExpectedTarget) {
    const HitCase& c = GetParam();
    Scene s;
    // Calling an empty std::function would throw std::bad_function_call.
    if (c.change)
        c.change(s);
    auto hit = hitTest(*s.stage, c.at);
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->name(), c.expected) << c.what;
}

// At (5, 5) inside front the new button covers 45..85 of the stage on both axes, so (50, 50) then
// lies on back, front and inner at once.
std::shared_ptr<Sprite> nested(Scene& s) {
    auto inner = Scene::button("inner", 5, 5);
    s.front->addChild(inner);
    return inner;
}

// Areas include their left edge and exclude their right one: front spans x 40..80, so x = 40 hits
// and x = 80 does not. Scaled by 2 it spans 40..120 and takes (115, 115); mirrored it spans x
// 0..40 and takes (10, 70).
const HitCase HIT_CASES[] = {
    {"empty space goes to the stage", nullptr, {150, 150}, "stage"},
    {"a lone button", nullptr, {25, 25}, "back"},
    {"the later child is in front", nullptr, {50, 50}, "front"},
    {"child order changed",
     [](Scene& s) { s.stage->setChildIndex(s.back.get(), 1); },
     {50, 50},
     "back"},
    {"invisible objects are skipped",
     [](Scene& s) { s.front->setVisible(false); },
     {50, 50},
     "back"},
    {"an invisible picture gives no area",
     [](Scene& s) { s.pictureOf(*s.front).setVisible(false); },
     {50, 50},
     "back"},
    {"alpha 0 still hits", [](Scene& s) { s.front->setAlpha(0); }, {50, 50}, "front"},
    {"a mask cuts the hit area",
     [](Scene& s) {
         // Masks are in the sprite's own coordinates. The probe (50, 50) is (10, 10) inside front,
         // short of the mask's start at 15.
         s.front->setMask(Rect{15, 15, 25, 25});
     },
     {50, 50},
     "back"},
    {"inside the mask still hits",
     [](Scene& s) {
         s.front->setMask(Rect{5, 5, 10, 10});
     },
     {50, 50},
     "front"},
    {"a parent's mask cuts its children",
     [](Scene& s) {
         nested(s);
         // The probe is (5, 5) inside inner, but (10, 10) inside front, just on the excluded far
         // edge of this mask.
         s.front->setMask(Rect{0, 0, 10, 10});
     },
     {50, 50},
     "back"},
    {"mouseEnabled false lets the hit through",
     [](Scene& s) { s.front->setMouseEnabled(false); },
     {50, 50},
     "back"},
    {"a picture with mouseEnabled false lets the hit through",
     [](Scene& s) { s.pictureOf(*s.front).setMouseEnabled(false); },
     {50, 50},
     "back"},
    {"the nearest container owns a nested hit", [](Scene& s) { nested(s); }, {50, 50}, "inner"},
    {"mouseChildren false makes the container the target",
     [](Scene& s) {
         nested(s);
         s.front->setMouseChildren(false);
     },
     {50, 50},
     "front"},
    {"the topmost container without mouseChildren wins",
     [](Scene& s) {
         auto inner = nested(s);
         inner->setMouseChildren(false);
         s.front->setMouseChildren(false);
     },
     {50, 50},
     "front"},
    {"mouseEnabled false on a child container still lets its parent capture",
     [](Scene& s) {
         nested(s)->setMouseEnabled(false);
         s.front->setMouseChildren(true);
     },
     {50, 50},
     "front"},
    {"the right edge is outside", nullptr, {80, 50}, "stage"},
    {"the left edge is inside", nullptr, {40, 79.9}, "front"},
    {"a rotated button covers its turned area",
     [](Scene& s) { s.front->setRotation(90); },  // covers x 0..40, y 40..80
     {10, 70},
     "front"},
    {"a rotated button leaves its old area",
     [](Scene& s) {
         // Turned about its origin and moved to x = 150, the button covers x 110..150. An unturned
         // one would cover 150..190 and take the probe at 155.
         s.front->setRotation(90);
         s.front->setX(150);
     },
     {155, 45},
     "stage"},
    {"a scaled button covers its enlarged area",
     [](Scene& s) { s.front->setScale(2); },
     {115, 115},
     "front"},
    {"a mirrored button lies left of its origin",
     [](Scene& s) { s.front->setScaleX(-1); },
     {10, 70},
     "front"},
    {"a button squashed to nothing is not hit",
     [](Scene& s) { s.front->setScaleX(0); },
     {25, 25},
     "back"},
    {"released pixels give no area",
     [](Scene& s) { s.pictureOf(*s.front).data()->release(); },
     {70, 70},
     "stage"},
    {"a transparent shape takes the pointer",
     [](Scene& s) {
         auto hitArea = std::make_shared<Shape>();
         // The fill has alpha 0, yet its rectangle makes zone cover 150..180 on both axes.
         hitArea->fillRect({0, 0, 30, 30}, 0x00000000);
         auto zone = std::make_shared<Sprite>();
         zone->setName("zone");
         zone->setPosition(150, 150);
         zone->addChild(hitArea);
         s.stage->addChild(zone);
     },
     {160, 160},
     "zone"},
    {"a picture directly on the stage belongs to the stage",
     [](Scene& s) {
         // Added last, this picture lies in front of both buttons. A bitmap is not a target
         // itself: its nearest container is, here the stage.
         s.stage->addChild(std::make_shared<Bitmap>(std::make_shared<BitmapData>(200, 200)));
     },
     {50, 50},
     "stage"},
};

INSTANTIATE_TEST_SUITE_P(Cases, DisplayHitTest, ::testing::ValuesIn(HIT_CASES),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names and needs them unique, so two rows must not share a
                             // description.
                             return tantrum::testing::caseName(info.param.what);
                         });

}  // namespace
}  // namespace platform
