#pragma once
// Text of the artwork, laid out by pango in the DejaVu fonts and drawn as cartoon
// lettering: a fill, a bold ink rim and a drop shadow.

#include <cairo.h>

#include <string>

#include "common/Colour.hpp"

namespace assetgen {

/// A DejaVu face and size.
struct Font {
    std::string family = "DejaVu Sans";
    double size = 32;  ///< pixels
    bool bold = true;
    bool condensed = false;
    bool italic = false;
};

/// How lettering is painted.
struct TextLook {
    Colour fill = palette::BONE;
    Colour rim = palette::INK;
    double rimWidth = OUTLINE;  ///< width of the ink rim outside the glyphs
    double shadow = 4;          ///< drop shadow offset, 0 for none

    /// Flat `fill` only: no rim, no shadow (print on paper, review labels).
    static constexpr TextLook plain(Colour fill) { return {fill, palette::INK, 0, 0}; }
};

/// The inked size of a laid-out text.
struct TextSize {
    double w = 0, h = 0;
};

/// Lays out and paints single lines and paragraphs with pango.
class Lettering {
  public:
    /// Paints on `cr`.
    explicit Lettering(cairo_t* cr);

    /// The size of one line of `text` in `font` (logical extents).
    TextSize measure(const std::string& text, const Font& font) const;
    /// The largest size up to `font.size` at which `text` fits into `maxW` pixels.
    Font fitted(const std::string& text, Font font, double maxW) const;
    /// Paints one line of `text` centred on (cx, cy).
    void centred(const std::string& text, const Font& font, const TextLook& look, double cx,
                 double cy) const;
    /// Paints one line of `text` with its top-left corner at (x, y).
    void topLeft(const std::string& text, const Font& font, const TextLook& look, double x,
                 double y) const;
    /// Paints one line of `text` with its left edge at x, vertically centred on cy.
    void leftAligned(const std::string& text, const Font& font, const TextLook& look, double x,
                     double cy) const;
    /// Paints pango markup wrapped to `width`, top-left at (x, y), with a flat colour and no
    /// rim; `centre` centres every line. Returns the painted height.
    double paragraph(const std::string& markup, const Font& font, Colour colour, double x, double y,
                     double width, bool centre = false) const;

    /// Adds the outline of `text` to the current path, its inked box centred on (cx, cy).
    void glyphPath(const std::string& text, const Font& font, double cx, double cy) const;

  private:
    cairo_t* cr_;
};

}  // namespace assetgen
