#pragma once
// The fire tool's flame.

#include "action/view/components/gameview/emmiters/AbstractEmmiter.hpp"

namespace tantrum {

/// A flame stepping every 12 ms: its opening (positions 1 to 22) once, then the loop 23
/// to 51 while working; ended, it jumps to its closing 54 to 78 (at once from within the
/// loop, after position 18 from within the opening) and then vanishes.
class EmmiterFire : public AbstractEmmiter {
  public:
    static constexpr double STEP_MS = 12;
    static constexpr int LOOP_FIRST = 23;
    static constexpr int LOOP_LAST = 51;
    /// The positions from which an ending flame jumps to its closing.
    static constexpr int JUMP_FROM = 19;
    static constexpr int JUMP_TO = 53;
    static constexpr int CLOSING_FIRST = 54;
    static constexpr int CLOSING_LAST = 78;

    explicit EmmiterFire(const EmmiterSource& source);

  protected:
    void step() override;
};

}  // namespace tantrum
