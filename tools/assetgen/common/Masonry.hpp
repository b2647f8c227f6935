#pragma once
// The dungeon's stonework and light: block walls, flagstone floors, torches, vignettes.

#include <cairo.h>

#include "common/Colour.hpp"
#include "common/Geometry.hpp"

namespace assetgen {

class Random;

/// Paints a wall of rough stone blocks in rows `rowH` high over `area` (mortar between).
void paintStoneWall(cairo_t* cr, Rect area, Random& random, Colour stone, double rowH);
/// Paints a flagstone floor over `area`, rows growing towards the viewer.
void paintFloor(cairo_t* cr, Rect area, Random& random, Colour stone);
/// Darkens the edges of a w x h picture; `strength` is the opacity at the corners.
void paintVignette(cairo_t* cr, double w, double h, double strength);
/// A warm glow of torch light around (cx, cy).
void paintTorchLight(cairo_t* cr, double cx, double cy, double radius, double strength);
/// A wall torch: iron bracket, wooden shaft and a flame whose top is near (cx, top).
/// `flicker` in [0, 1) varies the flame's tongues.
void paintTorch(cairo_t* cr, double cx, double top, double scale, double flicker);
/// A layered cartoon flame (red rim, orange body, yellow core) standing on (cx, base).
void paintFlameShape(cairo_t* cr, double cx, double base, double w, double h, double lean);

}  // namespace assetgen
