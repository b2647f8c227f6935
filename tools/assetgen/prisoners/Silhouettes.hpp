#pragma once
// The bare outlines of the body parts (right-hand versions), shared by the flesh and the
// skeleton painters so the electric glow has the shape of the part it replaces.

#include <vector>

#include "common/Paths.hpp"
#include "prisoners/BodyPlan.hpp"
#include "prisoners/PrisonerStyle.hpp"

namespace assetgen::prisoners {

/// One finger of the open hand: its base and its tip.
struct Finger {
    double baseX, tipX, tipY;
};
/// The four fingers from the thumb side outwards.
const std::vector<Finger>& handFingers();
inline constexpr double FINGER_RADIUS = 0.048;
inline constexpr double FINGER_BASE_Y = -0.03;

/// A toe of the bare foot.
struct Toe {
    Point centre;
    double r;
};
/// The five toes from the big toe outwards.
const std::vector<Toe>& footToes();

/// A limb as a tapered capsule between its two hinges.
struct LimbShape {
    Point top;
    double rTop;
    Point bottom;
    double rBottom;

    /// The x of the limb's centre line at height y.
    double xAt(double y) const;
    /// The limb's half width at height y.
    double halfWidthAt(double y) const;
    /// The capsule, `grow` units wider all round.
    Path path(double grow = 0) const;
};

/// The limb of a kind (ArmTop, ArmBottom, LegTop, LegBottom).
LimbShape limbShape(Kind kind);
/// The bare torso, with its neck.
Path torsoPath(const PrisonerStyle& style);
/// The neck, under the chin.
Path neckPath();
/// The two collarbone lines below the neck.
Path collarbonesPath();
/// The face (head without hair and ears).
Path facePath(const PrisonerStyle& style);
/// The ears.
std::vector<Path> earPieces();
/// The open hand, thumb towards the body's middle.
std::vector<Path> handPieces();
/// The bare foot, toes down.
Path footPath();

}  // namespace assetgen::prisoners
