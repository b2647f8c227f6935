/*
 * Fills only the centre container, so the two side ones stay invisible.
 */
#include "action/view/components/gameview/effects/EffectSocks.hpp"

#include "action/model/vo/MechanismFrames.hpp"

namespace tantrum {

void EffectSocks::redefine() {
    defineCentre(mechanismSheet("GameViewMechanismsSocksSpriteSheet"), TIMING);
}

}  // namespace tantrum
