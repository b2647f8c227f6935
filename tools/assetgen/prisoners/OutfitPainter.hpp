#pragma once
// Paints the dressed torso of each outfit: suit and tie, cardigan and blouse, polka-dot
// dress, T-shirt and jeans, dress with apron.

#include <vector>

#include "prisoners/Pen.hpp"
#include "prisoners/PrisonerStyle.hpp"

namespace assetgen::prisoners {

/// Paints the clothes over a bare torso; the skin and the neck are already there.
class OutfitPainter {
  public:
    /// Paints with `pen`; the style must outlive the painter.
    OutfitPainter(Pen& pen, const PrisonerStyle& style);

    /// Paints the outfit of the style's top kind.
    void paint();
    /// The skirt's outline, when the outfit has one (it reaches past the torso's box).
    Path skirtPath() const;
    /// Whether a point of the torso lies on cloth (not on the bare neckline).
    bool onCloth(Point p) const;

  private:
    void suit();
    void tie();
    void cardigan();
    void dress();
    void tShirt();
    void apronDress();
    void apron();
    void skirt(Colour colour);
    void trouserTop(double waist, bool jeans);
    /// Fills `shape` flat and outlined, clipped to the torso.
    void onTorso(const Path& shape, Colour colour);
    void printOver(const Path& clip, Print print);

    Pen& pen_;
    const PrisonerStyle& style_;
    const Palette& c_;
    Path torso_;
};

}  // namespace assetgen::prisoners
