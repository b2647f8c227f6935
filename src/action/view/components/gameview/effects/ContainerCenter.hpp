#pragma once
// The middle part of the sock machine.

#include "action/view/components/gameview/effects/AbstractContainer.hpp"

namespace tantrum {

/// A 488 x 254 canvas centred on the stage's width that rises from the bottom edge.
class ContainerCenter : public AbstractContainer {
  public:
    ContainerCenter();
    /// Hidden just below the bottom edge, shown with its bottom 9.1 % of the stage height
    /// above it; x centred (cut to whole pixels).
    void workOutPositions(double w, double h, int lift) override;
    platform::Prop axis() const override { return platform::Prop::Y; }
};

}  // namespace tantrum
