#pragma once
// Iron and wood of the dungeon: rivets, riveted plates, chains, rings, planks and signs.

#include <cairo.h>

#include "common/Colour.hpp"
#include "common/Geometry.hpp"
#include "common/Paths.hpp"

namespace assetgen {

class Random;

/// A round rivet head of radius r.
void paintRivet(cairo_t* cr, double cx, double cy, double r);
/// A riveted plate: rounded rectangle in `metal`, rivets every `spacing` px along an inset
/// border (none when spacing is 0).
void paintPlate(cairo_t* cr, Rect r, double radius, Colour metal, double spacing);
/// An iron chain of links `link` px long from a to b.
void paintChain(cairo_t* cr, Point a, Point b, double link, Colour metal = palette::IRON);
/// An iron ring (shackle eye) of outer radius r.
void paintRing(cairo_t* cr, double cx, double cy, double r, Colour metal = palette::IRON);
/// One wooden plank with grain and knots.
void paintPlank(cairo_t* cr, Rect r, Random& random, Colour wood);
/// A wooden sign of `planks` horizontal planks with iron corner brackets and nails.
void paintSign(cairo_t* cr, Rect r, Random& random, Colour wood, int planks);
/// A parchment sheet with soft burnt edges.
void paintParchment(cairo_t* cr, Rect r, Random& random);

}  // namespace assetgen
