#pragma once
// Paints the hands and the feet: open hands with nails and rings, bare feet with toes,
// and each prisoner's shoes.

#include "prisoners/BodyPlan.hpp"
#include "prisoners/Look.hpp"
#include "prisoners/Pen.hpp"
#include "prisoners/PrisonerStyle.hpp"

namespace assetgen::prisoners {

/// Paints one hand or foot picture, right-hand version (the caller mirrors the left).
class ExtremityPainter {
  public:
    ExtremityPainter(Pen& pen, const PrisonerStyle& style, const Look& look);

    /// The hand seen on `side`: fingers up, thumb towards the body's middle.
    void paintHand(Side side);
    /// The foot seen on `side`: hanging toes down, big toe towards the middle.
    void paintFoot(Side side);

  private:
    void paintBareFoot();
    void paintShoe();
    void paintLaces(double fromY, double toY, Colour colour);
    void paintWounds(Kind kind, Side side, const Path& clip, bool cloth);

    Pen& pen_;
    const PrisonerStyle& style_;
    const Look& look_;
};

}  // namespace assetgen::prisoners
