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
    /// Paints with `pen` on skin of colour `skin`.
    WoundPainter(Pen& pen, Colour skin);

    /// Paints the marks of `wounds` that show at `damage`. Marks where `onCloth` is true
    /// become what cloth shows (soot, rips); plasters go on skin only.
    void paint(const std::vector<Wound>& wounds, int damage,
               const std::function<bool(Point)>& onCloth);

    /// A purple bruise about `size` units across, turned by `angle` degrees.
    void bruise(Point at, double size, double angle);
    /// A sticking plaster `size` units long, turned by `angle` degrees.
    void plaster(Point at, double size, double angle);
    /// Three red scratches `size` units long, turned by `angle` degrees.
    void scratches(Point at, double size, double angle);
    /// A jagged rip `size` units across in cloth, showing bruised skin below.
    void tear(Point at, double size, double angle);
    /// A smudge of soot about `size` units across.
    void soot(Point at, double size);
    /// The dark ring of a black eye around an eye centred on `eye`.
    void blackEye(Point eye);
    /// A bump swelling out of the head.
    void bump(Point at, double size);

  private:
    /// Runs `draw` with the origin at `at` and the axes turned by `angle` degrees.
    void placed(Point at, double angle, const std::function<void()>& draw);

    Pen& pen_;
    Colour skin_;
};

}  // namespace assetgen::prisoners
