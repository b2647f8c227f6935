#pragma once
// Outlines of shapes, as functions that add a closed path to a cairo context.

#include <cairo.h>

#include <functional>
#include <vector>

namespace assetgen {

class Random;

/// Adds one or more closed sub-paths to the context's current path.
using Path = std::function<void(cairo_t*)>;

struct Point {
    double x = 0, y = 0;
};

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
