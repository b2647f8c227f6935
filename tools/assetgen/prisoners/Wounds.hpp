#pragma once
// Where each part shows its damage: bruises and plasters from damage 1, tears, scratches
// and more bruises from damage 2. Positions are in the part's picture units.

#include <vector>

#include "common/Paths.hpp"
#include "prisoners/BodyPlan.hpp"

namespace assetgen::prisoners {

enum class WoundKind { Bruise, Plaster, Scratch, Tear, Soot };

/// One mark on a part, shown from damage level `fromDamage` on.
struct Wound {
    WoundKind kind;
    Point at;
    double size;
    /// Turn in degrees.
    double angle;
    int fromDamage;
};

/// The marks of a part kind on one side (the centre parts ignore the side).
const std::vector<Wound>& woundsOf(Kind kind, Side side);

}  // namespace assetgen::prisoners
