#pragma once
// The brush of the prisoner artwork: bold ink outlines, flat colours, one soft shade.

#include <cairo.h>

#include <functional>
#include <vector>

#include "common/Colour.hpp"
#include "common/Ink.hpp"
#include "common/Paths.hpp"

namespace assetgen::prisoners {

/// The prisoners are outlined with the same ink as every other picture.
using palette::INK;

/// Paints outlined, shaded shapes on a context whose user space is in picture units. The
/// outline under a union of pieces and the soft rim shade are the prisoners' own; strokes,
/// tints and clips are the shared Ink's.
class Pen {
  public:
    /// Paints on `cr`; `outline` is the ink width in the context's user units.
    Pen(cairo_t* cr, double outline);

    /// The context painted on (not owned).
    cairo_t* cr() const { return ink_.cr(); }
    /// The ink width in user units.
    double outline() const { return ink_.outline(); }

    /// Fills the union of `pieces` with `base`, shades its lower right rim `shadeDepth`
    /// units deep and draws one ink outline around the union.
    void fill(const std::vector<Path>& pieces, Colour base, double shadeDepth = SHADE_DEPTH);
    /// The same for one shape.
    void fill(const Path& piece, Colour base, double shadeDepth = SHADE_DEPTH);
    /// Fills with one flat colour and outlines.
    void flat(const Path& piece, Colour colour);
    /// Fills without outline (tints, glows, highlights).
    void tint(const Path& piece, Colour colour) { ink_.tint(piece, colour); }
    /// An ink line `weight` times the outline width, round caps.
    void line(const Path& path, double weight = DETAIL_WEIGHT, Colour colour = INK);
    /// A coloured stroke `width` units wide with an ink outline (straps, brows, frames).
    void ribbon(const Path& path, Colour colour, double width) {
        ink_.inkedStroke(path, colour, width);
    }
    /// A coloured stroke `width` units wide, round caps, no outline.
    void stroke(const Path& path, Colour colour, double width) { ink_.stroke(path, colour, width); }
    /// Darkens the lower right rim of the union of `pieces`, `depth` units deep, with a
    /// soft edge; used over shapes painted flat in several colours (garments on a body).
    void shadeRim(const std::vector<Path>& pieces, double depth = SHADE_DEPTH);
    /// Runs `draw` clipped to `clip`.
    void within(const Path& clip, const std::function<void()>& draw) { ink_.within(clip, draw); }

    /// The default depth of the shaded rim, in units.
    static constexpr double SHADE_DEPTH = 0.09;
    /// Inner detail lines are this fraction of the outline.
    static constexpr double DETAIL_WEIGHT = 0.6;

  private:
    void build(const Path& piece) const;

    Ink ink_;
};

}  // namespace assetgen::prisoners
