/*
 * Fills both side containers from one sheet, leaving the centre one without frames.
 */
#include "action/view/components/gameview/effects/EffectFire.hpp"

#include "action/model/vo/MechanismFrames.hpp"

namespace tantrum {

void EffectFire::redefine() {
    defineSides(mechanismSheet("GameViewMechanismsFireSpriteSheet"), TIMING);
}

}  // namespace tantrum
