// Change tracking of the display tree and the presenter that draws only changed frames.

#include "platform/render/FramePresenter.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TestDirectory.hpp"
#include "platform/app/HeadlessRunner.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/Shape.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"
#include "platform/time/Clock.hpp"
#include "platform/tween/Tweens.hpp"

namespace platform {
namespace {

/// A stage with a shown layer (a bitmap and a shape in it), a hidden layer with a bitmap,
/// and a bitmap that is on no stage; every change is tracked from a clean record.
struct Scene {
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(100, 100);
    std::shared_ptr<Sprite> layer = std::make_shared<Sprite>();
    std::shared_ptr<BitmapData> pixels = std::make_shared<BitmapData>(10, 10, 0xFF336699);
    std::shared_ptr<Bitmap> bitmap = std::make_shared<Bitmap>(pixels);
    std::shared_ptr<Shape> shape = std::make_shared<Shape>();
    std::shared_ptr<Sprite> hidden = std::make_shared<Sprite>();
    std::shared_ptr<BitmapData> hiddenPixels = std::make_shared<BitmapData>(4, 4);
    std::shared_ptr<Bitmap> hiddenBitmap = std::make_shared<Bitmap>(hiddenPixels);
    std::shared_ptr<Bitmap> loose = std::make_shared<Bitmap>(pixels);
    std::shared_ptr<Sprite> spare = std::make_shared<Sprite>();

    Scene() {
        stage->addChild(layer);
        layer->addChild(bitmap);
        layer->addChild(shape);
        shape->fillRect({0, 0, 5, 5}, 0xFF00FF00);
        stage->addChild(hidden);
        hidden->addChild(hiddenBitmap);
        hidden->setVisible(false);
        // Building the scene marks the stage as changed, so that mark is taken here; otherwise a
        // case would start with a change already pending.
        stage->takeChanges();
    }
};

// One edit to a fresh Scene. The name becomes part of the test's name, so it must be unique and
// hold just letters, digits and underscores.
struct Change {
    const char* name;
    std::function<void(Scene&)> apply;
    bool shows;  // whether the picture may differ afterwards
};

class StageChangeTest : public ::testing::TestWithParam<Change> {};

// takeChanges() returns whether a change is pending and clears it in the same call. The first call
// proves the start is clean, the second gives the result, and the third shows that reading it left
// nothing behind.
TEST_P(StageChangeTest, MarksTheStageOnlyForChangesThatShow) {
    Scene scene;
    ASSERT_FALSE(scene.stage->takeChanges()) << "a clean record stays clean";
    GetParam().apply(scene);
    EXPECT_EQ(scene.stage->takeChanges(), GetParam().shows);
    EXPECT_FALSE(scene.stage->takeChanges()) << "the record is reset by the first look";
}

// A true case says that the stage was marked, not that the picture must differ. The false cases
// are of three kinds: a setter given the value already held (x is 0, shape is at index 1),
// something that isn't drawn (the name, a pointer flag, reading a pixel), and a change to an
// object that is hidden, inside a hidden layer or off the stage.
const Change CHANGES[] = {
    {"x", [](Scene& s) { s.bitmap->setX(3); }, true},
    {"y", [](Scene& s) { s.bitmap->setY(3); }, true},
    {"position", [](Scene& s) { s.bitmap->setPosition(1, 2); }, true},
    {"rotation", [](Scene& s) { s.bitmap->setRotation(45); }, true},
    {"scale_x", [](Scene& s) { s.bitmap->setScaleX(-1); }, true},
    {"scale_y", [](Scene& s) { s.bitmap->setScaleY(2); }, true},
    {"scale", [](Scene& s) { s.bitmap->setScale(0.5); }, true},
    {"width", [](Scene& s) { s.bitmap->setWidth(20); }, true},
    {"height", [](Scene& s) { s.bitmap->setHeight(20); }, true},
    {"alpha", [](Scene& s) { s.bitmap->setAlpha(0.5); }, true},
    {"hide", [](Scene& s) { s.bitmap->setVisible(false); }, true},
    {"mask",
     [](Scene& s) {
         s.layer->setMask(Rect{0, 0, 5, 5});
     },
     true},
    {"another_data", [](Scene& s) { s.bitmap->setData(s.hiddenPixels); }, true},
    {"smoothing", [](Scene& s) { s.bitmap->setSmoothing(true); }, true},
    {"pixel_snapping", [](Scene& s) { s.bitmap->setPixelSnapping(false); }, true},
    {"pixels_filled",
     [](Scene& s) {
         // The bitmap itself isn't touched; a write to the data has to mark the stage through the
         // bitmap that shows it.
         s.pixels->fillRect({0, 0, 2, 2}, 0xFFFFFFFF);
     },
     true},
    {"pixel_set", [](Scene& s) { s.pixels->setPixel(1, 1, 0xFF000000); }, true},
    {"pixels_drawn", [](Scene& s) { s.pixels->draw(*s.hiddenPixels, {}, false); }, true},
    {"pixels_released", [](Scene& s) { s.pixels->release(); }, true},
    {"shape_drawn",
     [](Scene& s) {
         s.shape->fillCircle({5, 5}, 3, 0xFFFF0000);
     },
     true},
    {"shape_cleared", [](Scene& s) { s.shape->clear(); }, true},
    {"child_added", [](Scene& s) { s.layer->addChild(std::make_shared<Bitmap>(s.pixels)); }, true},
    {"child_removed", [](Scene& s) { s.layer->removeChild(s.shape.get()); }, true},
    {"children_reordered", [](Scene& s) { s.layer->setChildIndex(s.shape.get(), 0); }, true},
    {"layer_moved", [](Scene& s) { s.layer->setX(1); }, true},
    {"shown_again", [](Scene& s) { s.hidden->setVisible(true); }, true},
    {"stage_quality", [](Scene& s) { s.stage->setQuality(StageQuality::Low); }, true},
    {"subtree_added", [](Scene& s) { s.stage->addChild(s.loose); }, true},
    // Nothing that shows:
    {"same_x", [](Scene& s) { s.bitmap->setX(0); }, false},
    {"same_visibility", [](Scene& s) { s.bitmap->setVisible(true); }, false},
    {"same_mask", [](Scene& s) { s.layer->setMask(std::nullopt); }, false},
    {"same_index", [](Scene& s) { s.layer->setChildIndex(s.shape.get(), 1); }, false},
    {"same_data", [](Scene& s) { s.bitmap->setData(s.pixels); }, false},
    {"pixels_read", [](Scene& s) { (void)s.pixels->getPixel(1, 1); }, false},
    {"pointer_flags", [](Scene& s) { s.layer->setMouseEnabled(false); }, false},
    {"name", [](Scene& s) { s.bitmap->setName("renamed"); }, false},
    {"inside_hidden_moved", [](Scene& s) { s.hiddenBitmap->setX(5); }, false},
    {"inside_hidden_drawn",
     [](Scene& s) {
         s.hiddenPixels->fillRect({0, 0, 4, 4}, 0xFFFFFFFF);
     },
     false},
    {"added_to_hidden", [](Scene& s) { s.hidden->addChild(s.loose); }, false},
    {"hidden_object_moved",
     [](Scene& s) {
         s.bitmap->setVisible(false);
         // Hiding the bitmap is itself a change that shows, so it is taken away here; without this
         // step the case would see true.
         s.stage->takeChanges();
         s.bitmap->setRotation(10);
     },
     false},
    {"off_stage_moved", [](Scene& s) { s.loose->setX(9); }, false},
    {"off_stage_built", [](Scene& s) { s.spare->addChild(s.loose); }, false},
};

INSTANTIATE_TEST_SUITE_P(Cases, StageChangeTest, ::testing::ValuesIn(CHANGES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StageChangeTest, ChangesMadeWhileHiddenShowWhenTheObjectIsShownAgain) {
    Scene scene;
    scene.hiddenBitmap->setX(5);
    scene.hiddenPixels->fillRect({0, 0, 1, 1}, 0xFFFF0000);
    ASSERT_FALSE(scene.stage->takeChanges());
    // Making the layer visible has to mark the stage by itself, since the edits made while it was
    // hidden left no mark.
    scene.hidden->setVisible(true);
    EXPECT_TRUE(scene.stage->takeChanges());
    // Once shown, its bitmap's data is tracked again.
    scene.hiddenPixels->fillRect({0, 0, 1, 1}, 0xFF0000FF);
    EXPECT_TRUE(scene.stage->takeChanges());
}

TEST(StageChangeTest, ABitmapDataSharedByTwoShownBitmapsIsSeenOnce) {
    Scene scene;
    scene.stage->addChild(scene.loose);  // shows `pixels` too
    scene.stage->takeChanges();
    // One write concerns two shown bitmaps but leaves a single mark: the first look returns true
    // and the second false.
    scene.pixels->setPixel(0, 0, 0xFFFFFFFF);
    EXPECT_TRUE(scene.stage->takeChanges());
    EXPECT_FALSE(scene.stage->takeChanges());
}

/// A stage on a virtual clock with a presenter that counts its drawings.
struct PresenterFixture : ::testing::Test {
    // Members are built in this order and destroyed in reverse. presenter needs scene and drawn,
    // and frames comes last so that the frame callback is removed before the presenter it calls is
    // gone.
    Clock clock{30};
    Tweens tweens{clock};
    Scene scene;
    int drawn = 0;
    FramePresenter presenter{*scene.stage, [this] { ++drawn; }};
    Handle frames = clock.onFrame([this] { presenter.presentIfChanged(); });
};

TEST_F(PresenterFixture, FramesWithoutChangesDrawNothing) {
    // At 30 frames a second this runs about 30 frames, and presentIfChanged() skips them all
    // because Scene starts with a clean record.
    clock.advanceTo(1000);
    EXPECT_EQ(drawn, 0);
    EXPECT_EQ(presenter.presented(), 0u);
}

TEST_F(PresenterFixture, DrawsEachFrameOfAnAnimationThenStops) {
    TweenSpec spec;
    spec.durationMs = 500;
    Handle slide = tweens.to(scene.layer, {{Prop::X, 100}}, spec);
    clock.advanceTo(1000);
    // One drawing per frame that moved the layer (15 frames in 500 ms), none after.
    EXPECT_GE(drawn, 14);
    EXPECT_LE(drawn, 16);
    const int afterSlide = drawn;
    // advanceTo() takes a time on the clock, not a step, so this adds one more second, during
    // which the finished tween must cause no changes.
    clock.advanceTo(2000);
    EXPECT_EQ(drawn, afterSlide);
}

TEST_F(PresenterFixture, SeveralChangesInOneFrameDrawOnce) {
    scene.bitmap->setX(4);
    scene.shape->fillRect({1, 1, 2, 2}, 0xFFFFFFFF);
    scene.pixels->setPixel(2, 2, 0xFF000000);
    // The three edits touch a position, a shape and a bitmap's data before any frame runs; the
    // first frame draws them together and the rest find a clean record.
    clock.advanceTo(1000);
    EXPECT_EQ(drawn, 1);
}

TEST_F(PresenterFixture, PresentDrawsEvenWhenNothingChanged) {
    presenter.present();
    presenter.present();
    EXPECT_EQ(drawn, 2);
    scene.bitmap->setX(4);
    // This draws for the third time and clears the record as well; if the mark stayed, the next
    // frame would draw the same picture again.
    presenter.present();
    EXPECT_FALSE(presenter.presentIfChanged()) << "present() took the change along";
    EXPECT_EQ(drawn, 3);
}

TEST(HeadlessShotTest, ShotsFollowChangesAndRepeatAnUnchangedStage) {
    RunOptions options;
    options.width = 40, options.height = 30;
    options.quiet = true;
    HeadlessRunner runner(options);
    auto pixels = std::make_shared<BitmapData>(10, 10, 0xFFFF0000);
    auto bitmap = std::make_shared<Bitmap>(pixels);
    runner.stage().addChild(bitmap);
    const auto dir = testfiles::freshDir("headless-shots");
    auto shotPixel = [&](const std::string& name, int x, int y) {
        // The pixel is read back from the PNG file, so the checks cover what was saved, not the
        // live bitmap.
        runner.shot(dir / name);
        return BitmapData::loadPng(dir / name)->getPixel(x, y);
    };
    EXPECT_EQ(shotPixel("first.png", 5, 5), 0xFFFF0000u);
    bitmap->setX(20);
    // The bitmap now covers x 20..30, so (5, 5) shows opaque black; the next shot finds an
    // unchanged stage and must still write the whole picture.
    EXPECT_EQ(shotPixel("moved.png", 5, 5), 0xFF000000u);
    EXPECT_EQ(shotPixel("moved-again.png", 25, 5), 0xFFFF0000u);
    pixels->fillRect({0, 0, 10, 10}, 0xFF0000FF);
    // Frames run between the change and the shot, so the shot must show blue whether or not a
    // frame has already taken the change.
    runner.advance(100);
    EXPECT_EQ(shotPixel("recoloured.png", 25, 5), 0xFF0000FFu);
    EXPECT_EQ(shotPixel("unchanged.png", 25, 5), 0xFF0000FFu);
}

}  // namespace
}  // namespace platform
