#pragma once
// Path builders for the prisoner artwork: each adds one closed or open sub-path to the
// current path of a cairo context, in the context's user units.

#include <cairo.h>

#include <vector>

#include "common/Paths.hpp"

namespace assetgen::prisoners {

/// A point of a smooth outline; a corner point keeps a sharp angle.
struct Knot {
    double x = 0, y = 0;
    bool corner = false;
};

/// A circle.
void circlePath(cairo_t* cr, Point c, double r);
/// An axis-aligned ellipse.
void ellipsePath(cairo_t* cr, Point c, double rx, double ry);
/// An ellipse turned by `angle` radians about its centre.
void turnedEllipsePath(cairo_t* cr, Point c, double rx, double ry, double angle);
/// The hull of two circles: a limb from `a` (radius ra) to `b` (radius rb).
void capsulePath(cairo_t* cr, Point a, double ra, Point b, double rb);
/// A rectangle with rounded corners of radius r, centred on c.
void roundedRectPath(cairo_t* cr, Point c, double halfW, double halfH, double r);
/// A heart `size` units across, centred on c.
void heartPath(cairo_t* cr, Point c, double size);
/// A closed smooth curve through the knots (Catmull-Rom, sharp at corner knots).
void smoothClosedPath(cairo_t* cr, const std::vector<Knot>& knots);
/// An open smooth curve through the knots.
void smoothOpenPath(cairo_t* cr, const std::vector<Knot>& knots);
/// A closed outline symmetric about x = 0, given by its right half from top to bottom
/// (the first and last knots should lie on x = 0).
void mirroredPath(cairo_t* cr, const std::vector<Knot>& rightHalf);

/// The knots mirrored about x = 0, in reverse order (the left half of a mirrored path).
std::vector<Knot> mirrorKnots(const std::vector<Knot>& knots);

}  // namespace assetgen::prisoners
