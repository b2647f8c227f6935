/*
 * Turns fixed coordinates, hinge points and the style's belly value into outlines, and paints
 * nothing itself. The functions that return a Path hand back a closure, which adds its curves to a
 * cairo context only when a painter calls it. Those closures hold copies of what they need, so
 * they stay valid after the style or limb they came from is gone. Limbs join the hinge points of
 * limbEnds to the radii table below.
 */
#include "prisoners/Silhouettes.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace assetgen::prisoners {

namespace {

/// Radii of each limb at its top and bottom hinge.
struct LimbRadii {
    Kind kind;
    double top, bottom;
};
// The lower leg starts with the radius the upper leg ends with, 0.21, so the outline keeps its
// width at the knee.
constexpr std::array<LimbRadii, 4> LIMB_RADII = {{
    {Kind::ArmTop, 0.19, 0.23},
    {Kind::ArmBottom, 0.15, 0.19},
    {Kind::LegTop, 0.27, 0.21},
    {Kind::LegBottom, 0.21, 0.14},
}};

}  // namespace

const std::vector<Finger>& handFingers() {
    static const std::vector<Finger> fingers = {
        {-0.105, -0.125, -0.255},
        {-0.035, -0.04, -0.3},
        {0.035, 0.045, -0.29},
        {0.105, 0.13, -0.225},
    };
    return fingers;
}

const std::vector<Toe>& footToes() {
    static const std::vector<Toe> toes = {
        {{-0.1, 0.37}, 0.075},  {{-0.005, 0.4}, 0.055}, {{0.065, 0.385}, 0.05},
        {{0.12, 0.345}, 0.045}, {{0.155, 0.29}, 0.04},
    };
    return toes;
}

// Beyond a hinge the clamp holds x at that hinge's value. The hinges must differ in height,
// because their y distance is the divisor.
double LimbShape::xAt(double y) const {
    const double t = std::clamp((y - top.y) / (bottom.y - top.y), 0.0, 1.0);
    return top.x + (bottom.x - top.x) * t;
}

// Blends the two radii linearly: halfway down a lower leg, 0.21 and 0.14 give 0.175.
double LimbShape::halfWidthAt(double y) const {
    const double t = std::clamp((y - top.y) / (bottom.y - top.y), 0.0, 1.0);
    return rTop + (rBottom - rTop) * t;
}

Path LimbShape::path(double grow) const {
    // The copy lets a caller write limbShape(kind).path() and keep the result after the temporary
    // shape dies.
    const LimbShape s = *this;
    return [s, grow](cairo_t* cr) {
        capsulePath(cr, s.top, s.rTop + grow, s.bottom, s.rBottom + grow);
    };
}

LimbShape limbShape(Kind kind) {
    const LimbEnds ends = limbEnds(kind);
    for (const LimbRadii& r : LIMB_RADII)
        if (r.kind == kind)
            return {ends.top, r.top, ends.bottom, r.bottom};
    // A kind without a table row still gets a usable limb, of even radius 0.2.
    return {ends.top, 0.2, ends.bottom, 0.2};
}

Path torsoPath(const PrisonerStyle& style) {
    // Belly moves only the waist and hip knots: 0.5 puts them at x 0.64 and 0.675, while shoulders
    // and hem stay put.
    const double b = style.belly;
    const std::vector<Knot> half = {
        {0, -0.9, true},         {0.28, -0.9}, {0.6, -0.86},       {0.8, -0.74},
        {0.87, -0.55},           {0.8, -0.36}, {0.66, -0.22},      {0.58 + 0.12 * b, 0.12},
        {0.64 + 0.07 * b, 0.55}, {0.7, 0.86},  {0.62, 1.06, true}, {0.3, 1.1},
        {0, 1.0, true},
    };
    return [half](cairo_t* cr) { mirroredPath(cr, half); };
}

// Reaches down to y -0.82, past the torso's top edge at -0.9, so no gap opens between the two.
Path neckPath() {
    return [](cairo_t* cr) { capsulePath(cr, {0, -1.02}, 0.2, {0, -0.82}, 0.21); };
}

Path collarbonesPath() {
    return [](cairo_t* cr) {
        for (double side : {-1.0, 1.0}) {
            cairo_move_to(cr, side * 0.11, -0.79);
            cairo_curve_to(cr, side * 0.22, -0.75, side * 0.33, -0.77, side * 0.43, -0.81);
        }
    };
}

Path facePath(const PrisonerStyle& style) {
    // Widens the two lower cheek knots only, so a belly of 1 moves 0.8 to 0.86.
    const double jowl = 0.06 * style.belly;
    const std::vector<Knot> half = {
        {0, -0.8},          {0.56, -0.6}, {0.8, -0.14}, {0.8 + jowl, 0.26},
        {0.6 + jowl, 0.63}, {0.3, 0.82},  {0, 0.86},
    };
    return [half](cairo_t* cr) { mirroredPath(cr, half); };
}

std::vector<Path> earPieces() {
    return {[](cairo_t* cr) {
                ellipsePath(cr, {-0.8, 0.08}, 0.15, 0.2);
            },
            [](cairo_t* cr) {
                ellipsePath(cr, {0.8, 0.08}, 0.15, 0.2);
            }};
}

std::vector<Path> handPieces() {
    std::vector<Path> pieces;
    pieces.push_back([](cairo_t* cr) { capsulePath(cr, {0, 0.12}, 0.1, {0, 0.3}, 0.1); });
    for (const Finger& f : handFingers()) {
        pieces.push_back([f](cairo_t* cr) {
            capsulePath(cr, {f.baseX, FINGER_BASE_Y}, FINGER_RADIUS, {f.tipX, f.tipY},
                        FINGER_RADIUS);
        });
    }
    pieces.push_back([](cairo_t* cr) {
        capsulePath(cr, {-0.09, 0.1}, 0.06, {-0.23, -0.05}, 0.05);
    });
    pieces.push_back([](cairo_t* cr) { roundedRectPath(cr, {0.01, 0.05}, 0.155, 0.14, 0.09); });
    return pieces;
}

// Has no toes of its own; the circles of footToes reach past its edge at y 0.42, the big toe to
// 0.445.
Path footPath() {
    return [](cairo_t* cr) {
        smoothClosedPath(cr, {{-0.11, -0.32},
                              {0.11, -0.32},
                              {0.14, -0.05},
                              {0.18, 0.18},
                              {0.16, 0.34},
                              {0.05, 0.42},
                              {-0.1, 0.42},
                              {-0.19, 0.3},
                              {-0.18, 0.08},
                              {-0.13, -0.1}});
    };
}

}  // namespace assetgen::prisoners
