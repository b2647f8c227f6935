/*
 * Builds the electricity tool's pair of side machines from their sheet and frame timing.
 */
#include "action/view/components/gameview/effects/EffectThunder.hpp"

#include "action/view/components/gameview/effects/MechanismFrames.hpp"

namespace tantrum {

void EffectThunder::redefine() {
    defineSides(mechanismSheet("GameViewMechanismsElectricitySpriteSheet"), TIMING);
}

}  // namespace tantrum
