#pragma once
// The platform check: a scene that exercises every part of the platform layer with
// no game code, for whoever ports the game to a new device (--platform-check).

#include <memory>

namespace platform {

class Sprite;  // platform/display/Sprite.hpp
struct Runtime;

/// Builds the scene on runtime.stage: bitmaps rotated, mirrored, masked and faded, a
/// draggable object, a tween, a swipe counter, the tilt value, a beep on tap. Each click
/// writes "Check click <name>" to the debug log, so tests can see what was hit.
std::shared_ptr<Sprite> bootPlatformCheck(Runtime& runtime);

}  // namespace platform
