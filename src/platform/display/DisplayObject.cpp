/*
 * Places display nodes in stage coordinates, measures them, reports picture changes and delivers
 * events. Transforms, change reports and event paths climb the raw parent_ links, while bounds are
 * gathered downwards through the children. Setters that affect the picture compare first, then
 * climb to the root, whose treeChanged() is called only if no hidden object lies on the way.
 */
#include "platform/display/DisplayObject.hpp"

#include <vector>

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Stage.hpp"

namespace platform {

namespace {

/// Bounds of `obj` and its descendants in `obj`'s own coordinates, cut by its mask.
Rect subtreeBounds(const DisplayObject& obj) {
    Rect r = obj.contentBounds();
    if (auto* c = dynamic_cast<const DisplayObjectContainer*>(&obj)) {
        for (const auto& child : c->children())
            r = r.united(child->localMatrix().mapRect(subtreeBounds(*child)));
    }
    // Applied after the children are united, so the mask cuts them too; each child's own mask was
    // already applied in its recursion.
    if (obj.mask())
        r = r.intersected(*obj.mask());
    return r;
}

}  // namespace

DisplayObject::DisplayObject() = default;

DisplayObject::~DisplayObject() = default;

DisplayObjectContainer* DisplayObject::parent() const {
    return parent_;
}

Stage* DisplayObject::stage() const {
    const DisplayObject* node = this;
    while (node->parent_)
        node = node->parent_;
    return dynamic_cast<Stage*>(const_cast<DisplayObject*>(node));
}

void DisplayObject::removeFromParent() {
    if (parent_)
        parent_->removeChild(this);
}

void DisplayObject::setParent(DisplayObjectContainer* parent) {
    parent_ = parent;
}

void DisplayObject::setVisible(bool v) {
    if (visible_ == v)
        return;
    visible_ = v;
    // Skips invalidate(), which tests visible_: on hiding, that flag is already false and the
    // change would go unreported.
    invalidateFromParent();
}

void DisplayObject::setMask(std::optional<Rect> r) {
    auto same = [](const Rect& a, const Rect& b) {
        return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
    };
    // same() dereferences both masks, so it is reached only when both hold a rectangle; two empty
    // masks count as equal.
    if (mask_.has_value() == r.has_value() && (!r || same(*mask_, *r)))
        return;
    mask_ = r;
    invalidate();
}

void DisplayObject::invalidate() {
    if (visible_)
        invalidateFromParent();
}

void DisplayObject::invalidateFromParent() {
    DisplayObject* root = this;
    for (DisplayObject* p = parent_; p; p = p->parent_) {
        if (!p->visible_)
            return;
        root = p;
    }
    root->treeChanged();
}

Matrix DisplayObject::localMatrix() const {
    return Matrix::translation(x_, y_) * Matrix::rotation(rotation_) *
           Matrix::scaling(scaleX_, scaleY_);
}

Matrix DisplayObject::globalMatrix() const {
    Matrix m = localMatrix();
    // Each parent multiplies from the left, so the innermost transform applies first: a child at x
    // 10 in a parent at x 5 with scale 2 has its origin at 5 + 2 * 10 = 25.
    for (const DisplayObject* p = parent_; p; p = p->parent_)
        m = p->localMatrix() * m;
    return m;
}

Point DisplayObject::localToGlobal(Point p) const {
    return globalMatrix().apply(p);
}

Point DisplayObject::globalToLocal(Point p) const {
    return globalMatrix().inverted().apply(p);
}

Rect DisplayObject::boundsIn(const DisplayObject* space) const {
    Matrix toSpace = globalMatrix();
    if (space)
        toSpace = space->globalMatrix().inverted() * toSpace;
    return toSpace.mapRect(subtreeBounds(*this));
}

double DisplayObject::width() const {
    return localMatrix().mapRect(subtreeBounds(*this)).w;
}

double DisplayObject::height() const {
    return localMatrix().mapRect(subtreeBounds(*this)).h;
}

void DisplayObject::setWidth(double w) {
    double current = width();
    // A zero extent would divide by zero, so the scale then stays as it is. Multiplying the old
    // scale keeps its sign for a positive `w`: unrotated, width 50 at scaleX -2 set to 100 gives
    // -4.
    if (current > 0)
        change(scaleX_, scaleX_ * (w / current));
}

void DisplayObject::setHeight(double h) {
    double current = height();
    if (current > 0)
        change(scaleY_, scaleY_ * (h / current));
}

bool DisplayObject::hitsContent(Point local) const {
    return contentBounds().contains(local);
}

void DisplayObject::dispatch(Event& e) {
    // Owning pointers keep every node on the path alive even if a listener removes it from the
    // tree.
    std::vector<std::shared_ptr<DisplayObject>> path;
    for (DisplayObject* node = this; node; node = node->parent_) {
        auto self = node->weak_from_this().lock();
        if (!self)
            break;  // not held by a shared_ptr: only this object's listeners run
        path.push_back(std::move(self));
        if (!e.bubbles())
            break;
    }
    // Empty only when this object itself has no shared owner; an ancestor without one merely ends
    // the path below it.
    if (path.empty()) {
        e.setTargets(this, this);
        invokeListeners(e);
        return;
    }
    for (const auto& node : path) {
        e.setTargets(this, node.get());
        node->invokeListeners(e);
        if (e.isPropagationStopped())
            break;
    }
}

}  // namespace platform
