#pragma once
// The right part of a side machine: the left part's picture mirrored.

#include "action/view/components/gameview/effects/AbstractContainer.hpp"

namespace tantrum {

/// A 169 x 491 canvas, mirrored horizontally, so that its x is its right edge; it slides
/// in from the right edge of the stage.
class ContainerRight : public AbstractContainer {
  public:
    ContainerRight();
    /// Hidden at the stage width plus its own width, shown at 1 % of the stage width past
    /// the right edge (extending leftwards from there); the same y as the left part.
    void workOutPositions(double w, double h, int lift) override;
    platform::Prop axis() const override { return platform::Prop::X; }
};

}  // namespace tantrum
