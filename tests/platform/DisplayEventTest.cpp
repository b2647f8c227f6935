/*
 * Checks how events travel through a stage, a parent and a child, and how long listeners live.
 * Chain builds the three nested objects and a journal; note() hangs a listener on one of them that
 * writes its label with the event's target and current object, so a test can compare the whole
 * path as a list of strings. Later tests cancel listeners, or let go of the dispatching object,
 * while a dispatch is running.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"

namespace platform {
namespace {

using Journal = std::vector<std::string>;

// The listeners made by note() hold this Chain's address, so it must stay where it is while they
// can still fire; the tests keep it as a local variable.
struct Chain {
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(100, 100);
    std::shared_ptr<Sprite> parent = std::make_shared<Sprite>();
    std::shared_ptr<Sprite> child = std::make_shared<Sprite>();
    Journal journal;

    Chain() {
        stage->setName("stage");
        parent->setName("parent");
        child->setName("child");
        stage->addChild(parent);
        parent->addChild(child);
    }
    /// Listener that notes "<who> <target>/<currentTarget>".
    void note(DisplayObject& on, const std::string& who, const std::string& name = "poke") {
        // release() leaves the listener on the object when the temporary handle dies; without it
        // the listener would be gone at once.
        on.addListener(name, [this, who](Event& e) {
              journal.push_back(who + " " + e.target()->name() + "/" + e.currentTarget()->name());
          }).release();
    }
};

TEST(DisplayEventTest, BubblesFromTheTargetToTheStage) {
    Chain c;
    c.note(*c.stage, "s");
    c.note(*c.parent, "p");
    c.note(*c.child, "c");
    c.child->dispatch("poke");
    EXPECT_EQ(c.journal, (Journal{"c child/child", "p child/parent", "s child/stage"}));
}

TEST(DisplayEventTest, NonBubblingEventsStayOnTheTarget) {
    Chain c;
    c.note(*c.parent, "p");
    c.note(*c.child, "c");
    Event e("poke", {}, false);
    c.child->dispatch(e);
    EXPECT_EQ(c.journal, (Journal{"c child/child"}));
}

TEST(DisplayEventTest, StopPropagationLetsTheCurrentObjectFinish) {
    Chain c;
    // This listener goes on the parent before p2. Stopping there still lets p2 run, because it
    // sits on the same object, but the stage gets nothing.
    c.parent->addListener("poke", [](Event& e) { e.stopPropagation(); }).release();
    c.note(*c.parent, "p2");
    c.note(*c.stage, "s");
    c.child->dispatch("poke", 4.0);
    EXPECT_EQ(c.journal, (Journal{"p2 child/parent"}));
}

TEST(DisplayEventTest, ValueTravelsWithTheEvent) {
    Chain c;
    double got = 0;
    std::string view;
    c.stage->addListener("n", [&](Event& e) { got = asNumber(e.value()); }).release();
    c.stage->addListener("r", [&](Event& e) { view = textField(asRecord(e.value()), "view"); })
        .release();
    c.child->dispatch("n", 2.5);
    c.child->dispatch("r", Record{{"view", std::string("ViewMenu")}});
    EXPECT_EQ(got, 2.5);
    EXPECT_EQ(view, "ViewMenu");
}

TEST(DisplayEventTest, ListenersChangedDuringDispatch) {
    Chain c;
    // The handles live outside the callbacks so that the first callback can cancel itself and the
    // second one while it runs, and keep the listener it adds beyond its own end.
    Handle second, self, added;
    int secondRuns = 0, selfRuns = 0, addedRuns = 0;
    self = c.child->addListener("poke", [&](Event&) {
        ++selfRuns;
        self.cancel();
        second.cancel();
        added = c.child->addListener("poke", [&](Event&) { ++addedRuns; });
    });
    second = c.child->addListener("poke", [&](Event&) { ++secondRuns; });
    c.child->dispatch("poke");
    EXPECT_EQ(selfRuns, 1);
    EXPECT_EQ(secondRuns, 0);  // removed before its turn
    EXPECT_EQ(addedRuns, 0);   // added during the dispatch: from the next one on
    c.child->dispatch("poke");
    EXPECT_EQ(selfRuns, 1);
    EXPECT_EQ(addedRuns, 1);
}

TEST(DisplayEventTest, AListenerMayDestroyItsOwnObject) {
    auto stage = std::make_shared<Stage>(10, 10);
    auto doomed = std::make_shared<Sprite>();
    stage->addChild(doomed);
    bool stageHeard = false;
    stage->addListener("poke", [&](Event&) { stageHeard = true; }).release();
    doomed
        ->addListener("poke",
                      [&](Event&) {
                          // The callback gives up the stage's reference and then the test's, while
                          // the sprite is still dispatching.
                          stage->removeChild(doomed.get());
                          doomed.reset();
                      })
        .release();
    // A plain pointer starts the dispatch, since doomed is emptied partway through it.
    DisplayObject* raw = doomed.get();
    raw->dispatch("poke");
    EXPECT_TRUE(stageHeard);  // the path was fixed when the dispatch began
}

TEST(DisplayEventTest, HandlesRemoveTheirListenerAndOutliveTheSource) {
    auto s = std::make_shared<Sprite>();
    int runs = 0;
    Handle handle = s->addListener("poke", [&](Event&) { ++runs; });
    EXPECT_TRUE(handle.active());
    s->dispatch("poke");
    handle.cancel();
    EXPECT_FALSE(handle.active());
    s->dispatch("poke");
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(s->hasListener("poke"));
    {
        // The handle leaves scope without release(), so its destructor removes the listener and
        // runs stays at 1.
        Handle dropped = s->addListener("poke", [&](Event&) { ++runs; });
    }
    EXPECT_FALSE(s->hasListener("poke"));
    s->addListener("poke", [&](Event&) { ++runs; }).release();  // lives with the sprite
    s->dispatch("poke");
    EXPECT_EQ(runs, 2);
    Handle late = s->addListener("poke", [&](Event&) { ++runs; });
    s.reset();
    EXPECT_FALSE(late.active());  // the source is gone
    late.cancel();                // and cancelling does nothing
}  // nor does dropping it

}  // namespace
}  // namespace platform
