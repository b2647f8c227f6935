/*
 * Builds a head picture from back to front on one shared pen, so each layer hides the edges of the
 * one before. HairPainter and FacePainter are each called twice, because the face lies between two
 * layers of hair.
 */
#include "prisoners/HeadPainter.hpp"

#include "prisoners/FacePainter.hpp"
#include "prisoners/HairPainter.hpp"
#include "prisoners/Silhouettes.hpp"
#include "prisoners/WoundPainter.hpp"

namespace assetgen::prisoners {

HeadPainter::HeadPainter(Pen& pen, const PrisonerStyle& style, const Look& look)
    : pen_(pen), style_(style), look_(look) {}

void HeadPainter::paint() {
    const Colour skin = style_.colours.skin;
    HairPainter hair(pen_, style_);
    FacePainter face(pen_, style_, look_);
    hair.paintBack();
    pen_.fill(earPieces(), skin, 0.05);
    for (double s : {-1.0, 1.0})
        pen_.line(
            [s](cairo_t* cr) {
                cairo_move_to(cr, s * 0.78, -0.02);
                cairo_curve_to(cr, s * 0.88, 0.0, s * 0.88, 0.16, s * 0.8, 0.18);
            },
            0.5);
    pen_.fill(facePath(style_), skin, 0.1);
    face.paintFeatures();
    hair.paintFront();
    face.paintOverHair();
    // Damage 0 and 1 give no bump; painted last, it lies over the front hair.
    if (look_.damage >= 2) {
        WoundPainter wounds(pen_, skin);
        wounds.bump({0.3, -0.86}, 0.14);
    }
}

}  // namespace assetgen::prisoners
