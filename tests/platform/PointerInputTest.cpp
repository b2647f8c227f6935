/*
 * Drives PointerInput with raw down, move and up calls and checks which events reach which
 * objects. The fixture builds a small tree of named areas and has its objects write what they hear
 * into one shared journal, so a single comparison covers order, target and bubbling. A second list
 * holds the stage point of each entry. Time stands still unless a test advances the clock, which
 * the swipe tests do between press and release. Tests clear the journal, or call take(), before
 * the step they look at.
 */
#include "platform/input/PointerInput.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Bitmap.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"
#include "platform/time/Clock.hpp"

namespace platform {
namespace {

using Journal = std::vector<std::string>;

// Only events in this list are journaled; another one would pass unnoticed.
const char* const POINTER_EVENTS[] = {ev::POINTER_DOWN, ev::POINTER_UP,  ev::POINTER_MOVE,
                                      ev::CLICK,        ev::POINTER_OUT, ev::SWIPE};

/// A stage with a panel (0..100 x 0..100) holding "left" (0..50) and "right" (50..100)
/// halves, and a separate "other" at (200..250, 0..50). Objects journal what they hear
/// as "<event> <listener>@<target>".
struct PointerScene : ::testing::Test {
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(800, 1280);
    Clock clock;
    // Members are built in the order they are declared, so the stage and the clock must stay above
    // the input that is given them.
    PointerInput input{*stage, clock};
    std::shared_ptr<Sprite> panel = area("panel", 0, 0, 0, 0);
    std::shared_ptr<Sprite> left = area("left", 0, 0, 50, 100);
    std::shared_ptr<Sprite> right = area("right", 50, 0, 50, 100);
    std::shared_ptr<Sprite> other = area("other", 200, 0, 50, 50);
    Journal journal;
    std::vector<Point> points;

    PointerScene() {
        stage->setName("stage");
        stage->addChild(panel);
        panel->addChild(left);
        panel->addChild(right);
        stage->addChild(other);
        // The casts give the list one element type, since the stage and the sprites are held by
        // different pointer types.
        for (auto* obj :
             {static_cast<DisplayObject*>(stage.get()), static_cast<DisplayObject*>(panel.get()),
              static_cast<DisplayObject*>(left.get()), static_cast<DisplayObject*>(right.get()),
              static_cast<DisplayObject*>(other.get())})
            listenAll(*obj);
    }
    static std::shared_ptr<Sprite> area(const std::string& name, double x, double y, int w, int h) {
        auto s = std::make_shared<Sprite>();
        s->setName(name);
        s->setPosition(x, y);
        // With width 0 the sprite gets no picture and has no area of its own: panel can be hit
        // only through its children.
        if (w > 0)
            s->addChild(std::make_shared<Bitmap>(std::make_shared<BitmapData>(w, h)));
        return s;
    }
    // The listener captures the object by reference and stays attached, so this suits only objects
    // that live as long as the events do, like the fixture's members.
    void listenAll(DisplayObject& obj) {
        for (const char* name : POINTER_EVENTS)
            obj.addListener(name,
                            [this, &obj, name](Event& e) {
                                // obj is the one that hears the event, target() the one it is
                                // aimed at; they differ once an event bubbles, as in "click
                                // panel@left".
                                journal.push_back(std::string(name) + " " + obj.name() + "@" +
                                                  e.target()->name());
                                points.push_back(e.stagePoint);
                            })
                .release();
    }
    /// The journal entries of one event name, emptied afterwards.
    Journal take(const char* name) {
        Journal picked;
        // Searching backwards from position 0 can match only at the start of the line. The added
        // space keeps a name from matching a longer one that begins with it.
        for (const auto& line : journal)
            if (line.rfind(std::string(name) + " ", 0) == 0)
                picked.push_back(line);
        // Drops the entries of the other events too, so a second take() finds nothing unless the
        // journal was copied first.
        journal.clear();
        points.clear();
        return picked;
    }
};

TEST_F(PointerScene, PressAndReleaseBubbleAndClickWithTheStagePoint) {
    input.down({25, 25});
    input.up({30, 20});
    EXPECT_EQ(journal,
              (Journal{"pointerDown left@left", "pointerDown panel@left", "pointerDown stage@left",
                       "pointerUp left@left", "pointerUp panel@left", "pointerUp stage@left",
                       "click left@left", "click panel@left", "click stage@left"}));
    EXPECT_DOUBLE_EQ(points[0].x, 25);
    EXPECT_DOUBLE_EQ(points.back().x, 30);
    EXPECT_DOUBLE_EQ(points.back().y, 20);
    EXPECT_FALSE(input.pressed());
}

TEST_F(PointerScene, ReleaseOverAnotherObjectClicksNeitherButTheirHolder) {
    input.down({25, 25});
    input.up({75, 25});
    // The click goes to the nearest object that holds both ends: panel for left and right, the
    // stage for left and other.
    EXPECT_EQ(take(ev::CLICK), (Journal{"click panel@panel", "click stage@panel"}));
    input.down({25, 25});
    input.up({225, 25});
    EXPECT_EQ(take(ev::CLICK), (Journal{"click stage@stage"}));
}

TEST_F(PointerScene, StageGetsReleasesOverEmptySpace) {
    input.down({25, 25});
    journal.clear();
    input.up({600, 900});
    EXPECT_EQ(take(ev::POINTER_UP), (Journal{"pointerUp stage@stage"}));
}

TEST_F(PointerScene, ButtonWhoseFacesSwapStillGetsItsClick) {
    auto button = area("button", 300, 300, 0, 0);
    // Both faces are sprites of their own, so press and release have different targets, out and
    // over. The click must go to the button that holds both.
    auto out = area("out", 0, 0, 60, 30), over = area("over", 0, 0, 60, 30);
    over->setVisible(false);
    button->addChild(out);
    button->addChild(over);
    stage->addChild(button);
    int clicks = 0;
    button
        ->addListener(ev::POINTER_DOWN,
                      [&](Event&) {
                          out->setVisible(false);
                          over->setVisible(true);
                      })
        .release();
    button
        ->addListener(ev::CLICK,
                      [&](Event& e) {
                          ++clicks;
                          EXPECT_EQ(e.target(), button.get());
                      })
        .release();
    input.down({310, 310});
    input.up({310, 310});
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerScene, NoClickForAPressWhoseTargetLeftTheStage) {
    input.down({25, 25});
    // The press target is off the stage at the release, and then not even panel or the stage gets
    // a click.
    panel->removeChild(left.get());
    input.up({25, 25});  // now over the empty panel area: nothing there, so the stage
    EXPECT_EQ(take(ev::CLICK), Journal{});
}

// The steps form one path: what is left behind depends on where the step before ended, so their
// order matters.
struct OutStep {
    Point to;
    Journal outs;
};

TEST_F(PointerScene, OutGoesToWhatThePointerLeftButNotBetweenChildren) {
    // From left to right the pointer stays within panel, so only left hears it; on the way to
    // other both right and panel are left. Each entry names the same object twice, as this event
    // does not bubble: there is no "pointerOut panel@left".
    const OutStep steps[] = {
        {{25, 25}, {}},
        {{75, 25}, {"pointerOut left@left"}},
        {{80, 90}, {}},
        {{225, 25}, {"pointerOut right@right", "pointerOut panel@panel"}},
        {{500, 500}, {"pointerOut other@other"}},
        {{510, 500}, {}},
    };
    for (const auto& step : steps) {
        input.move(step.to);
        EXPECT_EQ(take(ev::POINTER_OUT), step.outs)
            << "moving to " << step.to.x << "," << step.to.y;
    }
}

TEST_F(PointerScene, OutComesBeforeTheEventThatCausedItWithTheNewPoint) {
    input.move({25, 25});
    journal.clear();
    points.clear();
    // Pressed at a new place without a move before it. The out event must still come first, and
    // with the new x of 75 instead of the old 25.
    input.down({75, 25});
    EXPECT_EQ(journal.front(), "pointerOut left@left");
    EXPECT_EQ(journal[1], "pointerDown right@right");
    EXPECT_DOUBLE_EQ(points.front().x, 75);
}

TEST_F(PointerScene, ObjectRemovedFromUnderThePointerHearsItLeft) {
    input.move({225, 25});
    stage->removeChild(other.get());
    // Emptied after the removal, so the expected entry can come only from the next move. The
    // fixture's own pointer keeps the removed object alive to hear it.
    journal.clear();
    input.move({226, 25});
    EXPECT_EQ(take(ev::POINTER_OUT), (Journal{"pointerOut other@other"}));
}

TEST_F(PointerScene, SwipesOnlyInGestureModeOnTheDownTarget) {
    // The same quick pull to the left as further down, but with swipes still off, so none may be
    // reported.
    input.down({90, 50});
    clock.advance(100);
    input.move({60, 50});
    input.up({10, 50});
    EXPECT_EQ(take(ev::SWIPE), Journal{});

    input.setSwipeEnabled(true);
    double seen = 0;
    stage->addListener(ev::SWIPE, [&](Event& e) { seen = asNumber(e.value()); }).release();
    input.down({90, 50});
    clock.advance(100);
    input.move({60, 50});
    input.up({10, 50});  // released over "left": the swipe still belongs to "right"
    EXPECT_EQ(take(ev::SWIPE),
              (Journal{"swipe right@right", "swipe panel@right", "swipe stage@right"}));
    EXPECT_EQ(seen, -1);

    input.down({10, 50});
    // With its down target gone, the swipe goes to the stage. The pointer travels from x = 10 to
    // 150, to the right, so the value is 1; the earlier pull to the left gave -1.
    panel->removeChild(left.get());
    clock.advance(100);
    input.up({150, 50});
    EXPECT_EQ(take(ev::SWIPE), (Journal{"swipe stage@stage"}));
    EXPECT_EQ(seen, 1);
}

TEST_F(PointerScene, AReleaseThatEndsASwipeSaysSoAndClicksNothing) {
    input.setSwipeEnabled(true);
    std::vector<bool> ends;
    stage->addListener(ev::POINTER_UP, [&](Event& e) { ends.push_back(e.endsSwipe); }).release();
    // A quick press and release on "right": a click, no swipe.
    input.down({90, 50});
    input.up({90, 50});
    EXPECT_FALSE(take(ev::CLICK).empty());
    // Dragged quickly across to "left": a swipe, and no click on their holder.
    input.down({90, 50});
    clock.advance(100);
    input.move({60, 50});
    input.up({10, 50});
    // take() empties the whole journal, so a copy is put back to look for the swipe among the same
    // events.
    const Journal heard = journal;
    EXPECT_EQ(take(ev::CLICK), Journal{});
    journal = heard;
    EXPECT_FALSE(take(ev::SWIPE).empty());
    // One entry per release: the plain click first, then the release that ended the swipe.
    EXPECT_EQ(ends, (std::vector<bool>{false, true}));
}

TEST_F(PointerScene, PositionAndPressedFollowThePointer) {
    input.move({5, 6});
    EXPECT_FALSE(input.pressed());
    input.down({7, 8});
    EXPECT_TRUE(input.pressed());
    EXPECT_DOUBLE_EQ(input.position().x, 7);
    EXPECT_DOUBLE_EQ(input.position().y, 8);
}

TEST_F(PointerScene, PointsThatAreNotNumbersAreDroppedAndFarOnesClampedNearTheStage) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    input.down({nan, 10});
    EXPECT_FALSE(input.pressed()) << "a press at no place is dropped";
    EXPECT_TRUE(take(ev::POINTER_DOWN).empty());

    input.down({10, 10});
    input.move({1e40, -1e40});
    // The stage is 800 wide and 1280 high, and the pointer may go one stage size beyond an edge: x
    // stops at 800 + 800 = 1600, y at 0 - 1280 = -1280.
    EXPECT_DOUBLE_EQ(input.position().x, 800 + 800) << "one stage width past the edge";
    EXPECT_DOUBLE_EQ(input.position().y, -1280);
    // One bad coordinate drops the whole point: the y of 0 is not taken over either, as the -1280
    // at the release shows.
    input.move({std::numeric_limits<double>::infinity(), 0});
    EXPECT_DOUBLE_EQ(input.position().x, 1600) << "the move to infinity is dropped";

    journal.clear();
    points.clear();
    // A release without a usable point still ends the press and takes the last known position.
    // That lies outside every area, so the event goes to the stage.
    input.up({nan, nan});
    EXPECT_FALSE(input.pressed()) << "a release is never lost";
    ASSERT_FALSE(points.empty());
    EXPECT_DOUBLE_EQ(points.back().x, 1600) << "it happens where the pointer was last";
    EXPECT_DOUBLE_EQ(points.back().y, -1280);
    EXPECT_EQ(take(ev::POINTER_UP), Journal{"pointerUp stage@stage"});
}

}  // namespace
}  // namespace platform
