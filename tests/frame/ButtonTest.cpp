// Image buttons and the top bar on their own display tree.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "action/events/BtnsEvent.hpp"
#include "action/view/components/abstract/AbstractBtn.hpp"
#include "action/view/components/abstract/AbstractView.hpp"
#include "action/view/components/navigation/TopBar.hpp"
#include "action/view/components/navigation/TopBarHomeBtn.hpp"
#include "action/view/components/navigation/TopBarTitleField.hpp"
#include "platform/app/HeadlessRunner.hpp"
#include "platform/app/RunOptions.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/display/Stage.hpp"

namespace tantrum {
namespace {

/// A prepared-bitmap list of flat pictures of the given sizes.
std::shared_ptr<PreparedBitmapList> artwork(
    const std::vector<std::tuple<std::string, int, int>>& pictures) {
    // The pictures are blank: the tests look at sizes and at object identity, never at colours.
    // Each name gets a bitmap and pixel data of its own.
    auto list = std::make_shared<PreparedBitmapList>();
    for (const auto& [name, w, h] : pictures)
        list->push_back({name, std::make_shared<platform::Bitmap>(
                                   std::make_shared<platform::BitmapData>(w, h))});
    return list;
}

/// A screen that only holds artwork and widgets.
class Screen : public AbstractView {};

/// A button with the test's two faces; counts its clicks.
class FaceBtn : public AbstractBtn {
  public:
    int clicks = 0;

  protected:
    // Takes both faces from the artwork by name, so "Out" and "Over" must be in the list the
    // screen was given.
    void construct() override { setFaces(artworkCopy("Out"), artworkCopy("Over")); }
    void doClick() override { ++clicks; }
};

class ButtonTest : public ::testing::Test {
  protected:
    ButtonTest() : runner(platform::RunOptions{}) {
        // The artwork goes in before the buttons join the screen, so it is there when they build
        // their faces from it. The buttons are 100 wide and start at 0 and 200, which leaves a gap
        // from 100 to 200 that belongs to neither.
        screen->setGraphicsData(artwork({{"Out", 100, 50}, {"Over", 100, 50}}));
        runner.stage().addChild(screen);
        left->setPosition(0, 0);
        right->setPosition(200, 0);
        screen->addChild(left);
        screen->addChild(right);
        // Set last, so the count starts at zero and holds only the draws a test causes itself.
        runner.stage().setRenderHook([this] { ++renders; });
    }
    /// "out", "over" or "none" (both hidden).
    static std::string face(const AbstractBtn& btn) {
        // Exactly one face has to be visible to be named; the check needs both conditions, or two
        // visible faces would pass as "out".
        if (btn.outFace()->visible() && !btn.overFace()->visible())
            return "out";
        if (btn.overFace()->visible() && !btn.outFace()->visible())
            return "over";
        return "none";
    }

    platform::HeadlessRunner runner;
    std::shared_ptr<Screen> screen = std::make_shared<Screen>();
    std::shared_ptr<FaceBtn> left = std::make_shared<FaceBtn>();
    std::shared_ptr<FaceBtn> right = std::make_shared<FaceBtn>();
    int renders = 0;
};

TEST_F(ButtonTest, FaceFollowsTheSelectedAndPressedStates) {
    struct Case {
        bool selected;
        bool pressed;
        const char* face;
    };
    // Pressing inverts the face the selection gives, so "over" shows when exactly one of the two
    // states holds. Selected and pressed together lead back to "out".
    for (const Case c : {Case{false, false, "out"}, Case{false, true, "over"},
                         Case{true, false, "over"}, Case{true, true, "out"}}) {
        left->setSelected(c.selected);
        if (c.pressed)
            runner.down(50, 25);
        EXPECT_EQ(face(*left), c.face) << c.selected << c.pressed;
        if (c.pressed)
            runner.up(500, 500);  // released elsewhere: no click
        // Takes the selection back as well, so each case starts from the plain state; the last
        // case is a selected one, and the check after the loop still finds "out".
        left->reset();
    }
    EXPECT_EQ(left->clicks, 0);
    EXPECT_EQ(face(*left), "out");
}

TEST_F(ButtonTest, FacesShareThePreparedPixelsInNewBitmaps) {
    auto prepared = screen->graphicsDataByName("Out");
    auto shown = std::dynamic_pointer_cast<platform::Bitmap>(left->outFace()->childAt(0));
    ASSERT_TRUE(shown);
    EXPECT_NE(shown, prepared);
    // Two bitmaps over one set of pixels: both buttons can show the same artwork at the same time
    // without copying it.
    EXPECT_EQ(shown->data(), prepared->data());
}

TEST_F(ButtonTest, PressReleasedOverAnotherActiveButtonClicksThatOne) {
    runner.down(50, 25);
    EXPECT_EQ(face(*left), "over");
    // 250 lies inside the right button, which spans 200 to 300, so the pointer leaves the left one
    // and enters the right one while held down.
    runner.move(250, 25);
    EXPECT_EQ(face(*left), "out");  // leaving restores the face
    runner.up(250, 25);

    EXPECT_EQ(left->clicks, 0);
    // What counts is where the release happens. The right button takes the click although the
    // press began on the left one.
    EXPECT_EQ(right->clicks, 1);
    EXPECT_EQ(face(*right), "out");
}

TEST_F(ButtonTest, FaceChangesAreDrawnAtOnce) {
    runner.down(50, 25);
    // The runner's clock has not been advanced, so this draw comes from the press itself and not
    // from the next frame.
    EXPECT_EQ(renders, 1);
    runner.up(50, 25);
    EXPECT_EQ(renders, 2);
    EXPECT_EQ(left->clicks, 1);
}

TEST_F(ButtonTest, InactiveButtonKeepsItsFaceAndIgnoresThePointer) {
    runner.down(50, 25);
    // Switched off in the middle of a press. It no longer hears the pointer leave or the release,
    // so the pressed face stays and no click is counted.
    left->setActive(false);
    runner.move(500, 500);
    runner.up(50, 25);
    EXPECT_EQ(face(*left), "over");
    EXPECT_EQ(left->clicks, 0);

    right->setActive(false);
    runner.tap(250, 25);
    EXPECT_EQ(right->clicks, 0);
    EXPECT_EQ(face(*right), "out");
    // The one draw is from the first press; switching buttons off and tapping an inactive one draw
    // nothing.
    EXPECT_EQ(renders, 1);
}

/// The events a top bar dispatches on its screen, as "name:value".
class TopBarTest : public ::testing::Test {
  protected:
    TopBarTest() : runner(platform::RunOptions{}) {
        screen->setGraphicsData(artwork({{"NaviUpperStdBarBack", 800, 100},
                                         {"NaviUpperStdBarHomeBtn", 80, 80},
                                         {"NaviUpperStdBarHomeBtnOver", 80, 80},
                                         {"NaviTitleHelpEN", 200, 40}}));
        runner.stage().addChild(screen);
        for (const char* name : {"PlaySound", "SwitchView", "TopBarClick"})
            screen
                ->addListener(name,
                              [this](platform::Event& e) {
                                  std::string value = platform::asText(e.value());
                                  // A sound's value is plain text, while a switch carries a
                                  // record; when there is no text, the record's "view" entry is
                                  // taken instead, which gives "SwitchView:ViewMenu".
                                  if (value.empty())
                                      value = platform::textField(platform::asRecord(e.value()),
                                                                  "view");
                                  heard.push_back(e.name() + ":" + value);
                              })
                .release();
    }
    std::shared_ptr<TopBar> addBar(const std::string& title) {
        // Artwork and title are set before the bar joins the screen, so both are there when it
        // builds its parts.
        auto bar = std::make_shared<TopBar>();
        bar->setGraphicsData(screen->graphicsData());
        bar->setTitle(title);
        screen->addChild(bar);
        return bar;
    }

    platform::HeadlessRunner runner;
    std::shared_ptr<Screen> screen = std::make_shared<Screen>();
    std::vector<std::string> heard;
};

TEST_F(TopBarTest, BuildsBackgroundHomeButtonAndTitleInPlace) {
    auto bar = addBar("Help");

    ASSERT_TRUE(bar->back());
    // The background is a new bitmap over the prepared pixels, unlike the title image below, which
    // is the prepared object itself.
    EXPECT_NE(bar->back(), screen->graphicsDataByName("NaviUpperStdBarBack"));
    EXPECT_EQ(bar->back()->data(), screen->graphicsDataByName("NaviUpperStdBarBack")->data());
    EXPECT_EQ(bar->barHeight(), 100);
    EXPECT_EQ(bar->btnHome()->x(), 7);  // 6.5 rounds up
    EXPECT_EQ(bar->btnHome()->y(), 7);
    // The title image is the prepared bitmap itself, a little above the middle.
    EXPECT_EQ(bar->titleBox()->image(), screen->graphicsDataByName("NaviTitleHelpEN"));
    // Centred across the bar: (800 - 200) / 2 = 300.
    EXPECT_EQ(bar->titleBox()->x(), 300);
    EXPECT_EQ(bar->titleBox()->y(), 17);  // 50 - 20 - 13
}

TEST_F(TopBarTest, TitleKeyOutsideTheTableShowsNoImage) {
    auto bar = addBar("Menu");
    // An unknown title key is not an error: the title box is there but stays empty.
    EXPECT_EQ(bar->titleBox()->image(), nullptr);
    EXPECT_EQ(bar->titleBox()->numChildren(), 0u);
    EXPECT_EQ(TopBarTitleField::titleImageOf(""), "");
    EXPECT_EQ(TopBarTitleField::titleImageOf("Prisoner"), "NaviTitlePrisonerEN");
}

TEST_F(TopBarTest, ActiveBarTurnsAHomePressIntoASoundAndASwitchToTheMenu) {
    auto bar = addBar("Help");
    bar->setActive(true);
    // The home button is 80 x 80 and starts at 7, 7, so 40, 40 lies well inside it. The sound is
    // sent before the switch, and no TopBarClick is heard.
    runner.tap(40, 40);
    EXPECT_EQ(heard, (std::vector<std::string>{"PlaySound:BtnWoodenSound", "SwitchView:ViewMenu"}));
}

TEST_F(TopBarTest, InactiveBarIgnoresItsHomeButton) {
    // A new bar is inactive until it is told otherwise, so the same tap as above gives neither
    // sound nor switch; only TopBarClick reaches the screen.
    addBar("Help");
    runner.tap(40, 40);
    EXPECT_EQ(heard, std::vector<std::string>{"TopBarClick:ViewBack"});
}

}  // namespace
}  // namespace tantrum
