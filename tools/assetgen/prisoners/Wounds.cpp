/*
 * Holds fixed tables of damage marks, one per limb part and side plus one for the body, and hands
 * out the table that fits a part. woundsOf picks the table by kind and then by side, and returns
 * it by reference without filtering. Each mark carries the damage level it starts at, so whoever
 * reads a list must compare that level with the current damage. Coordinates and sizes are in the
 * units of the part's own picture.
 */
#include "prisoners/Wounds.hpp"

namespace assetgen::prisoners {

namespace {

using W = WoundKind;

// A named empty list, so that woundsOf has something lasting to refer to when a part has no marks.
const std::vector<Wound> NONE = {};

// Fields run kind, position, size, angle, first damage level. The first tear thus sits at (0.3,
// 0.36), is 0.2 across, is turned 15 degrees and appears from damage 2. At damage 1 three of these
// marks qualify, at damage 2 all eight.
const std::vector<Wound> BODY = {
    {W::Bruise, {0.32, -0.3}, 0.16, 10, 1}, {W::Plaster, {-0.36, 0.22}, 0.2, 35, 1},
    {W::Soot, {-0.2, 0.6}, 0.22, 0, 1},     {W::Tear, {0.3, 0.36}, 0.2, 15, 2},
    {W::Tear, {-0.32, -0.4}, 0.15, -20, 2}, {W::Scratch, {0.05, -0.05}, 0.2, -30, 2},
    {W::Bruise, {-0.18, 0.62}, 0.13, 0, 2}, {W::Soot, {0.4, -0.6}, 0.18, 0, 2},
};

const std::vector<Wound> ARM_TOP_R = {
    {W::Bruise, {0.02, -0.02}, 0.11, 0, 1},
    {W::Tear, {0.0, 0.12}, 0.13, 20, 2},
};
const std::vector<Wound> ARM_TOP_L = {
    {W::Plaster, {0.0, 0.04}, 0.15, 25, 1},
    {W::Bruise, {0.03, -0.2}, 0.11, 0, 2},
    {W::Tear, {0.0, 0.2}, 0.12, -15, 2},
};
const std::vector<Wound> ARM_BOTTOM_R = {
    {W::Plaster, {0.0, 0.12}, 0.15, 35, 1},
    {W::Soot, {0.03, 0.45}, 0.13, 0, 1},
    {W::Tear, {0.0, -0.05}, 0.14, 10, 2},
    {W::Bruise, {-0.02, 0.42}, 0.12, 0, 2},
};
// At damage 1 only the bruise qualifies; damage 2 adds the other three, the plaster included.
const std::vector<Wound> ARM_BOTTOM_L = {
    {W::Bruise, {0.02, 0.26}, 0.12, 0, 1},
    {W::Tear, {0.0, 0.42}, 0.14, -10, 2},
    {W::Scratch, {0.0, -0.05}, 0.12, 65, 2},
    {W::Plaster, {0.0, 0.05}, 0.14, -30, 2},
};
const std::vector<Wound> LEG_TOP_R = {
    {W::Bruise, {0.03, 0.05}, 0.13, 0, 1},
    {W::Tear, {0.0, 0.12}, 0.17, 10, 2},
};
const std::vector<Wound> LEG_TOP_L = {
    {W::Soot, {0.0, 0.1}, 0.16, 0, 1},
    {W::Bruise, {0.0, 0.18}, 0.11, 0, 1},
    {W::Tear, {0.02, -0.08}, 0.16, -20, 2},
};
const std::vector<Wound> LEG_BOTTOM_R = {
    {W::Plaster, {0.0, -0.22}, 0.16, -25, 1},
    {W::Tear, {0.0, -0.36}, 0.15, 0, 2},
    {W::Bruise, {0.0, 0.16}, 0.11, 0, 2},
};
const std::vector<Wound> LEG_BOTTOM_L = {
    {W::Bruise, {0.0, -0.34}, 0.12, 0, 1},
    {W::Soot, {0.02, 0.2}, 0.12, 0, 1},
    {W::Tear, {0.0, -0.1}, 0.15, 15, 2},
    {W::Scratch, {0.0, 0.18}, 0.11, 70, 2},
};
const std::vector<Wound> HAND_R = {
    {W::Plaster, {0.02, 0.04}, 0.13, -40, 1},
    {W::Bruise, {0.06, -0.1}, 0.07, 0, 2},
};
const std::vector<Wound> HAND_L = {
    {W::Bruise, {0.03, 0.06}, 0.08, 0, 1},
    {W::Scratch, {0.02, -0.02}, 0.08, 60, 2},
};
const std::vector<Wound> FOOT_R = {
    {W::Soot, {0.0, 0.15}, 0.11, 0, 1},
    {W::Plaster, {0.0, 0.08}, 0.12, 30, 2},
};
const std::vector<Wound> FOOT_L = {
    {W::Bruise, {0.02, 0.1}, 0.09, 0, 1},
    {W::Soot, {-0.02, 0.28}, 0.1, 0, 2},
};

}  // namespace

// The reference points at a table that lives until the program ends, so callers may keep it. The
// tables are filled during start-up, so don't call this from another file's static initialisers.
const std::vector<Wound>& woundsOf(Kind kind, Side side) {
    const bool left = side == Side::Left;
    switch (kind) {
        case Kind::Body:
            return BODY;
        case Kind::ArmTop:
            return left ? ARM_TOP_L : ARM_TOP_R;
        case Kind::ArmBottom:
            return left ? ARM_BOTTOM_L : ARM_BOTTOM_R;
        case Kind::LegTop:
            return left ? LEG_TOP_L : LEG_TOP_R;
        case Kind::LegBottom:
            return left ? LEG_BOTTOM_L : LEG_BOTTOM_R;
        case Kind::Hand:
            return left ? HAND_L : HAND_R;
        case Kind::Foot:
            return left ? FOOT_L : FOOT_R;
        case Kind::Head:
            return NONE;
    }
    // Reached only by a value outside the listed kinds. With no default label, the compiler can
    // warn when a new Kind lacks a case.
    return NONE;
}

}  // namespace assetgen::prisoners
