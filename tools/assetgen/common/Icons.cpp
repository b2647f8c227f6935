/*
 * Draws each pictogram from a few shapes placed around (cx, cy). Nearly all of them work on a grid
 * where u is a tenth of the size s, so a point at 4.6 * u is 46 px from the centre when s is 100,
 * and negative y offsets lie above the centre. Shapes are painted back to front, so the order of
 * the calls decides what covers what. The functions share only the line width helper and keep no
 * state.
 */
#include "common/Icons.hpp"

#include <cmath>

#include "common/Geometry.hpp"
#include "common/Ink.hpp"
#include "common/Masonry.hpp"
#include "common/Paths.hpp"

namespace assetgen::icons {

namespace {
// The outline is 5% of the icon size but never under 2.5 px: size 120 gives 6, while sizes up to
// 50 all get 2.5.
double ink(double s) {
    return std::max(2.5, s * 0.05);
}
}  // namespace

void flame(cairo_t* cr, double cx, double cy, double s) {
    // The point handed over lies 0.45 s below the centre. For s = 100 that is 45 px down, with the
    // sizes 70, 95 and 6.
    paintFlameShape(cr, cx, cy + s * 0.45, s * 0.7, s * 0.95, s * 0.06);
}

void bolt(cairo_t* cr, double cx, double cy, double s) {
    const Ink i(cr, ink(s));
    const double u = s / 10;
    // The points run down the left side to the tip at (-1.4, 5) and back up the right. The two
    // inner corners near the middle make the zigzag.
    const Path p = paths::polygon({{cx + 1.0 * u, cy - 5 * u},
                                   {cx - 3.2 * u, cy + 0.8 * u},
                                   {cx - 0.2 * u, cy + 0.6 * u},
                                   {cx - 1.4 * u, cy + 5 * u},
                                   {cx + 3.4 * u, cy - 1.2 * u},
                                   {cx + 0.4 * u, cy - 1.0 * u},
                                   {cx + 2.4 * u, cy - 5 * u}});
    i.fill(p, palette::FLAME_HOT);
    // The glint follows the upper left edge but stays inside it, so it leaves the ink line whole.
    i.stroke(openPath({{cx + 0.9 * u, cy - 4.2 * u}, {cx - 1.8 * u, cy + 0.2 * u}}),
             palette::WHITE.withAlpha(0.7), u * 0.5);
}

void gas(cairo_t* cr, double cx, double cy, double s) {
    const Ink i(cr, ink(s));
    const double u = s / 10;
    // The points go clockwise on screen from the lower left, over the humps and back along the
    // base. A new hump must be inserted at its place in this order.
    const Path c = paths::smoothClosed({{cx - 4.6 * u, cy + 1.5 * u},
                                        {cx - 4.2 * u, cy - 1.6 * u},
                                        {cx - 1.8 * u, cy - 2.6 * u},
                                        {cx - 0.6 * u, cy - 4.4 * u},
                                        {cx + 2.2 * u, cy - 3.8 * u},
                                        {cx + 3.2 * u, cy - 1.8 * u},
                                        {cx + 4.8 * u, cy + 0.2 * u},
                                        {cx + 3.8 * u, cy + 3.2 * u},
                                        {cx + 0.4 * u, cy + 3.9 * u},
                                        {cx - 3.0 * u, cy + 3.6 * u}});
    i.fill(c, palette::TOXIC);
    const Ink thin(cr, ink(s) * 0.8);
    // Each pass makes one crossed-out eye from two diagonal strokes. The left eye spans -2.3 to
    // -0.9 and the right one 0.9 to 2.3.
    for (double ex : {-1.6, 1.6}) {
        thin.stroke(
            openPath({{cx + (ex - 0.7) * u, cy - 1.2 * u}, {cx + (ex + 0.7) * u, cy + 0.2 * u}}),
            palette::INK, u * 0.55);
        thin.stroke(
            openPath({{cx + (ex + 0.7) * u, cy - 1.2 * u}, {cx + (ex - 0.7) * u, cy + 0.2 * u}}),
            palette::INK, u * 0.55);
    }
    thin.stroke(openPath({{cx - 1.6 * u, cy + 2.0 * u},
                          {cx - 0.6 * u, cy + 1.4 * u},
                          {cx + 0.4 * u, cy + 2.1 * u},
                          {cx + 1.5 * u, cy + 1.5 * u}}),
                palette::INK, u * 0.5);
    // The tongue comes after the mouth line because its top, at 1.6, must cover part of that line.
    thin.tint(paths::ellipse(cx + 0.6 * u, cy + 2.5 * u, 0.6 * u, 0.9 * u), palette::BLOOD_LIGHT);
}

void sock(cairo_t* cr, double cx, double cy, double s) {
    const Ink i(cr, ink(s));
    const double u = s / 10;
    const Path p = paths::smoothClosed({{cx - 2.6 * u, cy - 4.8 * u},
                                        {cx + 1.2 * u, cy - 4.8 * u},
                                        {cx + 1.4 * u, cy + 0.6 * u},
                                        {cx + 4.4 * u, cy + 2.0 * u},
                                        {cx + 3.8 * u, cy + 4.6 * u},
                                        {cx - 0.6 * u, cy + 4.2 * u},
                                        {cx - 2.8 * u, cy + 2.2 * u}});
    // The steps of Ink::fill are done one by one here so that the stripes can go in between: the
    // shade then falls on them too, and the outline stays on top.
    i.tint(p, palette::BONE);
    i.within(p, [&] {
        // Stripes run from -4 to 5, wider than the sock, and rely on the clip to end at its
        // outline. The dark toe patch is cut in the same way.
        for (double y : {-3.4, -1.2, 1.0})
            i.tint(paths::roundedRect(cx - 4 * u, cy + y * u, 9 * u, 1.1 * u, 0), palette::STOP);
        i.tint(paths::circle(cx + 3.6 * u, cy + 3.4 * u, 0.9 * u), palette::INK.withAlpha(0.85));
    });
    i.shade(p);
    i.edge(p);
    // The cuff is painted last over the sock's top: it covers -5.4 to -3.8, while the sock begins
    // at about -4.8.
    i.fill(paths::roundedRect(cx - 3.0 * u, cy - 5.4 * u, 4.6 * u, 1.6 * u, 0.6 * u),
           palette::BONE);
    // Two zigzags rise to the left of the sock, each swinging 0.6 to the left and back while
    // climbing from -2 to -5.
    for (double x : {-4.8, -3.6})
        i.stroke(openPath({{cx + x * u, cy - 2 * u},
                           {cx + (x - 0.6) * u, cy - 3 * u},
                           {cx + x * u, cy - 4 * u},
                           {cx + (x - 0.6) * u, cy - 5 * u}}),
                 palette::TOXIC_DARK, u * 0.45);
}

void tick(cairo_t* cr, double cx, double cy, double s, Colour colour) {
    const Ink i(cr, ink(s));
    const double u = s / 10;
    const Path p = openPath(
        {{cx - 3.6 * u, cy + 0.2 * u}, {cx - 1.0 * u, cy + 3 * u}, {cx + 3.8 * u, cy - 3.2 * u}});
    // The same path is stroked twice, and the difference in width makes the rim: (3.0 - 1.9) / 2 =
    // 0.55 on each side, or 5.5 px at size 100. This rim scales with the icon and does not use the
    // brush's outline width.
    i.stroke(p, palette::INK, u * 3.0);
    i.stroke(p, colour, u * 1.9);
    // The glint lies on the short arm only, moved slightly up from the middle of the stroke.
    i.stroke(openPath({{cx - 3.2 * u, cy - 0.1 * u}, {cx - 1.2 * u, cy + 2.0 * u}}),
             colour.lighter(0.45), u * 0.5);
}

void cross(cairo_t* cr, double cx, double cy, double s, Colour colour) {
    const Ink i(cr, ink(s));
    const double u = s / 10;
    const Path a = openPath({{cx - 3 * u, cy - 3 * u}, {cx + 3 * u, cy + 3 * u}});
    const Path b = openPath({{cx + 3 * u, cy - 3 * u}, {cx - 3 * u, cy + 3 * u}});
    // Both ink bars go down before either coloured one. Finishing one bar at a time would draw the
    // second bar's ink rim across the colour of the first.
    i.stroke(a, palette::INK, u * 3.0);
    i.stroke(b, palette::INK, u * 3.0);
    i.stroke(a, colour, u * 1.9);
    i.stroke(b, colour, u * 1.9);
    i.stroke(openPath({{cx - 2.6 * u, cy - 2.9 * u}, {cx - 0.8 * u, cy - 1.1 * u}}),
             colour.lighter(0.45), u * 0.5);
}

void house(cairo_t* cr, double cx, double cy, double s) {
    const Ink i(cr, ink(s));
    const double u = s / 10;
    i.fill(paths::polygon({{cx - 3.4 * u, cy - 0.4 * u},
                           {cx + 3.4 * u, cy - 0.4 * u},
                           {cx + 3.4 * u, cy + 4.2 * u},
                           {cx - 3.4 * u, cy + 4.2 * u}}),
           palette::BONE);
    // The door ends at 1.2 + 3.0 = 4.2, level with the bottom of the wall.
    i.fill(paths::roundedRect(cx - 1.1 * u, cy + 1.2 * u, 2.2 * u, 3.0 * u, 0.6 * u),
           palette::WOOD);
    // The roof comes last because its eaves, at 0.4, hang below the wall's top at -0.4 and hide
    // that edge.
    i.fill(paths::polygon(
               {{cx, cy - 4.8 * u}, {cx + 5 * u, cy + 0.4 * u}, {cx - 5 * u, cy + 0.4 * u}}),
           palette::STOP);
}

void speaker(cairo_t* cr, double cx, double cy, double s) {
    const Ink i(cr, ink(s));
    const double u = s / 10;
    i.fill(paths::polygon({{cx - 4.4 * u, cy - 1.6 * u},
                           {cx - 2.2 * u, cy - 1.6 * u},
                           {cx + 0.8 * u, cy - 4.2 * u},
                           {cx + 0.8 * u, cy + 4.2 * u},
                           {cx - 2.2 * u, cy + 1.6 * u},
                           {cx - 4.4 * u, cy + 1.6 * u}}),
           palette::IRON_LIGHT);
    for (double r : {2.4, 4.0}) {
        // The arc opens to the right, about 46 degrees either side of level, around the middle of
        // the cone's wide end. The larger one reaches 0.8 + 4.0 = 4.8, just inside the box before
        // its stroke width is added.
        const Path arc = [=](cairo_t* c) { cairo_arc(c, cx + 0.8 * u, cy, r * u, -0.8, 0.8); };
        i.inkedStroke(arc, palette::BONE, u * 0.6);
    }
}

void scream(cairo_t* cr, double cx, double cy, double s) {
    const Ink i(cr, ink(s));
    const double u = s / 10;
    i.fill(paths::ellipse(cx, cy, 4.0 * u, 4.6 * u), Colour::hex(0xf2c29b));
    i.flat(paths::ellipse(cx, cy + 1.8 * u, 1.5 * u, 2.0 * u), palette::BLOOD_DARK);
    // The tongue spans 2.1 to 3.5 and so stays within the mouth, which runs from -0.2 to 3.8.
    i.tint(paths::ellipse(cx, cy + 2.8 * u, 0.9 * u, 0.7 * u), palette::BLOOD_LIGHT);
    for (double ex : {-1.6, 1.6}) {
        i.flat(paths::circle(cx + ex * u, cy - 1.2 * u, 1.0 * u), palette::WHITE);
        i.tint(paths::circle(cx + ex * u, cy - 1.2 * u, 0.4 * u), palette::INK);
    }
    // The brows mirror each other, and their inner ends are lower than their outer ends.
    i.stroke(openPath({{cx - 2.6 * u, cy - 3.0 * u}, {cx - 0.8 * u, cy - 2.4 * u}}), palette::INK,
             u * 0.5);
    i.stroke(openPath({{cx + 2.6 * u, cy - 3.0 * u}, {cx + 0.8 * u, cy - 2.4 * u}}), palette::INK,
             u * 0.5);
}

void note(cairo_t* cr, double cx, double cy, double s) {
    const Ink i(cr, ink(s));
    const double u = s / 10;
    // The beam climbs 1.2 from left to right. The note heads differ by the same 1.2 (3.4 and 2.2),
    // so moving one end means moving the other.
    i.fill(paths::polygon({{cx - 1.2 * u, cy - 3.8 * u},
                           {cx + 4.0 * u, cy - 5.0 * u},
                           {cx + 4.0 * u, cy - 3.0 * u},
                           {cx - 1.2 * u, cy - 1.8 * u}}),
           palette::BRASS);
    i.fill(paths::roundedRect(cx - 1.6 * u, cy - 3.6 * u, 1.0 * u, 7 * u, 0.3 * u), palette::BRASS);
    i.fill(paths::roundedRect(cx + 3.3 * u, cy - 4.6 * u, 1.0 * u, 6.6 * u, 0.3 * u),
           palette::BRASS);
    // The heads are painted over the lower ends of the stems and hang to their left.
    i.fill(paths::ellipse(cx - 2.6 * u, cy + 3.4 * u, 1.9 * u, 1.4 * u), palette::BRASS);
    i.fill(paths::ellipse(cx + 2.3 * u, cy + 2.2 * u, 1.9 * u, 1.4 * u), palette::BRASS);
}

void skull(cairo_t* cr, double cx, double cy, double s) {
    const Ink i(cr, ink(s));
    const double u = s / 10;
    // Cranium and jaw are passed as one shape, so a single shade is measured over their joint
    // height, about -4.7 to 4.6, instead of one for each.
    i.fill(paths::both(paths::ellipse(cx, cy - 0.8 * u, 4.2 * u, 3.9 * u),
                       paths::roundedRect(cx - 2.4 * u, cy + 1.2 * u, 4.8 * u, 3.4 * u, 1.0 * u)),
           palette::BONE);
    for (double ex : {-1.7, 1.7})
        i.tint(paths::ellipse(cx + ex * u, cy - 0.6 * u, 1.2 * u, 1.35 * u), palette::INK);
    i.tint(paths::polygon(
               {{cx, cy + 0.9 * u}, {cx - 0.7 * u, cy + 2.0 * u}, {cx + 0.7 * u, cy + 2.0 * u}}),
           palette::INK);
    // Three lines divide the jaw, 4.8 wide, into four teeth of 1.2.
    for (double tx : {-1.2, 0.0, 1.2})
        i.stroke(openPath({{cx + tx * u, cy + 3.0 * u}, {cx + tx * u, cy + 4.4 * u}}), palette::INK,
                 u * 0.35);
}

void gear(cairo_t* cr, double cx, double cy, double s) {
    const Ink i(cr, ink(s));
    const double u = s / 10;
    std::vector<Point> p;
    for (int k = 0; k < 32; ++k) {
        const double a = k * TAU / 32;
        // The points go in pairs: k = 0 and 1 lie on the outer radius, 2 and 3 on the inner, and
        // so on. The 32 points therefore give 8 teeth with flat tops. The point count must stay a
        // multiple of 4 for the pattern to close evenly.
        const double r = (k / 2) % 2 ? 3.6 * u : 4.7 * u;
        p.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    i.fill(paths::polygon(p), palette::IRON_LIGHT);
    // The hub is a dark disc painted on top, not a hole, so the background does not show through.
    i.flat(paths::circle(cx, cy, 1.5 * u), palette::IRON_DARK);
}

void question(cairo_t* cr, double cx, double cy, double s) {
    const Ink i(cr, ink(s));
    const double u = s / 10;
    const Path hook = [=](cairo_t* c) {
        // The arc starts just below level on the left, runs clockwise over the top and ends at the
        // lower right. The line then joins that end to the stem's foot below the centre.
        cairo_arc(c, cx, cy - 1.6 * u, 2.4 * u, -3.4, 0.9);
        cairo_line_to(c, cx, cy + 1.6 * u);
    };
    i.inkedStroke(hook, palette::BRASS, u * 1.4);
    i.flat(paths::circle(cx, cy + 3.9 * u, 1.0 * u), palette::BRASS);
}

void star(cairo_t* cr, double cx, double cy, double s, Colour colour) {
    const Ink i(cr, ink(s));
    // The angle of minus a quarter turn points straight up, as y grows downwards. At size 100 the
    // two radii are 48 and 22.
    i.fill(paths::star(cx, cy, s * 0.48, s * 0.22, 5, -TAU / 4), colour);
}

void hand(cairo_t* cr, double cx, double cy, double s) {
    const Ink i(cr, ink(s));
    const double u = s / 10;
    const Colour skin = Colour::hex(0xf2c29b);
    // The corner radius is half the finger's width, which makes the tip round. The palm is painted
    // next and covers the finger's lower end.
    i.fill(paths::roundedRect(cx - 0.9 * u, cy - 4.8 * u, 1.8 * u, 5.6 * u, 0.9 * u), skin);
    i.fill(paths::smoothClosed({{cx - 3.2 * u, cy - 0.6 * u},
                                {cx + 3.0 * u, cy - 1.0 * u},
                                {cx + 3.2 * u, cy + 3.0 * u},
                                {cx + 0.4 * u, cy + 4.8 * u},
                                {cx - 2.8 * u, cy + 3.4 * u}}),
           skin);
    // Two short creases mark the folded fingers beside the pointing one.
    for (double x : {0.6, 2.2})
        i.stroke(openPath({{cx + x * u, cy - 0.6 * u}, {cx + x * u, cy + 0.8 * u}}), palette::INK,
                 u * 0.3);
}

void phone(cairo_t* cr, double cx, double cy, double s) {
    const Ink i(cr, ink(s));
    const double u = s / 10;
    cairo_save(cr);
    // With the origin moved to the centre, the turn of 0.35 radians (about 20 degrees clockwise)
    // is about the phone's own middle.
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, 0.35);
    i.fill(paths::roundedRect(-2.6 * u, -4.6 * u, 5.2 * u, 9.2 * u, 1.0 * u), palette::IRON_DARK);
    i.flat(paths::roundedRect(-2.0 * u, -3.6 * u, 4.0 * u, 6.8 * u, 0.4 * u),
           palette::VOLT.darker(0.8));
    // The arcs below use cx and cy directly, so the shift and turn must be undone first.
    cairo_restore(cr);
    // The two marks are equally long, 1 radian each, and lie almost opposite each other. Each
    // needs its own pair of angles because cairo_arc always runs towards the larger angle.
    for (double side : {-1.0, 1.0}) {
        const Path arc = [=](cairo_t* c) {
            if (side < 0)
                cairo_arc(c, cx, cy, 5.2 * u, 2.5, 3.5);
            else
                cairo_arc(c, cx, cy, 5.2 * u, -0.6, 0.4);
        };
        i.inkedStroke(arc, palette::BONE, u * 0.45);
    }
}

void lever(cairo_t* cr, double cx, double cy, double s) {
    const Ink i(cr, ink(s));
    const double u = s / 10;
    i.inkedStroke(openPath({{cx, cy + 2.6 * u}, {cx + 2.2 * u, cy - 2.8 * u}}), palette::IRON_LIGHT,
                  u * 0.9);
    // Knob and stand are painted after the rod so that they hide its two ends.
    i.fill(paths::circle(cx + 2.4 * u, cy - 3.2 * u, 1.5 * u), palette::STOP);
    i.fill(paths::roundedRect(cx - 4.2 * u, cy + 2.0 * u, 8.4 * u, 2.4 * u, 0.8 * u),
           palette::IRON);
}

void prisoner(cairo_t* cr, double cx, double cy, double s) {
    const Ink i(cr, ink(s));
    const double u = s / 10;
    i.fill(paths::ellipse(cx, cy + 0.4 * u, 3.6 * u, 4.0 * u), Colour::hex(0xf2c29b));
    for (double ex : {-1.3, 1.3}) {
        i.flat(paths::circle(cx + ex * u, cy - 0.4 * u, 0.9 * u), palette::WHITE);
        // The pupils sit 0.2 below the middle of the whites, so the eyes look slightly down.
        i.tint(paths::circle(cx + ex * u, cy - 0.2 * u, 0.4 * u), palette::INK);
    }
    i.flat(paths::ellipse(cx, cy + 2.3 * u, 1.0 * u, 0.7 * u), palette::BLOOD_DARK);
    // The bars must come last to stand in front of the face. They are 2 apart, and the inner two
    // cross the inner part of each eye.
    for (double bx : {-3.0, -1.0, 1.0, 3.0})
        i.inkedStroke(openPath({{cx + bx * u, cy - 4.8 * u}, {cx + bx * u, cy + 4.8 * u}}),
                      palette::IRON_LIGHT, u * 0.55);
}

void arrow(cairo_t* cr, double cx, double cy, double s, int dir, Colour colour) {
    const Ink i(cr, ink(s));
    // The direction goes into the horizontal unit only, which mirrors the arrow: at size 100, dir
    // -1 makes u = -10 and puts the tip at cx - 46, while v stays 10. Any value but -1 or 1 would
    // also stretch it, and 0 would flatten it to a line.
    const double u = s / 10 * dir;
    const double v = s / 10;
    const Path p = paths::polygon({{cx + 4.6 * u, cy},
                                   {cx - 0.4 * u, cy - 4.4 * v},
                                   {cx - 0.4 * u, cy - 1.8 * v},
                                   {cx - 4.2 * u, cy - 1.8 * v},
                                   {cx - 4.2 * u, cy + 1.8 * v},
                                   {cx - 0.4 * u, cy + 1.8 * v},
                                   {cx - 0.4 * u, cy + 4.4 * v}});
    i.fill(p, colour);
    i.gloss(p, 0.3);
}

void stopwatch(cairo_t* cr, double cx, double cy, double s) {
    const Ink i(cr, ink(s));
    const double u = s / 10;
    // The button ends at -3.6, exactly where the dial starts (0.6 - 4.2), and the dial's outline
    // then covers the joint.
    i.fill(paths::roundedRect(cx - 1.0 * u, cy - 5.0 * u, 2.0 * u, 1.4 * u, 0.3 * u),
           palette::IRON);
    i.fill(paths::circle(cx, cy + 0.6 * u, 4.2 * u), palette::BONE);
    // Both hands start at the dial's centre, which is 0.6 below the icon's centre.
    i.stroke(openPath({{cx, cy + 0.6 * u}, {cx, cy - 2.4 * u}}), palette::INK, u * 0.5);
    i.stroke(openPath({{cx, cy + 0.6 * u}, {cx + 1.8 * u, cy + 1.4 * u}}), palette::STOP, u * 0.5);
}

}  // namespace assetgen::icons
