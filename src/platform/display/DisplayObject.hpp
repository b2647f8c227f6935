#pragma once
// A node of the display tree: transform, visibility, pointer flags, mask, and
// events that bubble up through its parents to the stage.

#include <memory>
#include <optional>
#include <string>

#include "platform/display/EventDispatcher.hpp"
#include "platform/display/Geometry.hpp"

namespace platform {

class DisplayObjectContainer;
class Stage;

/// Base of every display object. Held by std::shared_ptr; a parent holds its
/// children, a child knows its parent weakly. Rotation is in degrees, clockwise;
/// a negative scale mirrors. The local matrix is translate(x, y) * rotate * scale.
/// Every change that alters the picture of a shown object (its transform, alpha,
/// visibility, mask, content or children) tells the stage it is on, so that the runner
/// draws only frames that differ (Stage::takeChanges).
class DisplayObject : public EventDispatcher, public std::enable_shared_from_this<DisplayObject> {
  public:
    DisplayObject();
    ~DisplayObject() override;

    double x() const { return x_; }
    double y() const { return y_; }
    void setX(double v) { change(x_, v); }
    void setY(double v) { change(y_, v); }
    void setPosition(double x, double y) { change(x_, x), change(y_, y); }
    double rotation() const { return rotation_; }
    void setRotation(double degrees) { change(rotation_, degrees); }
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    void setScaleX(double v) { change(scaleX_, v); }
    void setScaleY(double v) { change(scaleY_, v); }
    void setScale(double v) { change(scaleX_, v), change(scaleY_, v); }
    /// Opacity 0..1 (multiplied down the tree). Alpha 0 is still hit by the pointer.
    double alpha() const { return alpha_; }
    void setAlpha(double v) { change(alpha_, v); }
    /// Invisible objects are neither drawn nor hit.
    bool visible() const { return visible_; }
    void setVisible(bool v);
    /// When false the object is never a pointer target itself (children still can be).
    bool mouseEnabled() const { return mouseEnabled_; }
    void setMouseEnabled(bool v) { mouseEnabled_ = v; }
    /// Clip rectangle in this object's own coordinates: drawing and hits outside it are cut.
    const std::optional<Rect>& mask() const { return mask_; }
    void setMask(std::optional<Rect> r);
    /// A free-form name, for debugging and the platform check.
    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }

    /// The container holding this object, or nullptr.
    DisplayObjectContainer* parent() const;
    /// The stage this object is on, or nullptr when it is not on the display list.
    Stage* stage() const;
    /// Removes this object from its parent, if any.
    void removeFromParent();

    /// translate(x, y) * rotate(rotation) * scale(scaleX, scaleY).
    Matrix localMatrix() const;
    /// Local to stage coordinates (through every parent).
    Matrix globalMatrix() const;
    Point localToGlobal(Point p) const;
    Point globalToLocal(Point p) const;

    /// Bounds of this object's own content (not its children) in its own coordinates.
    virtual Rect contentBounds() const { return {}; }
    /// Bounds of this object and its descendants (invisible ones included) in the
    /// coordinates of `space` (nullptr: stage coordinates). Masks clip the bounds.
    Rect boundsIn(const DisplayObject* space) const;
    /// Width and height of the bounds in the parent's coordinates (after this object's transform).
    double width() const;
    double height() const;
    /// Sets scaleX (scaleY) so that width() (height()) becomes `w` (`h`).
    void setWidth(double w);
    void setHeight(double h);

    /// Dispatches on this object, then, if the event bubbles, on every parent up to the
    /// stage, unless a listener stops propagation. The path is fixed when dispatch starts.
    void dispatch(Event& e) override;
    using EventDispatcher::dispatch;

    /// True for objects that can be the target of pointer events (containers);
    /// bitmaps and shapes lend their area to the nearest container above them.
    virtual bool interactive() const { return false; }
    /// Whether `local` (own coordinates) falls on this object's own content: inside
    /// contentBounds(), which is how bitmaps and shapes are hit.
    virtual bool hitsContent(Point local) const;

  protected:
    /// Called by containers when this object is attached to or detached from a parent.
    friend class DisplayObjectContainer;
    void setParent(DisplayObjectContainer* parent);
    /// Tells the stage this object is on that its picture changed, unless this object or one
    /// above it is hidden (making it visible again tells it then).
    void invalidate();
    /// Called on the root of the tree by invalidate(); the stage records the change.
    virtual void treeChanged() {}

  private:
    /// Sets `field` to `v` and invalidates when that changes it.
    void change(double& field, double v) {
        if (field != v)
            field = v, invalidate();
    }
    /// invalidate() for a change that shows whether or not this object itself is visible.
    void invalidateFromParent();

    double x_ = 0, y_ = 0, rotation_ = 0, scaleX_ = 1, scaleY_ = 1, alpha_ = 1;
    bool visible_ = true;
    bool mouseEnabled_ = true;
    std::optional<Rect> mask_;
    std::string name_;
    DisplayObjectContainer* parent_ = nullptr;  // non-owning; cleared when the parent lets go
    bool stageNotified_ = false;                // the last stage event delivered was ADDED_TO_STAGE
};

}  // namespace platform
