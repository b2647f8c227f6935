#pragma once
// The canvas of each picture: its pixel size at a sheet's scale and where the body's
// centre lies on it. Every look of a part uses the same canvas, so all of them line up.

#include "prisoners/BodyPlan.hpp"
#include "prisoners/PrisonerStyle.hpp"

namespace assetgen::prisoners {

/// The pixels of one prisoner unit and the ink width of a sheet.
struct SheetScale {
    double unit;
    double outlinePx;
};

/// The dungeon sheets: 90 pixels a unit at the 1280-high design.
inline constexpr SheetScale DUNGEON_SCALE{90, 4.5};
/// The preview dolls: 60 pixels a unit.
inline constexpr SheetScale PREVIEW_SCALE{60, 3.5};
/// The game shows the torso picture this many pixels below its body's centre.
inline constexpr int TORSO_DROP_PX = 3;

/// A picture's pixel size and the pixel where the body's centre is drawn.
struct CanvasSize {
    int w, h;
    Point origin;
};

/// Half extents of a part's picture in units (around the body's centre).
Point canvasHalfUnits(Kind kind, const PrisonerStyle& style);
/// The canvas of a part at a scale.
CanvasSize canvasOf(Part part, const PrisonerStyle& style, const SheetScale& scale);

}  // namespace assetgen::prisoners
