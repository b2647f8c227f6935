/*
 * Builds dungeon scenery from random stone blocks, gradients and layered flame shapes. Wall and
 * floor share one scheme: clip to the area, flood it with mortar, then lay blocks that overhang
 * the edges and leave gaps where the mortar shows. Their variation is drawn from the caller's
 * generator, so an added or removed draw changes the blocks that follow. The light effects paint
 * the whole current clip and restore the context afterwards, and the torch combines such a glow
 * with its metalwork and a flame.
 */
#include "common/Masonry.hpp"

#include <algorithm>
#include <cmath>

#include "common/Ink.hpp"
#include "common/Random.hpp"

namespace assetgen {

namespace {

// One draw sets the tone both ways: 0.1 becomes lighter(0.1) and -0.1 becomes darker(0.9).
void paintBlock(const Ink& ink, Random& random, Rect b, Colour stone) {
    const double tone = random.range(-0.13, 0.13);
    const Colour c = tone > 0 ? stone.lighter(tone) : stone.darker(1 + tone);
    const Path block = paths::roundedRect(b.x, b.y, b.w, b.h, std::min(b.h, b.w) * 0.16);
    ink.tint(block, c);
    ink.shade(block, 0.45, 0.38);
    ink.stroke(openPath({{b.x + 6, b.bottom() - 7}, {b.x + 6, b.y + 5}, {b.right() - 8, b.y + 5}}),
               c.lighter(0.22).withAlpha(0.8), 2.5);
    // A crack starts 4 below the top edge and falls in three steps of 15 to 30% of the height. On
    // a block 40 high it ends 22 to 40 down.
    if (random.chance(0.22)) {
        double x = b.x + random.range(0.2, 0.8) * b.w, y = b.y + 4;
        std::vector<Point> crack{{x, y}};
        for (int i = 0; i < 3; ++i) {
            x += random.range(-10, 10);
            y += b.h * random.range(0.15, 0.3);
            crack.push_back({x, y});
        }
        ink.stroke(openPath(crack), stone.darker(0.45).withAlpha(0.9), 2);
    }
    for (int i = 0; i < 3; ++i)
        ink.tint(paths::circle(b.x + random.range(0.1, 0.9) * b.w,
                               b.y + random.range(0.2, 0.8) * b.h, random.range(1.2, 2.6)),
                 c.darker(0.7).withAlpha(0.7));
    // The outline comes last so that it lies over the cracks and specks.
    Ink(ink.cr(), DETAIL).edge(block, palette::INK.withAlpha(0.85));
}

/// Clips to `area` and fills it with mortar; the caller restores the context.
void beginMasonry(cairo_t* cr, Rect area) {
    cairo_save(cr);
    cairo_rectangle(cr, area.x, area.y, area.w, area.h);
    cairo_clip(cr);
    palette::MORTAR.use(cr);
    cairo_paint(cr);
}

}  // namespace

void paintStoneWall(cairo_t* cr, Rect area, Random& random, Colour stone, double rowH) {
    const Ink ink(cr);
    beginMasonry(cr, area);
    // Starting up to half a row above the area varies where the first course is cut; the clip
    // trims the overhang. `rowH` must be above zero, as both loops advance by it.
    for (double y = area.y - random.range(0, rowH * 0.5); y < area.bottom(); y += rowH) {
        // The row step stays `rowH` while blocks may be shorter, so mortar joints vary: for rowH
        // 60, blocks are 50 to 56 high and the gaps 4 to 10.
        const double h = rowH * random.range(0.9, 1.0);
        for (double x = area.x - random.range(0, rowH); x < area.right();) {
            const double w = rowH * random.range(1.1, 2.1);
            paintBlock(ink, random, {x + 2, y + 2, w - 4, h - 4}, stone);
            x += w;
        }
    }
    cairo_restore(cr);
}

void paintFloor(cairo_t* cr, Rect area, Random& random, Colour stone) {
    const Ink ink(cr);
    beginMasonry(cr, area);
    double rowH = 34;
    // `y` advances by the old height before it grows, so rows meet without overlap: 34, 45.9, then
    // about 62. A floor 150 high gets four rows, the last one cut by the clip.
    for (double y = area.y; y < area.bottom(); y += rowH, rowH *= 1.35) {
        const double h = rowH;
        for (double x = area.x - random.range(0, 3 * h); x < area.right();) {
            const double w = h * random.range(2.2, 3.4);
            paintBlock(ink, random, {x + 2, y + 2, w - 4, h - 4}, stone);
            x += w;
        }
    }
    const Colour dark{0.05, 0.02, 0.05, 0.75};
    paintLinearWash(cr, {0, area.y}, {0, area.y + 90}, dark, dark.withAlpha(0));
    cairo_restore(cr);
    // Drawn after the clip is lifted, since half of this line's width lies above the area.
    Ink(cr, OUTLINE).stroke(openPath({{area.x, area.y}, {area.right(), area.y}}), palette::INK, 6);
}

void paintVignette(cairo_t* cr, double w, double h, double strength) {
    cairo_save(cr);
    cairo_translate(cr, w / 2, h / 2);
    // The picture now spans -1 to 1 on both axes, so the round gradient becomes an ellipse fitted
    // to it. Corners lie at 1.41, just inside the outer radius 1.45, and get about 97% of
    // `strength`. Neither `w` nor `h` may be zero, because cairo rejects such a scale.
    cairo_scale(cr, w / 2, h / 2);
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0.35, 0, 0, 1.45);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.03, 0.01, 0.04, 0);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.03, 0.01, 0.04, strength);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

void paintTorchLight(cairo_t* cr, double cx, double cy, double radius, double strength) {
    cairo_save(cr);
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
    cairo_pattern_add_color_stop_rgba(g, 0, 1.0, 0.62, 0.22, strength);
    cairo_pattern_add_color_stop_rgba(g, 0.45, 1.0, 0.45, 0.12, strength * 0.45);
    cairo_pattern_add_color_stop_rgba(g, 1, 1.0, 0.4, 0.1, 0);
    cairo_set_source(cr, g);
    // Adding only brightens what is already there. The last stop is fully transparent, so pixels
    // beyond `radius` stay unchanged.
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

void paintFlameShape(cairo_t* cr, double cx, double base, double w, double h, double lean) {
    const Ink ink(cr, DETAIL + 1);
    // `l` moves the tip fully, the shoulders by 0.3 and 0.2 of it, and the foot not at all, so the
    // flame bends from a fixed base.
    auto tongue = [&](double ww, double hh, double l) {
        return paths::smoothClosed({{cx - ww / 2, base - hh * 0.28},
                                    {cx - ww * 0.3 + l * 0.3, base - hh * 0.62},
                                    {cx + l, base - hh},
                                    {cx + ww * 0.36 + l * 0.2, base - hh * 0.58},
                                    {cx + ww / 2, base - hh * 0.25},
                                    {cx, base}});
    };
    ink.flat(tongue(w, h, lean), palette::FLAME_RED);
    ink.tint(tongue(w * 0.72, h * 0.78, lean * 0.7), palette::FLAME);
    ink.tint(tongue(w * 0.42, h * 0.5, lean * 0.4), palette::FLAME_HOT);
    ink.tint(tongue(w * 0.2, h * 0.26, lean * 0.2), palette::WHITE.withAlpha(0.85));
}

void paintTorch(cairo_t* cr, double cx, double top, double scale, double flicker) {
    const Ink ink(cr, DETAIL + 1);
    const double s = scale;
    const double cupY = top + 70 * s;
    // The glow goes first so that it lights the background and not the torch painted over it.
    paintTorchLight(cr, cx, top + 40 * s, 260 * s, 0.55);
    ink.fill(paths::polygon({{cx - 9 * s, cupY + 10 * s},
                             {cx + 9 * s, cupY + 10 * s},
                             {cx + 6 * s, cupY + 88 * s},
                             {cx - 6 * s, cupY + 88 * s}}),
             palette::WOOD);
    ink.fill(paths::roundedRect(cx - 26 * s, cupY + 60 * s, 52 * s, 14 * s, 5 * s), palette::IRON);
    ink.fill(paths::roundedRect(cx - 5 * s, cupY + 60 * s, 10 * s, 44 * s, 4 * s), palette::IRON);
    ink.fill(paths::polygon({{cx - 22 * s, cupY - 6 * s},
                             {cx + 22 * s, cupY - 6 * s},
                             {cx + 12 * s, cupY + 16 * s},
                             {cx - 12 * s, cupY + 16 * s}}),
             palette::IRON);
    // Over `flicker` 0 to 1 the lean swings once and the height twice, so the ends of a loop
    // match. At 0.25 the lean is 8 * s and the height 62 * s.
    const double lean = std::sin(flicker * 6.283) * 8 * s;
    paintFlameShape(cr, cx, cupY - 2 * s, 46 * s, 70 * s + 8 * s * std::cos(flicker * 12.566),
                    lean);
}

}  // namespace assetgen
