/*
 * Holds the rest pose of the doll as a constant table and answers questions about it. A part's row
 * gives its centre, angles, size, parent and hinge in doll units, and lookups index the table
 * directly by the Part value. toPicture carries a point of the rest pose into the upright frame of
 * one picture, and limbEnds uses it to find where the two joints of a limb picture lie. Two
 * further tables fix the drawing order, back to front, for the dungeon and for the preview.
 */
#include "prisoners/BodyPlan.hpp"

#include <stdexcept>

namespace assetgen::prisoners {

namespace {

// Rows must follow the order of the Part enum, since planOf uses the enum value as the index. Left
// and right rows mirror about x = 5, as 4.1 and 5.9 do for the upper arms; limb angles change
// sign, but both hand boxes use 30. The torso is the root: it names itself as parent and its own
// centre as hinge, so walks over the joints have to skip it.
constexpr std::array<PartPlan, PART_COUNT> PLAN = {{
    {Part::Head,
     "Head",
     Kind::Head,
     Side::Centre,
     {5, 3.75},
     0,
     0,
     {0.8, 0.8},
     Part::Body,
     {5, 4.6}},
    {Part::Body,
     "Body",
     Kind::Body,
     Side::Centre,
     {5, 5.5},
     0,
     0,
     {0.65, 0.95},
     Part::Body,
     {5, 5.5}},
    {Part::ArmTopL,
     "ArmTopL",
     Kind::ArmTop,
     Side::Left,
     {4.1, 4.7},
     -60,
     -60,
     {0.3, 0.5},
     Part::Body,
     {4.4, 4.9}},
    {Part::ArmTopR,
     "ArmTopR",
     Kind::ArmTop,
     Side::Right,
     {5.9, 4.7},
     60,
     60,
     {0.3, 0.5},
     Part::Body,
     {5.6, 4.9}},
    {Part::ArmBottomL,
     "ArmBottomL",
     Kind::ArmBottom,
     Side::Left,
     {3.4, 3.9},
     -30,
     -30,
     {0.3, 0.7},
     Part::ArmTopL,
     {3.75, 4.5}},
    {Part::ArmBottomR,
     "ArmBottomR",
     Kind::ArmBottom,
     Side::Right,
     {6.6, 3.9},
     30,
     30,
     {0.3, 0.7},
     Part::ArmTopR,
     {6.25, 4.5}},
    {Part::HandL,
     "HandL",
     Kind::Hand,
     Side::Left,
     {3.1, 3.1},
     30,
     0,
     {0.2, 0.2},
     Part::ArmBottomL,
     {3.1, 3.3}},
    {Part::HandR,
     "HandR",
     Kind::Hand,
     Side::Right,
     {6.9, 3.1},
     30,
     0,
     {0.2, 0.2},
     Part::ArmBottomR,
     {6.9, 3.3}},
    {Part::LegTopL,
     "LegTopL",
     Kind::LegTop,
     Side::Left,
     {4.4, 6.8},
     30,
     30,
     {0.3, 0.5},
     Part::Body,
     {4.6, 6.3}},
    {Part::LegTopR,
     "LegTopR",
     Kind::LegTop,
     Side::Right,
     {5.6, 6.8},
     -30,
     -30,
     {0.3, 0.5},
     Part::Body,
     {5.4, 6.3}},
    {Part::LegBottomL,
     "LegBottomL",
     Kind::LegBottom,
     Side::Left,
     {3.85, 7.75},
     30,
     30,
     {0.3, 0.7},
     Part::LegTopL,
     {4.15, 7.15}},
    {Part::LegBottomR,
     "LegBottomR",
     Kind::LegBottom,
     Side::Right,
     {6.15, 7.75},
     -30,
     -30,
     {0.3, 0.7},
     Part::LegTopR,
     {5.85, 7.15}},
    {Part::FootL,
     "FootL",
     Kind::Foot,
     Side::Left,
     {3.5, 8.6},
     0,
     0,
     {0.2, 0.3},
     Part::LegBottomL,
     {3.5, 8.4}},
    {Part::FootR,
     "FootR",
     Kind::Foot,
     Side::Right,
     {6.5, 8.6},
     0,
     0,
     {0.2, 0.3},
     Part::LegBottomR,
     {6.5, 8.4}},
}};

// Every part must appear exactly once, or it would be left out or drawn twice. Here the forearms
// cover the hands and upper arms.
constexpr std::array<Part, PART_COUNT> DUNGEON_STACKING = {
    Part::ArmTopL,    Part::ArmTopR,    Part::LegTopL, Part::LegTopR,    Part::HandR,
    Part::HandL,      Part::FootL,      Part::FootR,   Part::LegBottomL, Part::LegBottomR,
    Part::ArmBottomL, Part::ArmBottomR, Part::Body,    Part::Head,
};

// Unlike in the dungeon order, the forearms come first, so the hands and upper arms cover them;
// the legs keep the same order among themselves.
constexpr std::array<Part, PART_COUNT> PREVIEW_STACKING = {
    Part::ArmBottomL, Part::ArmBottomR, Part::HandR,   Part::HandL, Part::ArmTopL,
    Part::ArmTopR,    Part::LegTopL,    Part::LegTopR, Part::FootL, Part::FootR,
    Part::LegBottomL, Part::LegBottomR, Part::Body,    Part::Head,
};

/// The right-hand part of each limb kind and the child whose hinge is its other end.
struct LimbChain {
    Kind kind;
    Part part;
    Part child;
};
constexpr std::array<LimbChain, 4> LIMB_CHAINS = {{
    {Kind::ArmTop, Part::ArmTopR, Part::ArmBottomR},
    {Kind::ArmBottom, Part::ArmBottomR, Part::HandR},
    {Kind::LegTop, Part::LegTopR, Part::LegBottomR},
    {Kind::LegBottom, Part::LegBottomR, Part::FootR},
}};

}  // namespace

const std::array<PartPlan, PART_COUNT>& bodyPlan() {
    return PLAN;
}

const PartPlan& planOf(Part part) {
    return PLAN[static_cast<size_t>(part)];
}

Kind kindOf(Part part) {
    return planOf(part).kind;
}

const std::array<Part, PART_COUNT>& dungeonStacking() {
    return DUNGEON_STACKING;
}

const std::array<Part, PART_COUNT>& previewStacking() {
    return PREVIEW_STACKING;
}

Point toPicture(Part part, Point restPoint) {
    const PartPlan& p = planOf(part);
    // Moves the origin to the body's centre, then undoes the picture's turn, the reverse of what
    // the drawer applies when it places the frame.
    return turned({restPoint.x - p.centre.x, restPoint.y - p.centre.y}, -p.pictureAngle);
}

LimbEnds limbEnds(Kind kind) {
    for (const LimbChain& c : LIMB_CHAINS) {
        if (c.kind != kind)
            continue;
        const Point own = toPicture(c.part, planOf(c.part).hinge);
        // The child's hinge is converted with the limb's own plan, not the child's, so that both
        // ends share one coordinate frame.
        const Point child = toPicture(c.part, planOf(c.child).hinge);
        // With y down, the smaller y is the top. The arms are raised at rest, so the upper arm's
        // shoulder hinge comes out at about y = 0.36 and its elbow at about -0.40, and the elbow
        // is the top; for the thigh the hip is.
        return own.y < child.y ? LimbEnds{own, child} : LimbEnds{child, own};
    }
    throw std::logic_error("limbEnds asked for a part that is not a limb");
}

}  // namespace assetgen::prisoners
