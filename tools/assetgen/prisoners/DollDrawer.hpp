#pragma once
// Draws an assembled doll from a finished sheet, placing each frame on its body the way
// the game's sprites do.

#include <array>
#include <functional>
#include <string>

#include "common/Registry.hpp"
#include "prisoners/DollPose.hpp"

namespace assetgen::prisoners {

/// The frame each part shows.
using FrameChoice = std::function<std::string(Part)>;

/// Draws dolls of one sheet at one scale.
class DollDrawer {
  public:
    /// `unit` pixels a unit; `stacking` back to front.
    DollDrawer(const GeneratedBitmap& sheet, double unit,
               const std::array<Part, PART_COUNT>& stacking);

    /// Draws the doll with its torso's rest centre at pixel `origin`; throws if a chosen
    /// frame is not in the atlas.
    void draw(cairo_t* cr, Point origin, const Pose& pose, const FrameChoice& frames) const;
    /// Outlines the physics shapes and hinges of the pose over a drawn doll.
    void drawShapes(cairo_t* cr, Point origin, const Pose& pose) const;

  private:
    Point toPixels(Point origin, Point units) const;

    const GeneratedBitmap& sheet_;
    double unit_;
    std::array<Part, PART_COUNT> stacking_;
};

}  // namespace assetgen::prisoners
