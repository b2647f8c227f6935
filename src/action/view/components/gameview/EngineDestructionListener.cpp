/*
 * Passes joints that the world destroys to the drag joint, which drops its pointer if it matches.
 */
#include "action/view/components/gameview/EngineDestructionListener.hpp"

#include "action/view/components/gameview/DragJoint.hpp"

namespace tantrum {

void EngineDestructionListener::SayGoodbye(b2Joint* joint) {
    drag_.forget(joint);
}

void EngineDestructionListener::SayGoodbye(b2Fixture* /*fixture*/) {}

}  // namespace tantrum
