/*
 * Builds the fire tool's pair of side machines from their sheet and frame timing.
 */
#include "action/view/components/gameview/effects/EffectFire.hpp"

#include "action/view/components/gameview/effects/MechanismFrames.hpp"

namespace tantrum {

void EffectFire::redefine() {
    defineSides(mechanismSheet("GameViewMechanismsFireSpriteSheet"), TIMING);
}

}  // namespace tantrum
