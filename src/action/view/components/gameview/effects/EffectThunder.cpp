/*
 * Gives both side containers the same electricity frames and timing; the centre stays empty.
 */
#include "action/view/components/gameview/effects/EffectThunder.hpp"

#include "action/model/vo/MechanismFrames.hpp"

namespace tantrum {

void EffectThunder::redefine() {
    defineSides(mechanismSheet("GameViewMechanismsElectricitySpriteSheet"), TIMING);
}

}  // namespace tantrum
