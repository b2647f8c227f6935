#include "platform/display/HitTest.hpp"

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Stage.hpp"

namespace platform {

namespace {

/// Searches `obj`'s subtree front to back for a leaf under `global`; `capture` is the
/// topmost ancestor below the stage whose mouseChildren is false (it owns every hit).
std::shared_ptr<DisplayObject> search(const std::shared_ptr<DisplayObject>& obj, Point global,
                                      DisplayObjectContainer* capture) {
    if (!obj->visible())
        return nullptr;
    Matrix toGlobal = obj->globalMatrix();
    if (toGlobal.determinant() == 0)
        return nullptr;  // squashed to nothing: no area to hit
    Point local = toGlobal.inverted().apply(global);
    if (obj->mask() && !obj->mask()->contains(local))
        return nullptr;
    if (auto* c = dynamic_cast<DisplayObjectContainer*>(obj.get())) {
        DisplayObjectContainer* inner = capture;
        if (!inner && !c->mouseChildren() && !dynamic_cast<Stage*>(c))
            inner = c;
        const auto& children = c->children();
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            if (auto hit = search(*it, global, inner))
                return hit;
        return nullptr;
    }
    if (!obj->hitsContent(local) || !obj->mouseEnabled())
        return nullptr;
    DisplayObjectContainer* owner = capture ? capture : obj->parent();
    if (!owner || !owner->mouseEnabled())
        return nullptr;
    return owner->shared_from_this();
}

}  // namespace

std::shared_ptr<DisplayObject> hitTest(Stage& stage, Point stagePoint) {
    auto root = stage.shared_from_this();
    if (auto hit = search(root, stagePoint, nullptr))
        return hit;
    return root;
}

}  // namespace platform
