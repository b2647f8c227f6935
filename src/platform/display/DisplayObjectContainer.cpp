#include "platform/display/DisplayObjectContainer.hpp"

#include <algorithm>

#include "platform/display/Stage.hpp"

namespace platform {

namespace {

/// Dispatches a stage event on `obj` and every descendant, parents first. Children that
/// a listener adds meanwhile get their own event from addChild; children it removes are
/// skipped.
void broadcast(const std::shared_ptr<DisplayObject>& obj, const char* name) {
    auto* c = dynamic_cast<DisplayObjectContainer*>(obj.get());
    std::vector<std::shared_ptr<DisplayObject>> children;
    if (c)
        children = c->children();
    Event e(name, {}, false);
    obj->dispatch(e);
    for (const auto& child : children)
        if (child->parent() == c)
            broadcast(child, name);
}

}  // namespace

DisplayObjectContainer::DisplayObjectContainer() = default;

DisplayObjectContainer::~DisplayObjectContainer() {
    for (const auto& child : children_)
        child->setParent(nullptr);
}

void DisplayObjectContainer::addChild(const std::shared_ptr<DisplayObject>& child) {
    addChildAt(child, children_.size());
}

void DisplayObjectContainer::addChildAt(const std::shared_ptr<DisplayObject>& child,
                                        std::size_t index) {
    if (!child || child.get() == this)
        return;
    if (child->parent() == this) {
        // Moving within this container: "add on top" of an existing child moves it there.
        setChildIndex(child.get(), std::min(index, children_.size() - 1));
        return;
    }
    bool wasOnStage = child->stage() != nullptr;
    if (auto* old = child->parent()) {
        auto keep = child;
        old->removeChild(child.get());
        wasOnStage = false;
    }
    attach(child, index);
    if (!wasOnStage && stage())
        broadcast(child, ev::ADDED_TO_STAGE);
}

void DisplayObjectContainer::attach(const std::shared_ptr<DisplayObject>& child,
                                    std::size_t index) {
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), child);
    child->setParent(this);
}

void DisplayObjectContainer::removeChild(const DisplayObject* child) {
    int i = childIndex(child);
    if (i < 0)
        return;
    auto keep = children_[static_cast<std::size_t>(i)];
    bool onStage = stage() != nullptr;
    children_.erase(children_.begin() + i);
    keep->setParent(nullptr);
    if (onStage)
        broadcast(keep, ev::REMOVED_FROM_STAGE);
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
    auto keep = children_[static_cast<std::size_t>(i)];
    children_.erase(children_.begin() + i);
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), keep);
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::childAt(std::size_t index) const {
    return index < children_.size() ? children_[index] : nullptr;
}

}  // namespace platform
