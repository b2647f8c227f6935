#pragma once
// Small pictograms shared by buttons, the control panel, the help page and the dialogs.
// Each is drawn centred on (cx, cy) and fits a box of about s x s pixels.

#include <cairo.h>

#include "common/Colour.hpp"

namespace assetgen::icons {

void flame(cairo_t* cr, double cx, double cy, double s);
void bolt(cairo_t* cr, double cx, double cy, double s);
/// A toxic cloud with a sick face.
void gas(cairo_t* cr, double cx, double cy, double s);
/// A striped smelly sock.
void sock(cairo_t* cr, double cx, double cy, double s);
void tick(cairo_t* cr, double cx, double cy, double s, Colour colour = palette::GO);
void cross(cairo_t* cr, double cx, double cy, double s, Colour colour = palette::STOP);
void house(cairo_t* cr, double cx, double cy, double s);
void speaker(cairo_t* cr, double cx, double cy, double s);
/// A screaming cartoon face.
void scream(cairo_t* cr, double cx, double cy, double s);
void note(cairo_t* cr, double cx, double cy, double s);
void skull(cairo_t* cr, double cx, double cy, double s);
void gear(cairo_t* cr, double cx, double cy, double s);
void question(cairo_t* cr, double cx, double cy, double s);
void star(cairo_t* cr, double cx, double cy, double s, Colour colour = palette::BRASS);
/// A pointing hand (drag).
void hand(cairo_t* cr, double cx, double cy, double s);
/// A phone tilted to one side with motion marks.
void phone(cairo_t* cr, double cx, double cy, double s);
/// A lever in its stand.
void lever(cairo_t* cr, double cx, double cy, double s);
/// A prisoner's face behind bars.
void prisoner(cairo_t* cr, double cx, double cy, double s);
/// A thick arrow pointing left (dir -1) or right (dir +1).
void arrow(cairo_t* cr, double cx, double cy, double s, int dir, Colour colour);
/// A stopwatch (hold).
void stopwatch(cairo_t* cr, double cx, double cy, double s);

}  // namespace assetgen::icons
