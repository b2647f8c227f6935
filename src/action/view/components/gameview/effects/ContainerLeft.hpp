#pragma once
// The left part of a side machine.

#include "action/view/components/gameview/effects/AbstractContainer.hpp"

namespace tantrum {

/// A 169 x 491 canvas that slides in from the left edge of the stage.
class ContainerLeft : public AbstractContainer {
  public:
    ContainerLeft();
    /// Hidden just off the left edge, shown at -1 % of the stage width; the y puts the
    /// canvas's middle `lift` above the stage's middle (cut to whole pixels).
    void workOutPositions(double w, double h, int lift) override;
    platform::Prop axis() const override { return platform::Prop::X; }
};

}  // namespace tantrum
