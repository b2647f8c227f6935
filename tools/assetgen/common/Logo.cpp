/*
 * Draws the logo as two separate pieces, a word and a hanging figure, which paintLogo places from
 * one width. The word is measured letter by letter at a trial size, scaled to the wanted width,
 * and each letter is then drawn in its own shifted and turned frame. The figure is laid out as
 * offsets from its wrist line. Nothing is masked, so paint order alone decides which shape covers
 * which.
 */
#include "common/Logo.hpp"

#include <array>
#include <cmath>
#include <string>

#include "common/Colour.hpp"
#include "common/Hardware.hpp"
#include "common/Ink.hpp"
#include "common/Lettering.hpp"

namespace assetgen {

namespace {

// The four arrays run in step, one entry per letter: glyph, tilt in radians, vertical shift as a
// fraction of the letter size (positive is down) and number of drips. A changed word needs all
// four changed together.
constexpr std::array<const char*, 7> LETTERS = {"T", "A", "N", "T", "R", "U", "M"};
constexpr std::array<double, 7> TILT = {-0.09, 0.06, -0.04, 0.08, -0.07, 0.05, -0.06};
constexpr std::array<double, 7> BOUNCE = {0.02, -0.06, 0.04, -0.03, 0.05, -0.05, 0.02};
constexpr std::array<int, 7> DRIPS = {1, 0, 2, 0, 1, 2, 0};

/// The outline of one letter, centred on the origin, `size` pixels tall.
void letterPath(cairo_t* cr, const char* letter, double size) {
    Lettering(cr).glyphPath(letter, {"DejaVu Sans", size, true, false}, 0, 0);
}

// The shape starts 6 units above `y`, so its root overlaps the letter it hangs from, and its tip
// reaches y + len.
void drip(const Ink& ink, double x, double y, double len, double w) {
    const Path d = paths::smoothClosed({{x - w / 2, y - 6},
                                        {x + w / 2, y - 6},
                                        {x + w * 0.4, y + len * 0.7},
                                        {x, y + len},
                                        {x - w * 0.4, y + len * 0.7}});
    ink.flat(d, palette::BLOOD);
    ink.tint(paths::ellipse(x - w * 0.15, y + len * 0.72, w * 0.12, w * 0.2),
             palette::WHITE.withAlpha(0.6));
}

}  // namespace

void paintLogoWord(cairo_t* cr, double cx, double cy, double width) {
    // Letters sit side by side by their own widths, overlapping a little, scaled to `width`.
    const Lettering text(cr);
    // Trial widths at font size 100, cut to 90% so that neighbours overlap. If they add up to 500
    // and `width` is 600, the real size becomes 100 * 600 / 500 = 120.
    double total = 0;
    std::array<double, LETTERS.size()> widths{};
    for (size_t i = 0; i < LETTERS.size(); ++i) {
        widths[i] = text.measure(LETTERS[i], {"DejaVu Sans", 100, true, false}).w * 0.9;
        total += widths[i];
    }
    const double size = 100 * width / total;
    const Ink ink(cr, size * 0.09);
    double left = cx - width / 2;
    for (size_t i = 0; i < LETTERS.size(); ++i) {
        // Middle of the letter's slot: a trial width of 70 at size 120 gives a slot of 84, so the
        // centre lies 42 past `left`.
        const double x = left + widths[i] * size / 100 / 2;
        left += widths[i] * size / 100;
        const double y = cy + BOUNCE[i] * size;
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, TILT[i]);
        // Even letters grow to 1.05 and odd ones shrink to 0.96. Only the outline changes; the
        // slots keep their widths, so the word still spans `width`.
        const double scale = 1.0 + (i % 2 ? -0.04 : 0.05);
        const Path letter = [&, i](cairo_t* c) { letterPath(c, LETTERS[i], size * scale); };
        cairo_save(cr);
        cairo_translate(cr, size * 0.05, size * 0.07);
        ink.tint(letter, palette::SHADOW);
        Ink(cr, size * 0.2).edge(letter, palette::SHADOW);
        cairo_restore(cr);
        Ink(cr, size * 0.2).edge(letter);
        // Letter outlines are added to the current path, so it is emptied first to keep the fill
        // to this letter.
        cairo_new_path(cr);
        letter(cr);
        // Coordinates are in the letter's turned frame, so the gradient tilts along with it.
        cairo_pattern_t* g = cairo_pattern_create_linear(0, -size * 0.45, 0, size * 0.45);
        palette::FLAME_HOT.stop(g, 0);
        palette::FLAME.stop(g, 0.45);
        palette::FLAME_RED.stop(g, 1);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        ink.gloss(letter, 0.35);
        // The first drip sits left of the middle and the second to the right and longer, 0.32 of
        // the size against 0.22. A third would land on the second's x.
        for (int d = 0; d < DRIPS[i]; ++d)
            drip(ink, (d == 0 ? -0.12 : 0.18) * size, size * 0.36, size * (0.22 + 0.1 * d),
                 size * 0.11);
        cairo_restore(cr);
    }
}

void paintPrisonerSilhouette(cairo_t* cr, double cx, double chainTop, double wristY, double scale) {
    const double s = scale;
    const Colour body = Colour::hex(0x1d1218);
    const Colour rim = palette::FLAME.withAlpha(0.8);
    const Ink ink(cr, 4 * s);
    const double wristX = 118 * s, ankleX = 92 * s;
    const double shoulderY = wristY + 92 * s, hipY = wristY + 200 * s, ankleY = wristY + 318 * s;
    // Chains go first so that the limbs, and later the rings, cover their ends at the wrists and
    // ankles.
    paintChain(cr, {cx - wristX - 40 * s, chainTop}, {cx - wristX, wristY}, 26 * s);
    paintChain(cr, {cx + wristX + 40 * s, chainTop}, {cx + wristX, wristY}, 26 * s);
    paintChain(cr, {cx - ankleX, ankleY}, {cx - ankleX - 60 * s, ankleY + 70 * s}, 26 * s);
    paintChain(cr, {cx + ankleX, ankleY}, {cx + ankleX + 60 * s, ankleY + 70 * s}, 26 * s);
    // The wider rim stroke goes under the body stroke and shows 3.5 * s on either side: at scale 1
    // a 30 wide arm has a 37 wide rim.
    auto limb = [&](Point a, Point b, double w) {
        ink.stroke(openPath({a, b}), rim, w + 7 * s);
        ink.stroke(openPath({a, b}), body, w);
    };
    limb({cx - 44 * s, shoulderY}, {cx - wristX, wristY + 6 * s}, 30 * s);
    limb({cx + 44 * s, shoulderY}, {cx + wristX, wristY + 6 * s}, 30 * s);
    limb({cx - 28 * s, hipY}, {cx - ankleX, ankleY}, 34 * s);
    limb({cx + 28 * s, hipY}, {cx + ankleX, ankleY}, 34 * s);
    const Path torso =
        paths::roundedRect(cx - 56 * s, shoulderY - 14 * s, 112 * s, 132 * s, 40 * s);
    const Path head = paths::circle(cx, wristY + 42 * s, 46 * s);
    for (const Path& p : {torso, head}) {
        Ink(cr, 7 * s).edge(p, rim);
        ink.tint(p, body);
    }
    for (double side : {-1.0, 1.0}) {
        paintRing(cr, cx + side * wristX, wristY, 16 * s);
        paintRing(cr, cx + side * ankleX, ankleY, 16 * s);
    }
    // Worried white eyes and a sweat drop: funny, not grim.
    for (double ex : {-16.0, 16.0})
        ink.tint(paths::ellipse(cx + ex * s, wristY + 36 * s, 9 * s, 12 * s), palette::WHITE);
    ink.tint(paths::ellipse(cx, wristY + 66 * s, 12 * s, 8 * s), palette::WHITE.withAlpha(0.9));
    ink.flat(paths::smoothClosed({{cx + 54 * s, wristY + 4 * s},
                                  {cx + 64 * s, wristY + 24 * s},
                                  {cx + 54 * s, wristY + 34 * s},
                                  {cx + 44 * s, wristY + 24 * s}}),
             palette::VOLT.lighter(0.3));
}

void paintLogo(cairo_t* cr, double cx, double top, double width) {
    // The figure's scale is 1 at a width of 660. The word is painted second, so its letters cover
    // the chains wherever the two overlap.
    const double scale = width / 660;
    paintPrisonerSilhouette(cr, cx, top + width * 0.14, top + width * 0.3, scale);
    paintLogoWord(cr, cx, top + width * 0.12, width);
}

}  // namespace assetgen
