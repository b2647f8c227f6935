#pragma once
// The brush of the artwork: bold ink outlines, flat colours and one soft shade.

#include <cairo.h>

#include <functional>

#include "common/Colour.hpp"
#include "common/Paths.hpp"

namespace assetgen {

/// Paints outlined, shaded shapes on a context in design pixels.
class Ink {
  public:
    /// Paints on `cr` with ink lines `outline` pixels wide.
    explicit Ink(cairo_t* cr, double outline = OUTLINE);

    cairo_t* cr() const { return cr_; }
    double outline() const { return outline_; }

    /// Fills `shape` with `base`, darkens its lower part softly and outlines it.
    void fill(const Path& shape, Colour base) const;
    /// Fills with one flat colour and outlines.
    void flat(const Path& shape, Colour colour) const;
    /// Fills without an outline (tints, glows, highlights).
    void tint(const Path& shape, Colour colour) const;
    /// Draws the ink outline of `shape` only.
    void edge(const Path& shape, Colour colour = palette::INK) const;
    /// The soft shade alone: darkens the lower `depth` share of `shape`.
    void shade(const Path& shape, double depth = SHADE_DEPTH, double strength = 0.34) const;
    /// A light gloss along the upper part of `shape`.
    void gloss(const Path& shape, double strength = 0.22) const;
    /// Paints a vertical gradient from `top` to `bottom` over `shape`, the stops given as
    /// shares of the shape's height.
    void wash(const Path& shape, Colour top, double topStop, Colour bottom,
              double bottomStop) const;
    /// A stroke `width` pixels wide with round caps and joins, no outline.
    void stroke(const Path& path, Colour colour, double width) const;
    /// A stroke with an ink rim: the ink line `width + 2 * outline`, the colour inside.
    void inkedStroke(const Path& path, Colour colour, double width) const;
    /// Runs `draw` with the context clipped to `clip` (restored afterwards).
    void within(const Path& clip, const std::function<void()>& draw) const;

    /// Share of a shape's height that the soft shade covers.
    static constexpr double SHADE_DEPTH = 0.5;

  private:
    cairo_t* cr_;
    double outline_;
};

/// Paints the whole clip with a linear gradient from `start` at `from` to `end` at `to`.
void paintLinearWash(cairo_t* cr, Point from, Point to, Colour start, Colour end);

}  // namespace assetgen
