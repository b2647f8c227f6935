#pragma once
// A plain container: the usual base of widgets and screens.

#include "platform/display/DisplayObjectContainer.hpp"

namespace platform {

/// A container with no content of its own.
class Sprite : public DisplayObjectContainer {
  public:
    Sprite() = default;
};

}  // namespace platform
