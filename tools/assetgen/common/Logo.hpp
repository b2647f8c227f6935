#pragma once
// The game's logo: the word TANTRUM in bouncy, dripping cartoon letters, with a prisoner's
// silhouette hanging from it in chains.

#include <cairo.h>

namespace assetgen {

/// Paints the word centred on (cx, cy), `width` pixels wide.
void paintLogoWord(cairo_t* cr, double cx, double cy, double width);
/// Paints a chained prisoner silhouette whose wrists hang at y `wristY`, chains starting at
/// `chainTop`; `scale` 1 is about 300 x 360 px.
void paintPrisonerSilhouette(cairo_t* cr, double cx, double chainTop, double wristY, double scale);
/// The word with the silhouette hanging below it; `top` is the word's top edge.
void paintLogo(cairo_t* cr, double cx, double top, double width);

}  // namespace assetgen
