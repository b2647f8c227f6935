// The drag scroller on the virtual clock: drags, rubber bands, springs, flicks, short and
// wide pages, the one stage it drives at a time, and the credits link.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "action/view/components/abstract/GraphicsHolder.hpp"
#include "action/view/components/creditsview/CreditsContent.hpp"
#include "action/view/components/helpview/HelpContent.hpp"
#include "platform/LogRecorder.hpp"
#include "platform/app/DebugLog.hpp"
#include "platform/app/HeadlessRunner.hpp"
#include "platform/app/Storage.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/display/Stage.hpp"

namespace tantrum::testing {
namespace {

/// The screen a scroller lives on: the holder of its artwork.
class ScrollerScene : public platform::Sprite, public GraphicsHolder {};

/// A stage of 800 x 1280 with a scene whose pages have the given sizes, and a scroller on
/// it 100 px below the top (where a top bar would end), so its window is 1180 px high.
class ScrollerTest : public ::testing::Test {
  protected:
    static constexpr double TOP = 100;

    void SetUp() override {
        runner_ = std::make_unique<platform::HeadlessRunner>(platform::RunOptions{});
        log_ = std::make_unique<platform::test::LogRecorder>(runner_->log());
        scene_ = std::make_shared<ScrollerScene>();
        scene_->setGraphicsData(std::make_shared<PreparedBitmapList>());
        runner_->stage().addChild(scene_);
        // Halfway between two frames, so each step of FRAME_MS runs exactly one frame.
        runner_->advance(FRAME_MS / 2);
    }
    void TearDown() override {
        scene_.reset();
        log_.reset();
        runner_.reset();
    }

    /// Adds a page picture of that size under `identity`.
    void picture(const char* identity, int w, int h) {
        auto data = std::make_shared<platform::BitmapData>(w, h, 0xFF806040u);
        scene_->graphicsData()->push_back({identity, std::make_shared<platform::Bitmap>(data)});
    }
    /// Builds a scroller of class T on the scene at y = TOP and switches it on.
    template <class T>
    std::shared_ptr<T> scroller() {
        auto s = std::make_shared<T>();
        s->setY(TOP);
        scene_->addChild(s);
        s->active(true);
        return s;
    }
    /// Runs one command ("down X Y", "move X Y", "up X Y", "frames N" or "hold N") and
    /// returns the page's y after each move and up, after each of N frames, or after the
    /// last of N held frames.
    std::vector<double> perform(const AbstractScroller& s, const std::string& command) {
        std::istringstream in(command);
        std::string kind;
        double a = 0, b = 0;
        in >> kind >> a >> b;
        std::vector<double> ys;
        if (kind == "down")
            runner_->down(a, b);
        else if (kind == "move")
            runner_->move(a, b), ys.push_back(s.target()->y());
        else if (kind == "up")
            runner_->up(a, b), ys.push_back(s.target()->y());
        for (int i = 0; (kind == "frames" || kind == "hold") && i < a; ++i) {
            runner_->advance(FRAME_MS);
            if (kind == "frames" || i + 1 == a)
                ys.push_back(s.target()->y());
        }
        return ys;
    }

    static constexpr double FRAME_MS = 1000.0 / 30;
    std::unique_ptr<platform::HeadlessRunner> runner_;
    std::unique_ptr<platform::test::LogRecorder> log_;  ///< goes before the runner
    std::shared_ptr<ScrollerScene> scene_;
};

struct ScrollCase {
    const char* name;
    int pageH;  // the page is 760 px wide: it never moves sideways
    bool allowY;
    std::vector<std::string> commands;
    std::vector<double> ys;
};

class ScrollerMotionTest : public ScrollerTest, public ::testing::WithParamInterface<ScrollCase> {};

TEST_P(ScrollerMotionTest, PageFollowsTheRulesFrameByFrame) {
    const ScrollCase& c = GetParam();
    picture(HelpContent::PICTURE, 760, c.pageH);
    auto help = scroller<HelpContent>();
    EXPECT_EQ(help->masker().h, 1180);
    EXPECT_EQ(help->allowY(), c.allowY);
    EXPECT_FALSE(help->allowX());
    EXPECT_EQ(help->target()->y(), 0);

    std::vector<double> ys;
    for (const auto& command : c.commands)
        for (double y : perform(*help, command))
            ys.push_back(y);
    EXPECT_EQ(ys, c.ys);
    EXPECT_EQ(help->target()->x(), 20);  // centred, whatever the finger did sideways
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScrollerMotionTest,
    ::testing::Values(
        // One to one within the page; held, the velocity only fades (0.8 a frame); released,
        // the page glides on at 0.88 of it a frame.
        ScrollCase{
            "DragWithinThePage",
            2000,
            true,
            {"down 400 700", "move 380 600", "move 420 500", "frames 3", "up 400 500", "frames 3"},
            {-100, -200, -200, -200, -200, -200, -236, -268, -296}},
        // Pulled down from the top it follows at half the travel (the first step still one
        // to one: the test looks at where the page was), then springs back 40 % of the gap
        // a frame; the last pixel, whose 40 % would round away, is taken whole, so the page
        // rests on its edge.
        ScrollCase{"RubberBandAtTheTopSpringsBack",
                   2000,
                   true,
                   {"down 400 300", "move 400 320", "move 400 400", "move 400 500", "hold 60",
                    "up 400 500", "frames 10", "hold 150"},
                   {20, 50, 100, 100, 100, 60, 36, 22, 13, 8, 5, 3, 2, 1, 0, 0}},
        ScrollCase{"RubberBandAtTheBottomSpringsBack",
                   2000,
                   true,
                   {"down 400 1200", "move 400 400", "move 400 200", "move 400 100", "hold 60",
                    "up 400 100", "frames 6", "hold 150"},
                   {-800, -1000, -960, -960, -960, -904, -870, -850, -838, -831, -827, -820}},
        // A flick: released at speed it glides past the bottom edge and is pulled back to
        // it (-820: the page's foot on the window's).
        ScrollCase{"FlickGlidesAndIsPulledBackAtTheBottom",
                   2000,
                   true,
                   {"down 400 1000", "move 400 200", "up 400 200", "frames 8", "hold 150"},
                   {-800, -800, -1082, -1225, -1281, -1289, -1270, -1239, -1202, -1164, -820}},
        ScrollCase{"ShortPageCannotMove",
                   500,
                   false,
                   {"down 400 700", "move 400 300", "frames 2", "up 400 300", "frames 2"},
                   {0, 0, 0, 0, 0, 0}},
        // Taller than the window (1180) though not than the stage (1280): it scrolls, and
        // its foot comes into view (-70 is the bottom edge).
        ScrollCase{
            "PageTallerThanTheWindowOnlyScrollsToItsFoot",
            1250,
            true,
            {"down 400 700", "move 400 500", "hold 60", "up 400 500", "frames 4", "hold 150"},
            {-200, -200, -200, -148, -117, -98, -87, -70}}),
    [](const ::testing::TestParamInfo<ScrollCase>& info) { return info.param.name; });

TEST_F(ScrollerTest, ResetBringsThePageBackToTheTopAndStopsIt) {
    picture(HelpContent::PICTURE, 760, 2000);
    auto help = scroller<HelpContent>();
    for (const char* command : {"down 400 1000", "move 400 200", "up 400 200", "frames 2"})
        perform(*help, command);
    ASSERT_LT(help->velocityY(), -100);
    help->reset();
    EXPECT_EQ(help->target()->y(), 0);
    EXPECT_EQ(help->velocityY(), 0);
    perform(*help, "frames 1");
    EXPECT_EQ(help->target()->y(), 0);
}

TEST_F(ScrollerTest, PageWiderThanTheWindowMovesSidewaysAndStartsOffsetBy25) {
    picture(HelpContent::PICTURE, 1000, 2000);
    auto help = scroller<HelpContent>();
    EXPECT_TRUE(help->allowX());
    EXPECT_EQ(help->target()->x(), -75);  // (800 - 1000) / 2 + 25
    EXPECT_EQ(help->target()->y(), 0);
    perform(*help, "down 400 700");
    perform(*help, "move 350 700");
    EXPECT_EQ(help->target()->x(), -125);
}

TEST_F(ScrollerTest, AHalfPixelStartRoundsTowardsPositiveInfinity) {
    // (800 - width) / 2 + 25 ends on a half for an odd width: -75.5 goes to -75, -74.5 to
    // -74 (not away from zero), and a page 761 wide, not wider than the window, to 20.
    for (const auto& [width, x] :
         std::vector<std::pair<int, double>>{{1001, -75}, {999, -74}, {1000, -75}, {761, 20}}) {
        scene_->graphicsData()->clear();
        picture(HelpContent::PICTURE, width, 2000);
        auto help = scroller<HelpContent>();
        EXPECT_EQ(help->target()->x(), x) << "a page " << width << " wide";
        help->active(false);
        scene_->removeChild(help.get());
    }
}

TEST_F(ScrollerTest, SwitchedOffItIgnoresThePointerAndStandsStill) {
    picture(HelpContent::PICTURE, 760, 2000);
    auto help = scroller<HelpContent>();
    help->active(false);
    EXPECT_FALSE(help->driving());
    perform(*help, "down 400 700");
    perform(*help, "move 400 500");
    perform(*help, "frames 2");
    EXPECT_EQ(help->target()->y(), 0);
}

TEST_F(ScrollerTest, OnlyTheFirstScrollerSwitchedOnDrivesTheStage) {
    picture(HelpContent::PICTURE, 760, 2000);
    picture(CreditsContent::PICTURE, 760, 2000);
    auto help = scroller<HelpContent>();
    auto credits = scroller<CreditsContent>();
    EXPECT_TRUE(help->driving());
    EXPECT_FALSE(credits->driving());
    perform(*help, "down 400 700");
    perform(*help, "move 400 600");
    EXPECT_EQ(help->target()->y(), -100);
    EXPECT_EQ(credits->target()->y(), 0);
    perform(*help, "up 400 600");

    // Once the first lets go of the stage, the second can take it.
    help->active(false);
    credits->active(true);
    EXPECT_TRUE(credits->driving());
    perform(*credits, "down 400 700");
    perform(*credits, "move 400 650");
    EXPECT_EQ(credits->target()->y(), -50);
}

class CreditsLinkTest : public ScrollerTest {
  protected:
    void SetUp() override {
        ScrollerTest::SetUp();
        picture(CreditsContent::PICTURE, 760, 1760);
        credits_ = scroller<CreditsContent>();
    }
    const std::vector<std::string>& opened() { return runner_->storage().openedUrls(); }
    std::shared_ptr<CreditsContent> credits_;
};

TEST_F(CreditsLinkTest, AreaSpansThePageFrom045To053OfTheStageHeightAndIsInvisible) {
    const platform::Rect area = credits_->link()->boundsIn(nullptr);
    EXPECT_EQ(area.x, 20);
    EXPECT_EQ(area.w, 760);
    EXPECT_EQ(area.y, TOP + 576);  // 0.45 x 1280 below the page's top
    EXPECT_NEAR(area.h, 102, 1);   // 0.08 x 1280
    EXPECT_EQ(credits_->link()->alpha(), 0);
}

TEST_F(CreditsLinkTest, TapOpensTheSiteOnceAndHeadlessRunsLogIt) {
    runner_->tap(400, TOP + 600);
    EXPECT_EQ(opened(), std::vector<std::string>{"https://tantrum.example.org"});
    EXPECT_EQ(log_->lines().back(), "Open URL https://tantrum.example.org");
    runner_->tap(400, TOP + 560);  // just above the area
    runner_->tap(400, TOP + 690);  // just below it
    EXPECT_EQ(opened().size(), 1u);
}

TEST_F(CreditsLinkTest, PressOnTheLinkReleasedOffItOpensNothing) {
    // Pulled down from the top the page lags behind the finger (half the travel), so the
    // finger ends below the link.
    runner_->down(400, TOP + 600);
    runner_->move(400, TOP + 610);
    runner_->move(400, TOP + 900);
    ASSERT_EQ(credits_->target()->y(), 150);
    runner_->up(400, TOP + 900);
    EXPECT_TRUE(opened().empty());
}

TEST_F(CreditsLinkTest, DraggedBetweenAPressAndAReleaseBothOnTheLinkItStillOpens) {
    runner_->down(400, TOP + 600);
    runner_->move(400, TOP + 560);
    runner_->move(400, TOP + 620);
    ASSERT_EQ(credits_->target()->y(), 20);
    runner_->up(400, TOP + 620);
    EXPECT_EQ(opened().size(), 1u);
}

}  // namespace
}  // namespace tantrum::testing
