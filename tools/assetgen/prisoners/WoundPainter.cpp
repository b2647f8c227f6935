/*
 * Draws damage marks over an already painted body part. Wounds whose damage threshold is reached
 * are drawn in list order, and a test from the caller says whether each sits on cloth or skin,
 * which can change the mark or drop it. Most marks are drawn around the origin in units of their
 * size, while placed moves and turns the canvas to the wound. Soot, black eyes and bumps work in
 * the caller's coordinates instead. The last two are not part of the wound list and are called on
 * their own.
 */
#include "prisoners/WoundPainter.hpp"

#include "prisoners/Materials.hpp"

#include <array>
#include <cmath>

namespace assetgen::prisoners {

namespace {

constexpr Colour BRUISE_RIM = Colour::hex(0x9da345, 0.25);
constexpr Colour BRUISE = Colour::hex(0x6b3f92, 0.5);
constexpr Colour BRUISE_CORE = Colour::hex(0x4a2874, 0.45);
constexpr Colour PLASTER = Colour::hex(0xefcaa0);
constexpr Colour PLASTER_PAD = Colour::hex(0xf8e8d0);
constexpr Colour PLASTER_HOLE = Colour::hex(0xc79f78);
constexpr Colour SCRATCH_DARK = Colour::hex(0x8c1c25);
constexpr Colour SCRATCH = Colour::hex(0xe2484d);
constexpr Colour SOOT = Colour::hex(0x2b2420, 0.26);
constexpr Colour BLACK_EYE_OUTER = Colour::hex(0x7c5199, 0.4);
constexpr Colour BLACK_EYE = Colour::hex(0x44285e, 0.7);
constexpr Colour BUMP_RED = Colour::hex(0xe05a5a, 0.45);

/// The jagged rim of a rip: radius factors around the circle.
constexpr std::array<double, 12> RIP_RIM = {1.0, 0.78, 0.95, 0.7, 1.05, 0.82,
                                            0.9, 0.66, 1.0,  0.8, 0.95, 0.72};

/// Soot puffs: offset and radius factors.
struct Puff {
    double dx, dy, r;
};
constexpr std::array<Puff, 4> SOOT_PUFFS = {
    {{0, 0, 1.0}, {0.6, -0.3, 0.6}, {-0.55, 0.25, 0.7}, {0.2, 0.55, 0.5}}};

// Twelve points, 30 degrees apart, on an ellipse wider than high, pulled in or out by the rim
// factors. The first lies at 1.3 sizes to the right; the fourth, with factor 0.7, at 0.525 sizes
// below the centre.
Path ripPath(double size) {
    return [size](cairo_t* cr) {
        std::vector<Knot> rim;
        for (size_t i = 0; i < RIP_RIM.size(); ++i) {
            const double a = 2 * M_PI * i / RIP_RIM.size();
            rim.push_back({std::cos(a) * size * 1.3 * RIP_RIM[i],
                           std::sin(a) * size * 0.75 * RIP_RIM[i], true});
        }
        smoothClosedPath(cr, rim);
    };
}

}  // namespace

WoundPainter::WoundPainter(Pen& pen, Colour skin) : pen_(pen), skin_(skin) {}

// Moves before it turns, so the mark spins about its own centre and not about the picture's
// origin. The angle is in degrees. Calls may nest, since save and restore pair up around draw.
void WoundPainter::placed(Point at, double angle, const std::function<void()>& draw) {
    cairo_t* cr = pen_.cr();
    cairo_save(cr);
    cairo_translate(cr, at.x, at.y);
    cairo_rotate(cr, angle * M_PI / 180.0);
    draw();
    cairo_restore(cr);
}

void WoundPainter::paint(const std::vector<Wound>& wounds, int damage,
                         const std::function<bool(Point)>& onCloth) {
    for (const Wound& w : wounds) {
        // A wound with threshold 2 shows at damage 2 and above, so marks add up as damage grows.
        if (w.fromDamage > damage)
            continue;
        // The wound's centre decides for the whole mark, even if its edge crosses a hem.
        const bool cloth = onCloth(w.at);
        switch (w.kind) {
            case WoundKind::Bruise:
                // Soot has no angle, so the wound's turn is dropped on cloth.
                cloth ? soot(w.at, w.size) : bruise(w.at, w.size, w.angle);
                break;
            case WoundKind::Plaster:
                // Plasters stick to skin only; on cloth the wound is left out.
                if (!cloth)
                    plaster(w.at, w.size, w.angle);
                break;
            case WoundKind::Scratch:
                scratches(w.at, w.size, w.angle);
                break;
            case WoundKind::Tear:
                if (cloth) {
                    tear(w.at, w.size, w.angle);
                } else {
                    // Bare skin can't rip, so it shows a slightly smaller bruise with scratches
                    // turned 60 degrees from the wound's own angle.
                    bruise(w.at, w.size * 0.9, w.angle);
                    scratches(w.at, w.size * 0.8, w.angle + 60);
                }
                break;
            case WoundKind::Soot:
                soot(w.at, w.size);
                break;
        }
    }
}

// Stacks three translucent ellipses, so the colour deepens inwards. The rim colour shows unmixed
// only where it sticks out, 0.2 sizes at either side.
void WoundPainter::bruise(Point at, double size, double angle) {
    placed(at, angle, [&] {
        pen_.tint([size](cairo_t* cr) { ellipsePath(cr, {0, 0}, size * 1.25, size); }, BRUISE_RIM);
        pen_.tint(
            [size](cairo_t* cr) {
                ellipsePath(cr, {0, 0}, size * 1.05, size * 0.85);
            },
            BRUISE);
        pen_.tint(
            [size](cairo_t* cr) {
                ellipsePath(cr, {0.1 * size, -0.05 * size}, size * 0.55, size * 0.45);
            },
            BRUISE_CORE);
    });
}

// The size is half the plaster's length. The holes at 0.55 and 0.7 sizes lie outside the pad,
// which ends at 0.36.
void WoundPainter::plaster(Point at, double size, double angle) {
    placed(at, angle, [&] {
        pen_.flat(
            [size](cairo_t* cr) {
                roundedRectPath(cr, {0, 0}, size, size * 0.36, size * 0.3);
            },
            PLASTER);
        pen_.tint(
            [size](cairo_t* cr) {
                roundedRectPath(cr, {0, 0}, size * 0.36, size * 0.24, size * 0.06);
            },
            PLASTER_PAD);
        for (double x : {-0.7, -0.55, 0.55, 0.7})
            for (double y : {-0.12, 0.12})
                pen_.tint(
                    [=](cairo_t* cr) {
                        circlePath(cr, {x * size, y * size}, size * 0.04);
                    },
                    PLASTER_HOLE);
    });
}

void WoundPainter::scratches(Point at, double size, double angle) {
    placed(at, angle, [&] {
        // Three parallel strokes, 0.42 sizes apart, the outer two shorter. For size 0.1 the middle
        // one runs from -0.1 to 0.1 and the others from -0.075 to 0.075. The wide dark stroke goes
        // under the narrow bright one to leave a dark border.
        for (int i = -1; i <= 1; ++i) {
            const double x = i * size * 0.42;
            const double len = size * (i == 0 ? 1.0 : 0.75);
            Path p = [=](cairo_t* cr) {
                cairo_move_to(cr, x - 0.1 * size, -len);
                cairo_curve_to(cr, x + 0.12 * size, -len * 0.3, x - 0.05 * size, len * 0.3,
                               x + 0.1 * size, len);
            };
            pen_.stroke(p, SCRATCH_DARK, size * 0.24);
            pen_.stroke(p, SCRATCH, size * 0.11);
        }
    });
}

void WoundPainter::tear(Point at, double size, double angle) {
    placed(at, angle, [&] {
        const Path rip = ripPath(size);
        // Paints skin over the cloth, so the rip looks like a hole without anything being cut
        // away.
        pen_.flat(rip, skin_);
        pen_.within(rip, [&] {
            // Already inside placed, so this position is relative to the rip and turns with it.
            bruise({size * 0.15, size * 0.1}, size * 0.5, 0);
            // Shadow cast by the upper edge of the cloth. The ellipse reaches down to -0.5 sizes,
            // and the clip cuts off the rest, which would otherwise darken the cloth above.
            pen_.tint(
                [size](cairo_t* cr) {
                    ellipsePath(cr, {0, -size * 0.95}, size * 1.4, size * 0.45);
                },
                skin_.darker(0.78));
        });
        // Creases running outwards from near the rim, at angles in radians. They are drawn after
        // the clip ends, because they lie on the cloth around the hole.
        for (double a : {0.3, 2.2, 4.1}) {
            pen_.line([=](cairo_t* cr) {
                cairo_move_to(cr, std::cos(a) * size * 1.2, std::sin(a) * size * 0.8);
                cairo_line_to(cr, std::cos(a) * size * 1.55, std::sin(a) * size * 1.05);
            });
        }
    });
}

// The puffs are tinted one at a time on purpose of their overlap: shared areas turn darker than
// the edges. For size 0.1 the second puff sits 0.06 right and 0.03 up, with radius 0.06.
void WoundPainter::soot(Point at, double size) {
    for (const Puff& p : SOOT_PUFFS) {
        pen_.tint(
            [=](cairo_t* cr) {
                circlePath(cr, {at.x + p.dx * size, at.y + p.dy * size}, p.r * size);
            },
            SOOT);
    }
}

// Uses fixed radii, so it fits one eye size. The inner ellipse sits 0.02 lower, which leaves a
// pale rim of 0.06 above but only 0.02 below.
void WoundPainter::blackEye(Point eye) {
    pen_.tint([eye](cairo_t* cr) { ellipsePath(cr, eye, 0.3, 0.31); }, BLACK_EYE_OUTER);
    pen_.tint(
        [eye](cairo_t* cr) {
            ellipsePath(cr, {eye.x, eye.y + 0.02}, 0.25, 0.27);
        },
        BLACK_EYE);
}

void WoundPainter::bump(Point at, double size) {
    const Path lump = [=](cairo_t* cr) { ellipsePath(cr, at, size, size * 0.8); };
    // Opaque skin comes first and hides what lay beneath; the red and the highlight at the upper
    // left then make it look raised.
    pen_.fill(lump, skin_);
    pen_.tint([=](cairo_t* cr) { ellipsePath(cr, at, size * 0.7, size * 0.5); }, BUMP_RED);
    pen_.tint(
        [=](cairo_t* cr) {
            ellipsePath(cr, {at.x - size * 0.35, at.y - size * 0.3}, size * 0.22, size * 0.13);
        },
        GLOSS);
}

}  // namespace assetgen::prisoners
