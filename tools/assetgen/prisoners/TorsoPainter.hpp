#pragma once
// Paints the torso picture: neck and bare body, then either the outfit or the underwear,
// then the damage and the shade.

#include "prisoners/Look.hpp"
#include "prisoners/Pen.hpp"
#include "prisoners/PrisonerStyle.hpp"

namespace assetgen::prisoners {

/// Paints one torso picture with the origin on the torso body's centre.
class TorsoPainter {
  public:
    /// Paints with `pen`; the style and look must outlive the painter.
    TorsoPainter(Pen& pen, const PrisonerStyle& style, const Look& look);

    /// Paints the torso of the look.
    void paint();

  private:
    void bareDetails();
    void boxers();
    void braAndBriefs();
    bool underwearAt(Point p) const;

    Pen& pen_;
    const PrisonerStyle& style_;
    const Look& look_;
};

}  // namespace assetgen::prisoners
