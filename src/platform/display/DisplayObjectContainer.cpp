/*
 * Keeps the ordered child list and the children's parent links in step, and tells moved subtrees
 * when they reach or leave the stage. Additions detach the child from its old parent before
 * attaching it here. Links are changed before stage listeners run, so listeners see the new tree
 * and may change it again, which is why parent and stage are tested anew afterwards.
 */
#include "platform/display/DisplayObjectContainer.hpp"

#include <algorithm>
#include <stdexcept>

#include "platform/display/Stage.hpp"

namespace platform {

DisplayObjectContainer::DisplayObjectContainer() = default;

DisplayObjectContainer::~DisplayObjectContainer() {
    // Children can outlive the container through other owners, and would otherwise keep a dangling
    // parent pointer.
    for (const auto& child : children_)
        child->setParent(nullptr);
}

void DisplayObjectContainer::addChild(const std::shared_ptr<DisplayObject>& child) {
    addChildAt(child, children_.size());
}

/// Brings `obj` and its subtree, parents first, to the stage state `onStage`: objects whose
/// last delivered event says otherwise get ADDED_TO_STAGE or REMOVED_FROM_STAGE. Objects a
/// listener moves meanwhile are left to the notification of that move, so nothing hears
/// of one arrival or departure twice.
void DisplayObjectContainer::notifyStage(const std::shared_ptr<DisplayObject>& obj, bool onStage) {
    // An earlier listener may have moved `obj` on or off the stage again; the current state
    // decides, not the one at the start of the walk.
    if ((obj->stage() != nullptr) != onStage)
        return;
    if (obj->stageNotified_ != onStage) {
        // Set before dispatching, because a listener may move the object at once: if it removes it
        // during ADDED_TO_STAGE, the nested call must find true here to deliver
        // REMOVED_FROM_STAGE.
        obj->stageNotified_ = onStage;
        Event e(onStage ? ev::ADDED_TO_STAGE : ev::REMOVED_FROM_STAGE, {}, false);
        obj->dispatch(e);
    }
    auto* c = dynamic_cast<DisplayObjectContainer*>(obj.get());
    if (!c)
        return;
    // A copy, since listeners may change the child list during the loop; the parent test skips
    // those that have left.
    std::vector<std::shared_ptr<DisplayObject>> children = c->children();
    for (const auto& child : children)
        if (child->parent() == c)
            notifyStage(child, onStage);
}

void DisplayObjectContainer::addChildAt(const std::shared_ptr<DisplayObject>& child,
                                        std::size_t index) {
    if (!child)
        return;
    // contains() also returns true for the container itself, so adding it to itself throws too,
    // before anything has changed.
    if (auto* asContainer = dynamic_cast<DisplayObjectContainer*>(child.get());
        asContainer && asContainer->contains(this))
        throw std::invalid_argument("a display object cannot be put inside itself");
    // The last valid slot is size - 1: with three children, addChild() passes 3, which becomes 2.
    // The child never leaves the tree, so no stage events are sent.
    if (child->parent() == this) {
        // Moving within this container: "add on top" of an existing child moves it there.
        setChildIndex(child.get(), std::min(index, children_.size() - 1));
        return;
    }
    if (auto* old = child->parent()) {
        auto keep = child;
        old->removeChild(child.get());
        if (child->parent())
            return;  // a removal listener put it somewhere else
    }
    attach(child, index);
    // Off the stage nothing is sent; when an ancestor arrives later, its notification walks down
    // to this child.
    if (stage())
        notifyStage(child, true);
}

void DisplayObjectContainer::attach(const std::shared_ptr<DisplayObject>& child,
                                    std::size_t index) {
    // Clamped at this point because removal listeners may have altered the number of children
    // since the call began.
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), child);
    child->setParent(this);
    if (child->visible())
        invalidate();
}

void DisplayObjectContainer::removeChild(const DisplayObject* child) {
    int i = childIndex(child);
    if (i < 0)
        return;
    // The list may hold the last reference, and the object must survive until its listeners have
    // run.
    auto keep = children_[static_cast<std::size_t>(i)];
    children_.erase(children_.begin() + i);
    keep->setParent(nullptr);
    if (keep->visible())
        invalidate();
    // Sends no event to objects whose last one was not ADDED_TO_STAGE, such as those in a tree
    // that was never on the stage.
    notifyStage(keep, false);
}

void DisplayObjectContainer::removeChildren() {
    while (!children_.empty())
        removeChild(children_.back().get());
}

bool DisplayObjectContainer::contains(const DisplayObject* obj) const {
    for (const DisplayObject* node = obj; node; node = node->parent())
        if (node == this)
            return true;
    return false;
}

int DisplayObjectContainer::childIndex(const DisplayObject* child) const {
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == child)
            return static_cast<int>(i);
    return -1;
}

void DisplayObjectContainer::setChildIndex(const DisplayObject* child, std::size_t index) {
    int i = childIndex(child);
    if (i < 0)
        return;
    // A found child means the list is not empty, so size - 1 cannot wrap around.
    index = std::min(index, children_.size() - 1);
    if (index == static_cast<std::size_t>(i))
        return;
    auto keep = children_[static_cast<std::size_t>(i)];
    children_.erase(children_.begin() + i);
    // `index` is the final position, counted after the erase: moving A to 2 in A, B, C leaves B,
    // C, then gives B, C, A.
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), keep);
    if (keep->visible())
        invalidate();
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::childAt(std::size_t index) const {
    return index < children_.size() ? children_[index] : nullptr;
}

}  // namespace platform
