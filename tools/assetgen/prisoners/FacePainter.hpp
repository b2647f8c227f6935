#pragma once
// Paints the five expressions (calm, worried, surprised, pain, knocked out) and the
// damage a face shows.

#include "prisoners/Look.hpp"
#include "prisoners/Pen.hpp"
#include "prisoners/PrisonerStyle.hpp"

namespace assetgen::prisoners {

/// Paints the features of one face centred on the origin.
class FacePainter {
  public:
    /// Paints with `pen`; the style and look must outlive the painter.
    FacePainter(Pen& pen, const PrisonerStyle& style, const Look& look);

    /// Eyes, nose, mouth, facial hair and the marks on the cheeks (under the fringe).
    void paintFeatures();
    /// Eyebrows, glasses and drops of sweat or tears (over the fringe).
    void paintOverHair();

  private:
    void eyes();
    void openEye(double x);
    void squeezedEye(double x);
    void crossedEye(double x);
    void lashes(double x);
    void brows();
    void nose();
    void mouth();
    void smile();
    void wavyMouth();
    void roundMouth();
    void screamMouth();
    void knockedOutMouth();
    void stubble();
    void moustache();
    void glasses();
    void drops();
    void cheekMarks();
    /// One eyebrow from its inner end over `mid` to its outer end (right-hand side).
    void brow(Point inner, Point mid, Point outer);

    Pen& pen_;
    const PrisonerStyle& style_;
    const Look& look_;
};

}  // namespace assetgen::prisoners
