#pragma once
// What the engine hears when the world destroys joints on its own.

#include <box2d/box2d.h>

namespace tantrum {

class DragJoint;

/// The engine's Box2D destruction listener: a joint destroyed with one of its bodies is
/// forgotten by the drag joint that may hold it.
class EngineDestructionListener : public b2DestructionListener {
  public:
    /// Tells `drag`, which must outlive the listener's installation.
    explicit EngineDestructionListener(DragJoint& drag) : drag_(drag) {}

    /// Called by the world for each joint of a body it destroys.
    void SayGoodbye(b2Joint* joint) override;
    /// Fixtures go with their bodies; nothing holds them.
    void SayGoodbye(b2Fixture* fixture) override;

  private:
    DragJoint& drag_;
};

}  // namespace tantrum
