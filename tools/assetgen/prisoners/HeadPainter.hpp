#pragma once
// Paints a head picture: hair, ears, face and expression, and the damage it shows.

#include "prisoners/Look.hpp"
#include "prisoners/Pen.hpp"
#include "prisoners/PrisonerStyle.hpp"

namespace assetgen::prisoners {

/// Paints one head centred on the origin (the head body's centre).
class HeadPainter {
  public:
    HeadPainter(Pen& pen, const PrisonerStyle& style, const Look& look);

    /// Paints the head of the look, its face included.
    void paint();

  private:
    Pen& pen_;
    const PrisonerStyle& style_;
    const Look& look_;
};

}  // namespace assetgen::prisoners
