#pragma once
// Paints the five hair styles: the part behind the face and the part over it.

#include "prisoners/Pen.hpp"
#include "prisoners/PrisonerStyle.hpp"

namespace assetgen::prisoners {

/// Paints one prisoner's hair around a head centred on the origin.
class HairPainter {
  public:
    HairPainter(Pen& pen, const PrisonerStyle& style);

    /// The hair behind the ears and the face (long falls, bun, back curls).
    void paintBack();
    /// The hair over the face (fringe, cap, side patches, front curls).
    void paintFront();

  private:
    void recedingFront();
    void bunBack();
    void bunFront();
    void longBack();
    void longFront();
    void messyFront();
    void curlsBack();
    void curlsFront();
    /// Fine darker strands, clipped to `clip`.
    void strands(const Path& clip, const std::vector<std::vector<Knot>>& lines);

    Pen& pen_;
    const PrisonerStyle& style_;
    Colour hair_;
};

}  // namespace assetgen::prisoners
