// The screen base on its own: deferred construction, slides and their hooks, cancelled
// slides, and the artwork lookup.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "action/view/components/abstract/AbstractView.hpp"
#include "platform/app/HeadlessRunner.hpp"
#include "platform/app/RunOptions.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"
#include "platform/time/Clock.hpp"
#include "support/Waits.hpp"

namespace tantrum {
namespace {

using Hooks = std::vector<std::string>;

/// A screen that writes down every hook as it runs.
class HookView : public AbstractView {
  public:
    // Names in call order; tests clear it to look at one step alone.
    Hooks hooks;

  protected:
    void construct() override { hooks.push_back("construct"); }
    // The four show and hide hooks note themselves before handing on to the base, so anything the
    // base calls from them is listed after them. Leaving out the base call would drop the base's
    // own part of the transition.
    void showStarted() override {
        hooks.push_back("showStarted");
        AbstractView::showStarted();
    }
    void showFinished() override {
        hooks.push_back("showFinished");
        AbstractView::showFinished();
    }
    void hideStarted() override {
        hooks.push_back("hideStarted");
        AbstractView::hideStarted();
    }
    void hideFinished() override {
        hooks.push_back("hideFinished");
        AbstractView::hideFinished();
    }
    void addListeners() override { hooks.push_back("addListeners"); }
    void removeListeners() override { hooks.push_back("removeListeners"); }
};

class ScreenBaseTest : public ::testing::Test {
  protected:
    // The member initialisers have already made the sprites when this body runs. Adding the view
    // to main builds it, which records "construct", so the list is cleared to let tests start from
    // an empty one.
    ScreenBaseTest() : runner(platform::RunOptions{}) {
        runner.stage().addChild(main);
        main->addChild(view);
        view->hooks.clear();
    }

    platform::HeadlessRunner runner;
    std::shared_ptr<platform::Sprite> main = std::make_shared<platform::Sprite>();
    std::shared_ptr<HookView> view = std::make_shared<HookView>();
};

TEST_F(ScreenBaseTest, BuiltOnceOnItsFirstAdditionWithThatContainerAsMain) {
    auto fresh = std::make_shared<HookView>();
    EXPECT_FALSE(fresh->built());
    main->addChild(fresh);
    EXPECT_TRUE(fresh->built());
    EXPECT_EQ(fresh->main(), main.get());

    main->removeChild(fresh.get());
    // A second container, to show that neither the build nor main() is tied to the latest parent:
    // "construct" stays the sole entry and main() keeps the first container.
    runner.stage().addChild(fresh);
    EXPECT_EQ(fresh->hooks, Hooks{"construct"});
    EXPECT_EQ(fresh->main(), main.get());
}

TEST_F(ScreenBaseTest, NoTransitionRunsTheWholeShowAndHideInsideTheCall) {
    // Puts the view in a wrong state first, so the checks below prove that show() itself makes it
    // visible and moves it to 0.
    view->setVisible(false);
    view->setX(123);

    view->show("transitionNone");
    EXPECT_EQ(view->hooks,
              (Hooks{"showStarted", "removeListeners", "showFinished", "addListeners"}));
    EXPECT_TRUE(view->visible());
    EXPECT_EQ(view->x(), 0);

    view->hooks.clear();
    view->hide("transitionNone");
    EXPECT_EQ(view->hooks, (Hooks{"hideStarted", "removeListeners", "hideFinished"}));
    EXPECT_EQ(view->parent(), nullptr);
    // Hiding takes the view out of its container and leaves the visible flag alone.
    EXPECT_TRUE(view->visible());
}

TEST_F(ScreenBaseTest, SlidesTakeThreeQuartersOfASecondAndListenOnlyAfterwards) {
    struct Case {
        const char* transition;
        double startX;
    };
    for (const Case c : {Case{"transitionLeft", 800}, Case{"transitionRight", -800}}) {
        // The hide at the end of the previous round took the view out of main, so it has to be
        // added again.
        main->addChild(view);
        view->hooks.clear();
        view->show(c.transition);
        EXPECT_EQ(view->x(), c.startX) << c.transition;
        // The slide lasts 750 ms: at 700 it must still be moving without listeners, and at 800 it
        // must be done.
        runner.advance(700);
        EXPECT_EQ(view->hooks, (Hooks{"showStarted", "removeListeners"})) << c.transition;
        EXPECT_NE(view->x(), 0);
        runner.advance(100);
        EXPECT_EQ(view->x(), 0);
        EXPECT_EQ(view->hooks.back(), "addListeners");

        // The slide-out leaves towards the named side and then the container.
        view->hide(c.transition);
        runner.advance(testing::waits::SLIDE_MS);
        // The view enters from one side and leaves by the other: transitionLeft comes in from 800
        // and goes out to -800.
        EXPECT_EQ(view->x(), -c.startX) << c.transition;
        EXPECT_EQ(view->parent(), nullptr);
    }
}

/// Cubic ease-in-out of progress p in [0, 1].
double cubicInOut(double p) {
    // The halves mirror each other and meet at p = 0.5, where both give 0.5. For example, 0.2
    // gives 0.032 and 0.8 gives 0.968.
    return p < 0.5 ? 4 * p * p * p : 1 - 4 * (1 - p) * (1 - p) * (1 - p);
}

TEST_F(ScreenBaseTest, TheSlideFollowsACubicEaseInOut) {
    // The tween moves on frames (30 a second), so at `ms` after the start the screen shows
    // the curve at some moment of the last frame interval. Each moment below tells a cubic
    // curve from a quadratic or a linear one by more than that interval.
    constexpr double FRAME_MS = 1000.0 / 30;
    view->show("transitionLeft");
    double last = 0;
    for (const double ms : {150.0, 250.0, 600.0}) {
        runner.advance(ms - last);
        last = ms;
        // The share of the 800 pixels already covered: 0 at x = 800 and 1 at x = 0.
        const double progress = (800 - view->x()) / 800;
        // At 150 ms the bounds are the curve at 116.7 / 750 and at 150 / 750, about 0.015 and
        // 0.032, each widened by one pixel (0.00125). A quadratic curve would reach 0.08 there and
        // a linear one 0.2, both well outside.
        const double earliest = cubicInOut((ms - FRAME_MS) / 750);
        const double latest = cubicInOut(ms / 750);
        const double pixel = 1.0 / 800;
        EXPECT_GE(progress, earliest - pixel) << "at " << ms << " ms";
        EXPECT_LE(progress, latest + pixel) << "at " << ms << " ms";
    }
}

TEST_F(ScreenBaseTest, ASlideOutStartsFromWhereTheScreenIs) {
    view->show("transitionLeft");
    runner.advance(300);
    const double from = view->x();
    // Makes sure the slide is caught midway. At 300 of 750 ms the curve gives 4 * 0.4^3 = 0.256,
    // so x is about 595, or up to about 656 if the last frame came an interval earlier.
    ASSERT_GT(from, 100);
    ASSERT_LT(from, 700);

    std::vector<double> seen;
    platform::Handle frames = runner.clock().onFrame([&] { seen.push_back(view->x()); });
    view->hide("transitionRight");
    EXPECT_EQ(view->x(), from) << "the slide-out does not jump first";
    runner.advance(testing::waits::SLIDE_MS);

    ASSERT_FALSE(seen.empty());
    // From the turning point x may only grow. A smaller value would mean that the cancelled
    // slide-in still moves the view towards 0.
    for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_GE(seen[i], from) << "frame " << i;
        if (i > 0) {
            EXPECT_GE(seen[i], seen[i - 1]) << "frame " << i;
        }
    }
    EXPECT_EQ(view->x(), 800);
    EXPECT_EQ(view->parent(), nullptr);
}

TEST_F(ScreenBaseTest, HideDuringASlideInCancelsItsCompletion) {
    view->show("transitionLeft");
    runner.advance(300);
    view->hooks.clear();

    view->hide("transitionRight");
    // Long enough for the slide-out and for the 450 ms the slide-in had left. Were its completion
    // still alive, showFinished and addListeners would turn up in the list, on a screen that is
    // leaving.
    runner.advance(1000);

    EXPECT_EQ(view->hooks, (Hooks{"hideStarted", "removeListeners", "hideFinished"}));
    EXPECT_EQ(view->x(), 800);
    EXPECT_EQ(view->parent(), nullptr);
}

TEST_F(ScreenBaseTest, ShowDuringASlideOutEndsShownAndNeverLeaves) {
    view->show("transitionNone");
    view->hide("transitionLeft");
    // Stops the slide-out at 400 of its 750 ms, so its end is still pending when the view is shown
    // again.
    runner.advance(400);
    view->hooks.clear();

    view->show("transitionNone");
    // Runs past the moment when the abandoned slide-out would have ended. Its completion would
    // record hideFinished and take the view out of main.
    runner.advance(1000);

    EXPECT_EQ(view->hooks,
              (Hooks{"showStarted", "removeListeners", "showFinished", "addListeners"}));
    EXPECT_EQ(view->parent(), main.get());
    EXPECT_EQ(view->x(), 0);
}

TEST(ScreenLookupTest, FindsTheFirstEntryOfAnIdentityInTheSharedList) {
    auto list = std::make_shared<PreparedBitmapList>();
    auto first = std::make_shared<platform::Bitmap>(std::make_shared<platform::BitmapData>(2, 2));
    // Sizes differ so that the two entries named "A" are different pictures, and the lookup has to
    // pick by list order.
    auto second = std::make_shared<platform::Bitmap>(std::make_shared<platform::BitmapData>(3, 3));
    list->push_back({"A", first});
    list->push_back({"A", second});
    // Never added to a container, so the lookup works on a screen that is not yet built.
    HookView view;
    view.setGraphicsData(list);

    EXPECT_EQ(view.graphicsDataByName("A"), first);
    // Repeated lookups hand out the same object. A display object has one parent at a time, so a
    // screen needing the picture in a second place takes copyByName() instead.
    EXPECT_EQ(view.graphicsDataByName("A"), view.graphicsDataByName("A"));
    EXPECT_EQ(view.graphicsDataByName("B"), nullptr);

    // The screen holds the very list: an entry prepared later is found at once.
    list->push_back({"B", second});
    EXPECT_EQ(view.graphicsDataByName("B"), second);

    auto copy = view.copyByName("A");
    ASSERT_TRUE(copy);
    EXPECT_NE(copy, first);
    // The copy is a new Bitmap over the same BitmapData, so the pixels are shared and not
    // duplicated. An unknown name gives null, as with the plain lookup.
    EXPECT_EQ(copy->data(), first->data());
    EXPECT_EQ(view.copyByName("Missing"), nullptr);
}

}  // namespace
}  // namespace tantrum
