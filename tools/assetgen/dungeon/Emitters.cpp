// The particle sheets: the flame (opening, a seamless working loop, closing), the toxic puff,
// the electric bolts and the smelly sock. The three frame sheets store every frame at half of
// its atlas rectangle and the game shows it four times enlarged, so the flame and the puff are
// drawn as the line art is, to stay crisp at that size: flat, opaque colour bands with hard
// edges inside a dark rim, painted at four times the stored size and reduced, unblurred. The
// bolts keep a slight blur: they are a glow.

#include <cmath>
#include <functional>
#include <string>

#include "action/model/vo/EmitterGrids.hpp"
#include "common/Blur.hpp"
#include "common/Geometry.hpp"
#include "common/Ink.hpp"
#include "common/Picture.hpp"
#include "common/Random.hpp"

namespace assetgen {
namespace {

// Frames are painted at this multiple of their stored size, then reduced.
constexpr int OVERSAMPLE = 4;
// The dark rim around the flame, in stored pixels (four times that on screen).
constexpr double FLAME_RIM = 1.4;

/// Paints one frame of w x h stored pixels (in stored pixels) at its grid record.
using FramePainter = std::function<void(cairo_t*, double w, double h, int cell)>;

// Starts fast and slows towards the end: 0.5 gives 0.75. Input outside 0..1 is clamped, so callers
// may overshoot.
double ease(double t) {
    t = std::clamp(t, 0.0, 1.0);
    return 1 - (1 - t) * (1 - t);
}

// The frequency is a whole number, so the wave completes full cycles while phase runs from 0 to 1
// and the loop closes without a jump.
double wave(double phase, int frequency, double offset) {
    return std::sin(TAU * (frequency * phase + offset));
}

/// A sheet of `cells` grid cells (distinct rectangles) of `grid`, each frame painted large and
/// reduced, blurred by `blur` pixels of the large picture first (0: not at all).
GeneratedBitmap drawGridSheet(const tantrum::EmitterGrid& grid, int cells,
                              const FramePainter& paint, int blur) {
    // Rounds up, so a partly filled last row still gets its space: 51 cells at 8 a row need 7
    // rows.
    const int rows = (cells + grid.perRow - 1) / grid.perRow;
    Surface sheet((grid.x0 + grid.perRow * grid.cellW + 1) / 2,
                  (grid.y0 + rows * grid.cellH + 1) / 2);
    const double w = grid.frameW / 2.0, h = grid.frameH / 2.0;
    for (int cell = 0; cell < cells; ++cell) {
        const tantrum::AtlasFrame f = tantrum::gridFrame(grid, cell, cell);
        // Half of an odd frame size is fractional, so the working surface is rounded up to hold
        // the whole frame.
        Surface big(static_cast<int>(std::ceil(w * OVERSAMPLE)),
                    static_cast<int>(std::ceil(h * OVERSAMPLE)));
        // The scale lets painters work in stored pixels while the surface holds twice as many each
        // way.
        cairo_scale(big.cr(), OVERSAMPLE, OVERSAMPLE);
        paint(big.cr(), w, h, cell);
        // Blurring happens before the reduction, so its effect is halved in the stored frame.
        blurSurface(big.surface(), blur);
        cairo_t* cr = sheet.cr();
        cairo_save(cr);
        // The clip is set in sheet coordinates, before the translate and scale, and keeps a frame
        // from spilling into its neighbours.
        cairo_rectangle(cr, f.x / 2.0, f.y / 2.0, w, h);
        cairo_clip(cr);
        cairo_translate(cr, f.x / 2.0, f.y / 2.0);
        cairo_scale(cr, 1.0 / OVERSAMPLE, 1.0 / OVERSAMPLE);
        cairo_set_source_surface(cr, big.surface(), 0, 0);
        // The filter belongs to the source pattern, so it can only be set once the source is in
        // place.
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_paint(cr);
        cairo_restore(cr);
    }
    return {std::move(sheet), std::nullopt};
}

// --- Flame ------------------------------------------------------------------------------

// Positions in the flame list: 1..22 open, 23..51 loop (51 runs on into 23), 54..78 close.
constexpr int OPEN_END = 22, LOOP_FIRST = 23, LOOP_LEN = 29, CLOSE_FIRST = 54, CLOSE_END = 78;

// All layers of a frame read the same state, so they move together. The default state draws
// nothing.
struct FlameState {
    double reach = 0;      ///< how far the jets reach from the sides, 1 = they meet
    double intensity = 0;  ///< size of the fire
    double phase = 0;      ///< position in the flicker loop, [0, 1)
    double smoke = 0;      ///< dying smoke
};

// Position 0 and those past CLOSE_END give the empty state. Positions 52 and 53 fall in the middle
// branch and repeat the phases of 23 and 24.
FlameState flameAt(int p) {
    FlameState s;
    // Adding 10 keeps the value positive for fmod: position 1 gives -0.76, then 9.24, then a phase
    // of 0.24.
    auto loopPhase = [](int q) { return std::fmod((q - LOOP_FIRST) / double(LOOP_LEN) + 10, 1.0); };
    if (p <= 0 || p > CLOSE_END)
        return s;
    // Set for the opening and closing too, so the flicker runs on across the joins: 22 has phase
    // 28/29 and 23 has 0.
    s.phase = loopPhase(p);
    if (p <= OPEN_END) {
        // Both values reach 1 at OPEN_END, matching the loop that follows. Halfway, at 11, reach
        // is 0.75 and intensity about 0.84.
        s.reach = ease(p / double(OPEN_END));
        s.intensity = 0.35 + 0.65 * ease(p / double(OPEN_END));
    } else if (p < CLOSE_FIRST) {
        s.reach = 1;
        s.intensity = 1;
    } else {
        // t runs from 0 to 0.96. The factor 1.1 puts the fire out by position 77, while the smoke,
        // strongest halfway, still shows at 78.
        const double t = (p - CLOSE_FIRST) / double(CLOSE_END - CLOSE_FIRST + 1);
        s.reach = 1 - 0.3 * t;
        s.intensity = std::max(0.0, 1 - ease(t * 1.1));
        s.smoke = std::sin(t * 3.14159);
    }
    return s;
}

/// Each part of one layer of fire, as a path of its own: blobs along both jets, tongues
/// rising from the middle and the ball where the jets meet. `part` paints one.
void flameParts(cairo_t* cr, double w, double h, const FlameState& s, double size,
                const std::function<void()>& part) {
    const double cy = h / 2;
    for (int side = 0; side < 2; ++side) {
        const int n = 14;
        for (int i = 0; i <= n; ++i) {
            const double t = i / double(n);
            if (t > s.reach)
                break;
            const double along = t * w * 0.5;
            const double x = side ? w - along : along;
            const double r = (3 + 13 * t) * s.intensity * size;
            const double y = cy - t * 9 * s.intensity +
                             2.2 * t * wave(s.phase, 2, i * 0.31 + side * 0.5) * s.intensity;
            cairo_new_path(cr);
            cairo_arc(cr, x, y, std::max(0.0, r), 0, TAU);
            part();
        }
    }
    if (s.reach < 0.75)
        return;
    const double mid = std::clamp((s.reach - 0.75) / 0.25, 0.0, 1.0) * s.intensity;
    for (int k = 0; k < 5; ++k) {
        const double x = w / 2 + (k - 2) * 9 + 2 * wave(s.phase, 1, k * 0.2);
        const double height =
            (20 + 9 * wave(s.phase, 3, k * 0.37) + (k == 2 ? 10 : 0)) * mid * size;
        const double base = cy - 4;
        const double bw = 9 * mid * size;
        cairo_new_path(cr);
        cairo_move_to(cr, x - bw, base);
        cairo_curve_to(cr, x - bw, base - height * 0.5, x + 3 * wave(s.phase, 2, k * 0.5),
                       base - height * 0.7, x + 4 * wave(s.phase, 1, k * 0.3), base - height);
        cairo_curve_to(cr, x + bw * 0.6, base - height * 0.6, x + bw, base - height * 0.4, x + bw,
                       base);
        cairo_close_path(cr);
        part();
    }
    cairo_new_path(cr);
    cairo_arc(cr, w / 2, cy - 4, 17 * mid * size, 0, TAU);
    part();
}

/// One opaque band of fire in colour `c`; with a rim, its outline first and the fill over it,
/// so that only the outer edge of the parts' union shows dark.
void flameLayer(cairo_t* cr, double w, double h, const FlameState& s, double size, Colour c,
                bool rim) {
    if (rim) {
        palette::INK.use(cr);
        cairo_set_line_width(cr, 2 * FLAME_RIM);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        flameParts(cr, w, h, s, size, [cr] { cairo_stroke(cr); });
    }
    c.use(cr);
    flameParts(cr, w, h, s, size, [cr] { cairo_fill(cr); });
}

void paintFlame(cairo_t* cr, double w, double h, int cell) {
    const FlameState s = flameAt(cell);
    if (s.intensity <= 0 && s.smoke <= 0)
        return;
    if (s.smoke > 0) {
        for (int k = 0; k < 4; ++k) {
            const double x = w / 2 + (k - 1.5) * 14;
            const double y = h / 2 - 12 - s.smoke * 18 - k % 2 * 6;
            const Path puff = paths::circle(x, y, 7 + 6 * s.smoke);
            Ink(cr, FLAME_RIM).edge(puff, Colour::hex(0x2a2430, 0.7 * s.smoke));
            Ink(cr).tint(puff, Colour::hex(0x4b4450, 0.7 * s.smoke));
        }
    }
    if (s.intensity <= 0)
        return;
    // The bands, outermost first: red inside the rim, orange, yellow and a white-hot core;
    // a small fire (opening, closing) is fainter.
    cairo_push_group(cr);
    flameLayer(cr, w, h, s, 1.25, palette::FLAME_RED, true);
    flameLayer(cr, w, h, s, 0.95, palette::FLAME, false);
    flameLayer(cr, w, h, s, 0.62, palette::FLAME_HOT, false);
    flameLayer(cr, w, h, s, 0.3, palette::WHITE, false);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, std::min(1.0, 0.4 + s.intensity));
}

// --- Toxic puff -------------------------------------------------------------------------

constexpr int PUFF_CELLS = 51;  // records 51..59 repeat cell 50, which is empty

void paintPuff(cairo_t* cr, double w, double h, int cell) {
    const double t = cell / 50.0;
    const double alpha =
        std::min(1.0, t * 10) * (t < 0.55 ? 1.0 : std::max(0.0, 1 - (t - 0.55) / 0.43));
    if (alpha <= 0)
        return;
    const double x = 8 + (w * 0.55) * ease(t);
    const double y = h / 2 - 6 * t;
    const double r = 6 + (h * 0.36) * ease(t * 1.2);
    // Round bumps around a core, turning slowly as the puff drifts.
    Path cloud = paths::circle(x, y, r * 0.8);
    for (int k = 0; k < 7; ++k) {
        const double a = k * TAU / 7 + t * 0.8;
        cloud =
            paths::both(cloud, paths::circle(x + r * 0.62 * std::cos(a), y + r * 0.5 * std::sin(a),
                                             r * (0.42 + 0.08 * (k % 3))));
    }
    const Ink ink(cr, 1.6);
    cairo_push_group(cr);
    // The rim first, then the fill over it, so the bumps' inner arcs stay hidden.
    Ink(cr, 3.2).edge(cloud, palette::TOXIC_DARK.darker(0.6));
    ink.tint(cloud, palette::TOXIC);
    ink.shade(cloud, 0.6, 0.45);
    ink.tint(paths::ellipse(x - r * 0.35, y - r * 0.35, r * 0.35, r * 0.22),
             palette::WHITE.withAlpha(0.35));
    Random spots("toxic spots");
    for (int k = 0; k < 3; ++k)
        ink.tint(paths::circle(x + spots.range(-0.5, 0.5) * r, y + spots.range(-0.2, 0.5) * r,
                               r * spots.range(0.1, 0.18)),
                 palette::TOXIC_DARK.withAlpha(0.7));
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
}

// --- Bolt -------------------------------------------------------------------------------

void jagged(std::vector<Point>& out, Point a, Point b, double spread, int depth, Random& random) {
    // Splits a segment at a shifted midpoint until depth runs out, then adds only the end point,
    // so the caller must put the start in the list. Depth 5 gives 32 segments, 33 points with the
    // start.
    if (depth == 0) {
        out.push_back(b);
        return;
    }
    // Sideways shifts are held to 0.3 of the vertical ones, so the bolt keeps its general
    // direction.
    const Point m{(a.x + b.x) / 2 + random.range(-spread, spread) * 0.3,
                  (a.y + b.y) / 2 + random.range(-spread, spread)};
    // The first half goes before the second to keep the points in drawing order. Spread shrinks to
    // 0.55 per level, so 10 becomes 5.5 and then about 3.
    jagged(out, a, m, spread * 0.55, depth - 1, random);
    jagged(out, m, b, spread * 0.55, depth - 1, random);
}

void paintBolt(cairo_t* cr, double w, double h, int cell) {
    // A seed per cell gives each frame a bolt of its own that comes out the same on every run.
    Random random("bolt " + std::to_string(cell));
    // Full strength for the first ten cells, then a steady fall: cell 30 has 0.6. The floor of
    // 0.25 holds from cell 48 on.
    const double fade = cell < 10 ? 1.0 : std::max(0.25, 1 - (cell - 10) / 50.0);
    std::vector<Point> main{{0.5, h / 2}};
    jagged(main, {0.5, h / 2}, {w - 0.5, h / 2 + random.range(-3, 3)}, h * 0.42, 5, random);
    std::vector<std::vector<Point>> forks;
    for (int k = 0; k < 2; ++k) {
        // main has 33 points, so the index lies in 2..30 and no fork starts at the very ends. A
        // shorter bolt would need more than four points for this to work.
        const Point from = main[2 + random.below(static_cast<int>(main.size()) - 4)];
        const Point to{from.x + random.range(14, 30),
                       std::clamp(from.y + random.range(-12, 12), 2.0, h - 2)};
        std::vector<Point> f{from};
        jagged(f, from, to, 5, 3, random);
        forks.push_back(f);
    }
    const Ink ink(cr);
    auto strokeAll = [&](Colour c, double width) {
        ink.stroke(openPath(main), c, width);
        for (const auto& f : forks)
            ink.stroke(openPath(f), c, width * 0.6);
    };
    // Strokes go from a wide faint glow to a thin white core, so the core stays on top.
    strokeAll(palette::VOLT_DEEP.withAlpha(0.35 * fade), 7);
    strokeAll(palette::VOLT.withAlpha(0.9 * fade), 3.2);
    strokeAll(palette::WHITE.withAlpha(fade), 1.3);
}

// --- Sock -------------------------------------------------------------------------------

constexpr int SOCK_W = 180, SOCK_H = 320;

// Coordinates are plain pixels of the 180 x 320 picture; the grid sheets' oversampling and blur
// are not used here.
void paintSock(cairo_t* cr) {
    const Ink ink(cr);
    const Ink thin(cr, DETAIL);
    // Stink rising beside the sock.
    for (int k = 0; k < 3; ++k) {
        // k shifts both the column and its wave, and the middle column is raised by 40 px, so the
        // three do not look alike.
        const double x = 30 + k * 62.0;
        std::vector<Point> wavy;
        for (double y = 300; y > 170; y -= 10)
            wavy.push_back({x + 7 * std::sin(y / 14 + k), y - (k == 1 ? 40 : 0)});
        ink.stroke(openPath(wavy), palette::TOXIC.withAlpha(0.8), 6);
    }
    const Path sock = paths::smoothClosed({{58, 88},
                                           {124, 88},
                                           {126, 190},
                                           {146, 224},
                                           {170, 250},
                                           {160, 290},
                                           {112, 296},
                                           {70, 272},
                                           {50, 236},
                                           {54, 170}});
    ink.tint(sock, palette::BONE);
    // The stripes span the full picture width and rely on within to keep them on the sock. The
    // loop gives four, at 112, 142, 172 and 202; the thin band at 126 sits just below the first.
    ink.within(sock, [&] {
        for (double y = 112; y < 230; y += 30)
            ink.tint(paths::roundedRect(0, y, SOCK_W, 13, 0), palette::STOP);
        ink.tint(paths::roundedRect(0, 126, SOCK_W, 6, 0), palette::VOLT_DEEP);
        // Grubby heel and toe, and a hole with a toe poking out.
        ink.tint(paths::ellipse(62, 262, 26, 30), Colour::hex(0x9c8a62, 0.55));
        ink.tint(paths::ellipse(150, 272, 26, 24), Colour::hex(0x9c8a62, 0.6));
    });
    // Shading follows the pattern so that it darkens the stripes too.
    ink.shade(sock, 0.55, 0.3);
    ink.edge(sock);
    // The toe is smaller than the hole and painted over it, leaving a dark rim.
    ink.flat(paths::ellipse(148, 268, 13, 11), palette::INK);
    ink.fill(paths::ellipse(150, 270, 9, 8), Colour::hex(0xf2c29b));
    // Ribbed cuff, gripped by a clothespin at the pivot.
    const Path cuff = paths::roundedRect(52, 78, 78, 36, 10);
    // Covers the top edge of the sock, which starts at 88 inside the cuff's 78 to 114.
    ink.fill(cuff, palette::BONE);
    for (double x = 62; x < 126; x += 9)
        thin.stroke(openPath({{x, 84}, {x, 108}}), palette::IRON_LIGHT.withAlpha(0.7), 2);
    // The two halves leave a 2 px gap centred on x = 90, the middle of the picture, and the bar
    // across them is painted last to bind them.
    ink.fill(paths::roundedRect(72, 8, 17, 96, 6), palette::WOOD_LIGHT);
    ink.fill(paths::roundedRect(91, 8, 17, 96, 6), palette::WOOD_LIGHT);
    ink.fill(paths::roundedRect(66, 40, 48, 16, 6), palette::IRON_LIGHT);
    // A fly doing laps.
    thin.flat(paths::ellipse(34, 70, 9, 6), palette::INK);
    thin.flat(paths::ellipse(30, 62, 7, 5), palette::WHITE.withAlpha(0.8));
    thin.flat(paths::ellipse(38, 62, 7, 5), palette::WHITE.withAlpha(0.8));
    // Angles grow downwards in cairo's default axes, so this open arc passes below the fly.
    thin.stroke([](cairo_t* c) { cairo_arc(c, 34, 70, 20, 0.6, 2.6); }, palette::INK.withAlpha(0.6),
                2);
}

GeneratedBitmap drawFire() {
    return drawGridSheet(tantrum::FIRE_GRID, 80, paintFlame, 0);
}
GeneratedBitmap drawSmoke() {
    return drawGridSheet(tantrum::SMOKE_GRID, PUFF_CELLS, paintPuff, 0);
}
GeneratedBitmap drawThunder() {
    return drawGridSheet(tantrum::THUNDER_GRID, 51, paintBolt, OVERSAMPLE / 2);
}

const BitmapRegistration FIRE("GameViewEmmiterFire", drawFire);
const BitmapRegistration SMOKE("GameViewEmmiterSmoke", drawSmoke);
const BitmapRegistration THUNDER("GameViewEmmiterThunder", drawThunder);
// The sock is a single picture, so it needs only a size and a painter.
const PictureRegistration SOCK("GameViewEmmiterSockItem", SOCK_W, SOCK_H, paintSock);

}  // namespace
}  // namespace assetgen
