/*
 * Builds the sock tool's single machine in the centre from its sheet and timing.
 */
#include "action/view/components/gameview/effects/EffectSocks.hpp"

#include "action/view/components/gameview/effects/MechanismFrames.hpp"

namespace tantrum {

void EffectSocks::redefine() {
    defineCentre(mechanismSheet("GameViewMechanismsSocksSpriteSheet"), TIMING);
}

}  // namespace tantrum
