#pragma once
// Which object the pointer is over.

#include <memory>

#include "platform/display/Geometry.hpp"

namespace platform {

class DisplayObject;
class Stage;

/// The pointer target at `stagePoint`. The tree is searched front to back (last child
/// first). Invisible objects, and everything outside an object's mask, are skipped.
/// Only bitmaps and shapes have area: they are hit on their bounds (pixel alpha and the
/// object's alpha are ignored, so alpha 0 still hits). A hit leaf gives the hit to its
/// owner: the topmost ancestor with mouseChildren false if there is one, else its
/// nearest container. When that owner, or the leaf itself, has mouseEnabled false, the
/// hit falls through to whatever lies below. Over empty space the stage is the target.
std::shared_ptr<DisplayObject> hitTest(Stage& stage, Point stagePoint);

}  // namespace platform
