#pragma once
// Paints the eight limb pictures (upper and lower arms and legs, both sides): skin,
// sleeves and trouser legs, underwear, shackle cuffs and damage.

#include <vector>

#include "prisoners/Look.hpp"
#include "prisoners/Pen.hpp"
#include "prisoners/PrisonerStyle.hpp"
#include "prisoners/Silhouettes.hpp"

namespace assetgen::prisoners {

/// A stretch of cloth along a limb, between two heights of the picture.
struct ClothBand {
    double from, to;
    Colour colour;
    /// How far the cloth stands out of the skin, in units.
    double grow;
    /// Draw a hem line at the end that lies inside the limb.
    bool hemAtFrom, hemAtTo;
};

/// Paints one limb picture, upright, right-hand version (the caller mirrors the left).
class LimbPainter {
  public:
    /// Paints with `pen`; the style and look must outlive the painter.
    LimbPainter(Pen& pen, const PrisonerStyle& style, const Look& look);

    /// Paints the limb of `kind` (ArmTop, ArmBottom, LegTop, LegBottom) seen on `side`.
    void paint(Kind kind, Side side);

  private:
    std::vector<ClothBand> clothOf(Kind kind, const LimbShape& shape) const;
    Colour skinOf(Kind kind) const;
    void paintBand(const LimbShape& shape, const ClothBand& band);
    void paintDetails(Kind kind, const LimbShape& shape);
    void trouserCrease(Kind kind, const LimbShape& shape);
    void jeansDetails(Kind kind, const LimbShape& shape);
    void paintPrint(const LimbShape& shape, const ClothBand& band, Print print);
    bool onCloth(const std::vector<ClothBand>& cloth, Point p) const;

    Pen& pen_;
    const PrisonerStyle& style_;
    const Look& look_;
};

}  // namespace assetgen::prisoners
