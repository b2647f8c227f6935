#pragma once
// Poses of the assembled doll for the review sheets: where each body is and how far it
// is turned, worked out from the hinges like the physics world does.

#include <array>

#include "prisoners/BodyPlan.hpp"

namespace assetgen::prisoners {

/// One body's place: its centre in units and its turn in degrees (clockwise).
struct BodyPlace {
    Point centre;
    double angle = 0;
};

using Pose = std::array<BodyPlace, PART_COUNT>;
/// A turn per hinge, in degrees, indexed by the part that hangs on it.
using Bends = std::array<double, PART_COUNT>;

/// The doll as built: every body at its centre, unturned.
Pose restPose();
/// The doll with each part turned by its bend about the hinge to its parent.
Pose bentPose(const Bends& bends);
/// Where the hinge between a part and its parent lies in a pose, in units.
Point hingeIn(const Pose& pose, Part part);
/// A pose that bends every joint well inside its limits, to show the joints.
Bends showcaseBends();

}  // namespace assetgen::prisoners
