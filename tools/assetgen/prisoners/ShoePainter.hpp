#pragma once
// Paints the five kinds of shoes on a hanging foot, toes down.

#include "prisoners/Pen.hpp"
#include "prisoners/PrisonerStyle.hpp"

namespace assetgen::prisoners {

/// Paints one prisoner's shoe, right-hand version, with the sock or skin above it.
class ShoePainter {
  public:
    /// Paints with `pen`; the style must outlive the painter.
    ShoePainter(Pen& pen, const PrisonerStyle& style);

    /// Paints the shoe of the style's kind.
    void paint();
    /// The outline of a flat-toed shoe (where damage marks may go).
    static Path outline();

  private:
    static Path shoePath(double pointed);
    void leather();
    void pumps();
    void sneakers();
    void slippers();
    void laces(double fromY, double toY, Colour colour);

    Pen& pen_;
    const PrisonerStyle& style_;
    const Palette& c_;
};

}  // namespace assetgen::prisoners
