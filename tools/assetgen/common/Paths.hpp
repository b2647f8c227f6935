#pragma once
// Outlines of shapes. The `...Path` functions add a sub-path to the current path of a cairo
// context at once, in its user units; the `paths::` builders return a Path that adds it
// when a brush paints it.

#include <cairo.h>

#include <functional>
#include <vector>

#include "common/Geometry.hpp"

namespace assetgen {

class Random;

/// Adds one or more closed sub-paths to the context's current path.
using Path = std::function<void(cairo_t*)>;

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

/// An open path (a polyline) through `points`, for strokes.
Path openPath(std::vector<Point> points);

namespace paths {

/// A rectangle with corners rounded by `r`.
Path roundedRect(double x, double y, double w, double h, double r);
/// A circle.
Path circle(double cx, double cy, double r);
/// An axis-aligned ellipse.
Path ellipse(double cx, double cy, double rx, double ry);
/// A closed polygon through `points`.
Path polygon(std::vector<Point> points);
/// A closed smooth curve through `points` (Catmull-Rom turned into Bezier segments).
Path smoothClosed(std::vector<Point> points);
/// A star of `n` points between radii `inner` and `outer`, first point at `turn` radians.
Path star(double cx, double cy, double outer, double inner, int n, double turn);
/// A lumpy cartoon splash: a blob with `spikes` rounded arms of random length.
Path splash(Random& random, double cx, double cy, double r, int spikes);
/// A cloud of `n` bumps around an ellipse.
Path cloud(Random& random, double cx, double cy, double rx, double ry, int n);
/// Both paths, one after the other (drawn as one shape with the winding rule).
Path both(Path a, Path b);

}  // namespace paths
}  // namespace assetgen
