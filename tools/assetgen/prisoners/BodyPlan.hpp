#pragma once
// Where the fourteen pictures of a prisoner sit: the rag doll's bodies at rest, their
// hinges, and how each picture is turned onto its body.

#include <array>
#include <string_view>

#include "common/Paths.hpp"

namespace assetgen::prisoners {

/// The fourteen pictures of a doll, named after their frame suffixes.
enum class Part {
    Head,
    Body,
    ArmTopL,
    ArmTopR,
    ArmBottomL,
    ArmBottomR,
    HandL,
    HandR,
    LegTopL,
    LegTopR,
    LegBottomL,
    LegBottomR,
    FootL,
    FootR,
};

/// What a picture shows; left and right pictures of one kind mirror each other.
enum class Kind { Head, Body, ArmTop, ArmBottom, Hand, LegTop, LegBottom, Foot };

/// The screen side of a picture.
enum class Side { Centre, Left, Right };

/// One body of the doll at rest, in prisoner units (y down), and its picture.
struct PartPlan {
    Part part;
    std::string_view suffix;
    Kind kind;
    Side side;
    Point centre;
    /// The box's turn inside its body in degrees (clockwise on screen); the picture turns
    /// by the same amount, except the hands' which stay upright.
    double shapeAngle;
    double pictureAngle;
    /// Half extents of the physics shape (the radius twice for the head).
    Point halfExtents;
    /// The part this one hangs on, and the hinge between them (rest position).
    Part parent;
    Point hinge;
};

inline constexpr int PART_COUNT = 14;

/// The fourteen bodies of the doll, torso-relative geometry as in the game.
const std::array<PartPlan, PART_COUNT>& bodyPlan();
/// The plan of one part.
const PartPlan& planOf(Part part);
/// The kind of a part.
Kind kindOf(Part part);
/// The parts, back to front, as the dungeon stacks them.
const std::array<Part, PART_COUNT>& dungeonStacking();
/// The parts, back to front, as the preview table stacks them.
const std::array<Part, PART_COUNT>& previewStacking();

/// The two hinges of a limb picture, in picture units: the one at its top end and the
/// one at its bottom end (measured on the right-hand part; the left one mirrors it).
struct LimbEnds {
    Point top, bottom;
};
/// The joint positions of a limb kind (ArmTop, ArmBottom, LegTop, LegBottom).
LimbEnds limbEnds(Kind kind);
/// A rest-pose point of the doll in the picture coordinates of `part` (upright, origin
/// at the body's centre).
Point toPicture(Part part, Point restPoint);

}  // namespace assetgen::prisoners
