#pragma once
// The sock tool's machine.

#include "action/view/components/gameview/effects/AbstractEffect.hpp"

namespace tantrum {

/// One sock rack rising from the bottom edge; it has no working loop.
class EffectSocks : public AbstractEffect {
  public:
    /// The opening and working positions of its frames (see ContainerTiming).
    static constexpr ContainerTiming TIMING{4, 0, 9, 0, 0};

  protected:
    void redefine() override;
};

}  // namespace tantrum
