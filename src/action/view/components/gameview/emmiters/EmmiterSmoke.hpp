#pragma once
// One puff of the toxic gas tool.

#include "action/view/components/gameview/emmiters/AbstractEmmiter.hpp"

namespace tantrum {

/// A smoke puff stepping every 15 ms through positions 1 to 58 once, then removing itself.
class EmmiterSmoke : public AbstractEmmiter {
  public:
    static constexpr double STEP_MS = 15;
    static constexpr int LAST = 58;
    /// Design pixels the upper puff rises and the lower one drops from the middle.
    static constexpr double UPPER_LIFT = 190;
    static constexpr double LOWER_DROP = 110;

    explicit EmmiterSmoke(const EmmiterSource& source);

    /// Mirrors the puff (to the right half of the stage) or not, upper or lower.
    void flip(bool mirror, bool upper);

  protected:
    void step() override;
};

}  // namespace tantrum
