#pragma once
// Draws the cartoon damage: bruises, plasters, scratches, torn cloth, soot, black eyes.

#include <functional>
#include <vector>

#include "prisoners/Pen.hpp"
#include "prisoners/Wounds.hpp"

namespace assetgen::prisoners {

/// Paints damage marks with one pen onto skin of one colour.
class WoundPainter {
  public:
    WoundPainter(Pen& pen, Colour skin);

    /// Paints the marks of `wounds` that show at `damage`. Marks where `onCloth` is true
    /// become what cloth shows (soot, rips); plasters go on skin only.
    void paint(const std::vector<Wound>& wounds, int damage,
               const std::function<bool(Pt)>& onCloth);

    void bruise(Pt at, double size, double angle);
    void plaster(Pt at, double size, double angle);
    void scratches(Pt at, double size, double angle);
    /// A jagged rip in cloth showing the skin below, with a bruise in it.
    void tear(Pt at, double size, double angle);
    void soot(Pt at, double size);
    /// The dark ring of a black eye around an eye centred on `eye`.
    void blackEye(Pt eye);
    /// A bump swelling out of the head.
    void bump(Pt at, double size);

  private:
    /// Runs `draw` with the origin at `at` and the axes turned by `angle` degrees.
    void placed(Pt at, double angle, const std::function<void()>& draw);

    Pen& pen_;
    Colour skin_;
};

}  // namespace assetgen::prisoners
