#pragma once
// Paints the electric flicker: each part's bones in bone white on a blue-white glow in
// the shape of the part.

#include <vector>

#include "prisoners/BodyPlan.hpp"
#include "prisoners/Pen.hpp"
#include "prisoners/PrisonerStyle.hpp"

namespace assetgen::prisoners {

/// Paints one skeleton picture, right-hand version (the caller mirrors the left).
class SkeletonPainter {
  public:
    /// Paints with `pen`; the style must outlive the painter.
    SkeletonPainter(Pen& pen, const PrisonerStyle& style);

    /// The bones of a part of `kind`, on its glow.
    void paint(Kind kind);

  private:
    void glow(const std::vector<Path>& shape);
    void sparks(const std::vector<Point>& at);
    /// A long bone from a to b with knobbed ends.
    void bone(Point a, Point b, double r);
    void skull();
    void ribCage();
    void limbBones(Kind kind);
    void handBones();
    void footBones();

    Pen& pen_;
    const PrisonerStyle& style_;
};

}  // namespace assetgen::prisoners
