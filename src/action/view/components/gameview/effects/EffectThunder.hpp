#pragma once
// The electricity tool's machines.

#include "action/view/components/gameview/effects/AbstractEffect.hpp"

namespace tantrum {

/// Two generators sliding in from the left and right edges; they open on frames 1 to 10 (the
/// resting frame) and loop frames 11 to 21 while working. TIMING counts positions from 0:
/// frame n is position n - 1.
class EffectThunder : public AbstractEffect {
  public:
    /// The opening and working positions of its frames (see ContainerTiming).
    static constexpr ContainerTiming TIMING{7, 0, 9, 10, 20};

  protected:
    void redefine() override;
};

}  // namespace tantrum
