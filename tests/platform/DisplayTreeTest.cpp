/*
 * Checks the display tree: which objects hear that they joined or left the stage, who is whose
 * parent, child order, and the geometry of nested transforms. journaling() makes sprites that
 * write +name and -name into one shared list, so the order across a subtree can be compared as a
 * whole. Several event tests clear that list after setup, which leaves just the step under test;
 * the remaining tests use plain sprites and bitmaps.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/display/Bitmap.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"

namespace platform {
namespace {

/// A named sprite that writes every stage event it gets into a shared journal.
std::shared_ptr<Sprite> journaling(const std::string& name, std::vector<std::string>& journal) {
    auto s = std::make_shared<Sprite>();
    s->setName(name);
    // The journal is captured by reference and must exist whenever a stage event fires; name is
    // copied because the parameter may end before then.
    s->addListener(ev::ADDED_TO_STAGE, [&journal, name](Event&) {
         journal.push_back("+" + name);
     }).release();
    s->addListener(ev::REMOVED_FROM_STAGE, [&journal, name](Event&) {
         journal.push_back("-" + name);
     }).release();
    return s;
}

using Journal = std::vector<std::string>;

TEST(DisplayTreeTest, StageEventsReachEveryObjectOfTheSubtreeParentsFirst) {
    auto stage = std::make_shared<Stage>(100, 100);
    Journal j;
    auto a = journaling("a", j), b = journaling("b", j), c = journaling("c", j);
    a->addChild(b);
    b->addChild(c);
    EXPECT_TRUE(j.empty());  // nothing is on the stage yet
    stage->addChild(a);
    EXPECT_EQ(j, (Journal{"+a", "+b", "+c"}));
    j.clear();
    stage->removeChild(a.get());
    EXPECT_EQ(j, (Journal{"-a", "-b", "-c"}));
    EXPECT_EQ(a->stage(), nullptr);
}

TEST(DisplayTreeTest, MovingWithinTheStageLeavesThenArrives) {
    auto stage = std::make_shared<Stage>(100, 100);
    Journal j;
    auto left = journaling("left", j), right = journaling("right", j), item = journaling("item", j);
    stage->addChild(left);
    stage->addChild(right);
    left->addChild(item);
    j.clear();
    // addChild() takes item from left by itself, so the move is reported as a leave and an arrival
    // although the stage is the same.
    right->addChild(item);
    EXPECT_EQ(j, (Journal{"-item", "+item"}));
    EXPECT_EQ(item->parent(), right.get());
    EXPECT_EQ(left->numChildren(), 0u);
}

TEST(DisplayTreeTest, ChildrenBuiltByAnAddedHandlerHearOfItOnce) {
    auto stage = std::make_shared<Stage>(100, 100);
    Journal j;
    auto screen = journaling("screen", j), holder = journaling("holder", j);
    auto button = journaling("button", j), face = journaling("face", j);
    screen->addChild(holder);
    // Building on first add: the screen fills a holder it already has, and adds a new child.
    screen
        ->addListener(ev::ADDED_TO_STAGE,
                      [&](Event&) {
                          // screen is already on the stage when its handler runs, so button is
                          // announced inside this call, and face inside button's own handler.
                          holder->addChild(button);
                          screen->addChild(journaling("title", j));
                      })
        .release();
    button->addListener(ev::ADDED_TO_STAGE, [&](Event&) { button->addChild(face); }).release();
    stage->addChild(screen);
    // holder hears last, after the children added during screen's handler, and none of those is
    // announced a second time.
    EXPECT_EQ(j, (Journal{"+screen", "+button", "+face", "+title", "+holder"}));
}

TEST(DisplayTreeTest, ARemovedHandlerThatReaddsElsewhereKeepsStateConsistent) {
    auto stage = std::make_shared<Stage>(100, 100);
    Journal j;
    auto box = journaling("box", j), keep = journaling("keep", j), other = journaling("other", j);
    stage->addChild(box);
    stage->addChild(other);
    box->addChild(keep);
    // Runs in the middle of box's removal: keep moves from box to other, which is still on the
    // stage, so keep must stay on the stage and not be cleared along with box.
    box->addListener(ev::REMOVED_FROM_STAGE, [&](Event&) { other->addChild(keep); }).release();
    j.clear();
    stage->removeChild(box.get());
    EXPECT_EQ(keep->stage(), stage.get());
    j.clear();
    stage->removeChild(other.get());
    EXPECT_EQ(j, (Journal{"-other", "-keep"}));
    j.clear();
    stage->addChild(other);
    EXPECT_EQ(j, (Journal{"+other", "+keep"}));
}

TEST(DisplayTreeTest, ChildOrderOperations) {
    auto root = std::make_shared<Sprite>();
    auto a = std::make_shared<Sprite>(), b = std::make_shared<Sprite>(),
         c = std::make_shared<Sprite>();
    root->addChild(a);
    root->addChild(b);
    root->addChildAt(c, 0);
    EXPECT_EQ(root->childIndex(c.get()), 0);
    EXPECT_EQ(root->childIndex(b.get()), 2);
    // The order was c, a, b and now becomes a, b, c.
    root->addChild(c);  // re-adding moves to the top
    EXPECT_EQ(root->childIndex(c.get()), 2);
    // An index past the end is brought down to the last place, 2 with three children; reading past
    // the end gives null instead.
    root->setChildIndex(c.get(), 99);
    EXPECT_EQ(root->childIndex(c.get()), 2);
    root->setChildIndex(c.get(), 0);
    EXPECT_EQ(root->childAt(0), c);
    EXPECT_EQ(root->childAt(7), nullptr);
    EXPECT_TRUE(root->contains(root.get()));
    EXPECT_TRUE(root->contains(a.get()));
    root->removeChild(a.get());
    EXPECT_FALSE(root->contains(a.get()));
    EXPECT_EQ(a->parent(), nullptr);
    root->removeChildren();
    EXPECT_EQ(root->numChildren(), 0u);
}

TEST(DisplayTreeTest, RefusesToPutAnObjectInsideItself) {
    auto outer = std::make_shared<Sprite>(), inner = std::make_shared<Sprite>();
    outer->addChild(inner);
    EXPECT_THROW(inner->addChild(outer), std::invalid_argument);
    EXPECT_THROW(outer->addChild(outer), std::invalid_argument);
    EXPECT_EQ(inner->parent(), outer.get());
    EXPECT_EQ(inner->numChildren(), 0u);
}

TEST(DisplayTreeTest, ChildOutlivingItsParentForgetsIt) {
    auto child = std::make_shared<Sprite>();
    {
        // The child doesn't own its parent, so leaving this block destroys the parent, and the
        // child's pointer to it must be cleared.
        auto parent = std::make_shared<Sprite>();
        parent->addChild(child);
    }
    EXPECT_EQ(child->parent(), nullptr);
}

std::shared_ptr<Bitmap> box(double w, double h) {
    return std::make_shared<Bitmap>(std::make_shared<BitmapData>(int(w), int(h)));
}

TEST(DisplayTreeTest, BoundsOfTransformedContainers) {
    auto outer = std::make_shared<Sprite>();
    auto inner = std::make_shared<Sprite>();
    auto pic = box(20, 10);
    inner->addChild(pic);
    inner->setPosition(5, 5);
    inner->setRotation(90);  // 20 x 10 turns into 10 x 20, to the left of x = 5
    outer->addChild(inner);
    auto other = box(4, 4);
    other->setPosition(30, 0);
    outer->addChild(other);
    outer->setScale(2);

    // inner covers x -5..5, y 5..25 and other covers x 30..34, y 0..4, so together they span x
    // -5..34 and y 0..25. Measured in its own space, outer's scale of 2 is left out; width()
    // includes it: 39 * 2 = 78.
    Rect local = outer->boundsIn(outer.get());
    EXPECT_NEAR(local.x, -5, 1e-9);
    EXPECT_NEAR(local.y, 0, 1e-9);
    EXPECT_NEAR(local.right(), 34, 1e-9);
    EXPECT_NEAR(local.bottom(), 25, 1e-9);
    EXPECT_NEAR(outer->width(), 78, 1e-9);  // the container's own scale counts
    EXPECT_NEAR(outer->height(), 50, 1e-9);
    EXPECT_NEAR(inner->width(), 10, 1e-9);
    EXPECT_NEAR(inner->height(), 20, 1e-9);

    // The setter works out the scale: 39 wanted over 39 unscaled gives 1, while scaleY stays 2.
    outer->setWidth(39);
    EXPECT_NEAR(outer->scaleX(), 1, 1e-9);
    EXPECT_NEAR(outer->width(), 39, 1e-9);

    // The mask is 10 x 10 before scaling, so the height becomes 10 * 2 = 20.
    outer->setMask(Rect{0, 0, 10, 10});
    EXPECT_NEAR(outer->width(), 10, 1e-9);
    EXPECT_NEAR(outer->height(), 20, 1e-9);
}

TEST(DisplayTreeTest, LocalAndGlobalPointsThroughMirroredParents) {
    auto stage = std::make_shared<Stage>(100, 100);
    auto parent = std::make_shared<Sprite>(), child = std::make_shared<Sprite>();
    stage->addChild(parent);
    parent->addChild(child);
    parent->setPosition(50, 10);
    parent->setScaleX(-1);
    child->setPosition(10, 0);
    child->setRotation(90);
    // The child turns (5, 0) into (0, 5) and shifts it to (10, 5); the mirrored parent gives 50 -
    // 10 = 40 and 10 + 5 = 15.
    Point g = child->localToGlobal({5, 0});
    EXPECT_NEAR(g.x, 40, 1e-9);
    EXPECT_NEAR(g.y, 15, 1e-9);
    Point back = child->globalToLocal(g);
    EXPECT_NEAR(back.x, 5, 1e-9);
    EXPECT_NEAR(back.y, 0, 1e-9);
}

}  // namespace
}  // namespace platform
