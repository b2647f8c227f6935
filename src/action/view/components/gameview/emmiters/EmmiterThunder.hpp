#pragma once
// One bolt of the electricity tool.

#include "action/view/components/gameview/emmiters/AbstractEmmiter.hpp"

namespace tantrum {

/// A bolt stepping every 33 ms through positions 1 to 49, then invisible; its manager
/// replaces it long before. Ending it, gently or not, removes it at once.
class EmmiterThunder : public AbstractEmmiter {
  public:
    static constexpr double STEP_MS = 33;
    static constexpr int LAST = 49;
    /// Design pixels the upper bolt rises and the lower one drops from the middle.
    static constexpr double UPPER_LIFT = 90;
    static constexpr double LOWER_DROP = 85;

    explicit EmmiterThunder(const EmmiterSource& source);

    /// "VariantEnd", then removed at once.
    void destroy() override;
    /// Mirrors the bolt (to the right half of the stage) or not, upper or lower.
    void flip(bool mirror, bool upper);

  protected:
    void step() override;
};

}  // namespace tantrum
