#pragma once
// A display object with ordered children (index 0 at the back).

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/display/DisplayObject.hpp"

namespace platform {

/// Ordered children, drawn back (index 0) to front. Adding a child that has another
/// parent moves it. Adding to or removing from a tree that is on the stage dispatches
/// ADDED_TO_STAGE / REMOVED_FROM_STAGE on every object of the moved subtree
/// (parents before children), exactly once per arrival and departure, also when listeners
/// change the tree meanwhile. REMOVED_FROM_STAGE comes after the subtree has left, so
/// stage() is nullptr in its listeners (drop stage subscriptions through Handles).
/// The tree must not change while it is drawn.
class DisplayObjectContainer : public DisplayObject {
  public:
    DisplayObjectContainer();
    ~DisplayObjectContainer() override;

    /// Adds `child` on top (re-adding an existing child moves it to the top). Throws
    /// std::invalid_argument when `child` is this container or one of its ancestors.
    void addChild(const std::shared_ptr<DisplayObject>& child);
    /// Inserts `child` at `index` (clamped to the number of children).
    void addChildAt(const std::shared_ptr<DisplayObject>& child, std::size_t index);
    /// Removes `child` if it is a direct child; otherwise does nothing.
    void removeChild(const DisplayObject* child);
    /// Removes every child.
    void removeChildren();
    /// True if `obj` is this container or one of its descendants.
    bool contains(const DisplayObject* obj) const;
    /// Index of a direct child, or -1.
    int childIndex(const DisplayObject* child) const;
    /// Moves a direct child to `index` (clamped); does nothing for a non-child.
    void setChildIndex(const DisplayObject* child, std::size_t index);
    std::size_t numChildren() const { return children_.size(); }
    /// The child at `index`, or nullptr when out of range.
    std::shared_ptr<DisplayObject> childAt(std::size_t index) const;
    const std::vector<std::shared_ptr<DisplayObject>>& children() const { return children_; }

    /// When false, no descendant is a pointer target: a hit on one makes this container the target.
    bool mouseChildren() const { return mouseChildren_; }
    void setMouseChildren(bool v) { mouseChildren_ = v; }

    bool interactive() const override { return true; }

  private:
    void attach(const std::shared_ptr<DisplayObject>& child, std::size_t index);
    static void notifyStage(const std::shared_ptr<DisplayObject>& obj, bool onStage);
    std::vector<std::shared_ptr<DisplayObject>> children_;
    bool mouseChildren_ = true;
};

}  // namespace platform
