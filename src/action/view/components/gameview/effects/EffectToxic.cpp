/*
 * Sends one gas sheet to both sides and leaves the centre empty.
 */
#include "action/view/components/gameview/effects/EffectToxic.hpp"

#include "action/model/vo/MechanismFrames.hpp"

namespace tantrum {

void EffectToxic::redefine() {
    defineSides(mechanismSheet("GameViewMechanismsGasSpriteSheet"), TIMING);
}

}  // namespace tantrum
