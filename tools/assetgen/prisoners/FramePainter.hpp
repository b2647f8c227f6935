#pragma once
// Paints single pictures: one part of one prisoner in one look, on the part's canvas.

#include "common/Surface.hpp"
#include "prisoners/BodyPlan.hpp"
#include "prisoners/Look.hpp"
#include "prisoners/PartCanvas.hpp"
#include "prisoners/PrisonerStyle.hpp"

namespace assetgen::prisoners {

/// Paints the pictures of one prisoner at one sheet scale.
class FramePainter {
  public:
    FramePainter(const PrisonerStyle& style, const SheetScale& scale);

    /// A new surface of the part's canvas size with the part painted in `look`, upright
    /// and centred on the body's centre (the torso 3 px higher, as the game lowers it).
    Surface paint(Part part, const Look& look) const;

  private:
    const PrisonerStyle& style_;
    SheetScale scale_;
};

}  // namespace assetgen::prisoners
