/*
 * Paints one skeleton picture in layers, where the order of the calls decides what lies on top.
 * The glow comes first and takes its shape from the same silhouettes as the flesh, then the bones
 * go over it, and sparks, where a part has them, come last. Limbs also get their shackle between
 * bones and sparks. All drawing goes through the one shared pen, so a helper that changes the
 * cairo state has to put it back.
 */
#include "prisoners/SkeletonPainter.hpp"

#include <cmath>

#include "prisoners/Shackle.hpp"
#include "prisoners/Silhouettes.hpp"

namespace assetgen::prisoners {

namespace {

constexpr Colour BONE = Colour::hex(0xf4f0e0);
constexpr Colour SOCKET = Colour::hex(0x16203c);
constexpr Colour SPARK = Colour::hex(0xeafaff);
constexpr Colour GLOW_HALO = Colour::hex(0x6fd6ff, 0.35);
constexpr Colour GLOW_EDGE = Colour::hex(0xe6faff, 0.85);
constexpr Colour GLOW_BODY = Colour::hex(0x2a8cff, 0.62);
constexpr Colour GLOW_CORE = Colour::hex(0xbdf0ff, 0.35);
constexpr double HALO_WIDTH = 0.14;
constexpr double EDGE_WIDTH = 0.035;

}  // namespace

SkeletonPainter::SkeletonPainter(Pen& pen, const PrisonerStyle& style) : pen_(pen), style_(style) {}

// Lays strokes first and tints after. All halos are drawn before the first edge line; in a single
// loop, the wide halo of a later piece would cover the bright edge of an earlier one, as on the
// fingers of the hand.
void SkeletonPainter::glow(const std::vector<Path>& shape) {
    for (const Path& p : shape)
        pen_.stroke(p, GLOW_HALO, HALO_WIDTH);
    for (const Path& p : shape)
        pen_.stroke(p, GLOW_EDGE, EDGE_WIDTH);
    // Joining the pieces lets the translucent body colour go on in one call. Tinting them one by
    // one would deepen the colour wherever they overlap.
    const Path all = [shape](cairo_t* cr) {
        for (const Path& p : shape)
            p(cr);
    };
    pen_.tint(all, GLOW_BODY);
    // The core is the same shape at 0.8 size, clipped to the full outline. It shrinks towards the
    // picture's origin, not the shape's own middle: a point at y -0.9 moves to -0.72. The clip has
    // to be set before the scale, or it would shrink too, and the restore keeps the scale away
    // from the bones drawn next.
    pen_.within(all, [&] {
        cairo_t* cr = pen_.cr();
        cairo_save(cr);
        cairo_scale(cr, 0.8, 0.8);
        pen_.tint(all, GLOW_CORE);
        cairo_restore(cr);
    });
}

// The points are the middles of the bolts, which reach about 0.08 sideways and 0.13 up and down.
// The wide halo goes under the thin bright line.
void SkeletonPainter::sparks(const std::vector<Point>& at) {
    for (const Point& p : at) {
        const Path bolt = [p](cairo_t* cr) {
            cairo_move_to(cr, p.x - 0.08, p.y - 0.12);
            cairo_line_to(cr, p.x + 0.03, p.y - 0.02);
            cairo_line_to(cr, p.x - 0.04, p.y + 0.02);
            cairo_line_to(cr, p.x + 0.08, p.y + 0.13);
        };
        pen_.stroke(bolt, GLOW_HALO, 0.07);
        pen_.stroke(bolt, SPARK, 0.025);
    }
}

// The points a and b must differ, because the shaft's length is a divisor.
void SkeletonPainter::bone(Point a, Point b, double r) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len = std::hypot(dx, dy);
    // A vector across the shaft, 0.8 r long. The knobs sit at both its ends and have radius 1.35
    // r, so a bone end reaches 2.15 r from the centre line: 0.1075 for r 0.05.
    const double nx = -dy / len * r * 0.8, ny = dx / len * r * 0.8;
    std::vector<Path> pieces = {[=](cairo_t* cr) { capsulePath(cr, a, r, b, r); }};
    for (Point end : {a, b})
        for (double s : {-1.0, 1.0})
            pieces.push_back([=](cairo_t* cr) {
                circlePath(cr, {end.x + s * nx, end.y + s * ny}, r * 1.35);
            });
    pen_.fill(pieces, BONE, 0.03);
}

void SkeletonPainter::paint(Kind kind) {
    switch (kind) {
        case Kind::Head:
            glow({facePath(style_)});
            skull();
            sparks({{0.82, -0.55}, {-0.86, 0.4}});
            return;
        case Kind::Body:
            glow({torsoPath(style_), neckPath()});
            ribCage();
            sparks({{0.78, 0.1}, {-0.7, -0.7}, {-0.55, 0.85}});
            return;
        case Kind::Hand:
            glow(handPieces());
            handBones();
            return;
        case Kind::Foot:
            glow({footPath()});
            footBones();
            return;
        // The remaining kinds are taken to be limbs. One shape serves the glow, the shackle and
        // the spark, so they agree on where the limb's edge is.
        default: {
            const LimbShape s = limbShape(kind);
            glow({s.path()});
            limbBones(kind);
            paintShackle(pen_, kind, s);
            // Sits 0.02 inside the limb's right edge as measured at y 0, so it follows the limb's
            // width.
            sparks({{s.xAt(0) + s.halfWidthAt(0) - 0.02, 0.05}});
        }
    }
}

void SkeletonPainter::skull() {
    pen_.fill({[](cairo_t* cr) {
                   ellipsePath(cr, {0, -0.14}, 0.7, 0.64);
               },
               [](cairo_t* cr) {
                   roundedRectPath(cr, {0, 0.4}, 0.4, 0.26, 0.16);
               },
               [](cairo_t* cr) {
                   ellipsePath(cr, {0, 0.16}, 0.6, 0.3);
               }},
              BONE, 0.1);
    for (double s : {-1.0, 1.0}) {
        pen_.flat(
            [s](cairo_t* cr) {
                turnedEllipsePath(cr, {s * 0.28, 0.0}, 0.17, 0.19, s * 0.2);
            },
            SOCKET);
        // The small bright dot must follow its dark socket, which would otherwise cover it.
        pen_.tint([s](cairo_t* cr) { circlePath(cr, {s * 0.28, 0.01}, 0.045); }, SPARK);
    }
    pen_.flat(
        [](cairo_t* cr) {
            cairo_new_sub_path(cr);
            cairo_move_to(cr, 0, 0.14);
            cairo_curve_to(cr, 0.09, 0.2, 0.08, 0.28, 0, 0.28);
            cairo_curve_to(cr, -0.08, 0.28, -0.09, 0.2, 0, 0.14);
            cairo_close_path(cr);
        },
        SOCKET);
    // A plain bone bar clears the mouth area before the tooth lines are drawn on it. The lines
    // below repeat its extent, x -0.26 to 0.26 and y 0.38 to 0.56, so change them together.
    pen_.flat([](cairo_t* cr) { roundedRectPath(cr, {0, 0.47}, 0.26, 0.09, 0.04); }, BONE);
    pen_.line(
        [](cairo_t* cr) {
            cairo_move_to(cr, -0.26, 0.47);
            cairo_line_to(cr, 0.26, 0.47);
            // Gives five upright lines, from -0.17 to 0.17. The limit lies well between the last
            // line and the next step at 0.255, so rounding can't add or drop one.
            for (double x = -0.17; x < 0.2; x += 0.085) {
                cairo_move_to(cr, x, 0.38);
                cairo_line_to(cr, x, 0.56);
            }
            // A separate zigzag crack at the upper right of the skull, drawn in the same line call
            // as the teeth.
            cairo_move_to(cr, 0.3, -0.7);
            cairo_line_to(cr, 0.22, -0.58);
            cairo_line_to(cr, 0.3, -0.5);
            cairo_line_to(cr, 0.22, -0.4);
        },
        0.6);
}

// Works from back to front: spine, then ribs, collarbones and hips for both sides, then the
// breastbone and the wedge between the hips, which cover the inner ends and the spine behind them.
void SkeletonPainter::ribCage() {
    // Twelve vertebrae, from -1.08 in the neck down to 0.57.
    for (double y = -1.08; y < 0.66; y += 0.15)
        pen_.flat([y](cairo_t* cr) { roundedRectPath(cr, {0, y}, 0.075, 0.055, 0.03); }, BONE);
    for (double s : {-1.0, 1.0}) {
        for (int i = 0; i < 5; ++i) {
            // Lower ribs are shorter: the first has y -0.64 and reach 0.58, the fifth y 0.04 and
            // reach 0.46. They start at x 0.07, just inside the vertebrae's edge at 0.075, so they
            // look attached.
            const double y = -0.64 + i * 0.17;
            const double reach = 0.58 - i * 0.03;
            const Path rib = [=](cairo_t* cr) {
                cairo_move_to(cr, s * 0.07, y);
                cairo_curve_to(cr, s * reach * 0.8, y - 0.08, s * reach * 1.05, y + 0.1,
                               s * reach * 0.62, y + 0.22);
            };
            pen_.ribbon(rib, BONE, 0.055);
        }
        bone({s * 0.08, -0.8}, {s * 0.6, -0.72}, 0.04);
        pen_.fill(
            [s](cairo_t* cr) {
                turnedEllipsePath(cr, {s * 0.3, 0.68}, 0.27, 0.19, s * 0.35);
            },
            BONE, 0.05);
        pen_.flat([s](cairo_t* cr) { ellipsePath(cr, {s * 0.24, 0.86}, 0.07, 0.05); }, SOCKET);
    }
    pen_.fill(
        [](cairo_t* cr) {
            capsulePath(cr, {0, -0.72}, 0.06, {0, -0.14}, 0.045);
        },
        BONE, 0.03);
    pen_.fill(
        [](cairo_t* cr) {
            cairo_new_sub_path(cr);
            cairo_move_to(cr, -0.13, 0.56);
            cairo_line_to(cr, 0.13, 0.56);
            cairo_line_to(cr, 0, 0.9);
            cairo_close_path(cr);
        },
        BONE, 0.03);
}

// Places bones relative to the limb's hinges, mostly drawn in a little from them to leave room for
// the knobs. Kinds that are not limbs draw nothing.
void SkeletonPainter::limbBones(Kind kind) {
    const LimbShape s = limbShape(kind);
    const Point a = s.top, b = s.bottom;
    switch (kind) {
        case Kind::ArmTop:
            bone({a.x, a.y + 0.04}, {b.x, b.y - 0.04}, 0.05);
            pen_.fill([b](cairo_t* cr) { circlePath(cr, b, 0.1); }, BONE, 0.03);
            return;
        case Kind::ArmBottom:
            bone({a.x - 0.05, a.y + 0.06}, {b.x - 0.05, b.y - 0.05}, 0.032);
            bone({a.x + 0.055, a.y + 0.06}, {b.x + 0.045, b.y - 0.05}, 0.036);
            return;
        case Kind::LegTop:
            bone({a.x, a.y + 0.06}, {b.x, b.y - 0.04}, 0.06);
            pen_.fill(
                [a](cairo_t* cr) {
                    circlePath(cr, {a.x - 0.05, a.y + 0.02}, 0.1);
                },
                BONE, 0.03);
            return;
        case Kind::LegBottom:
            // The thin bone goes first, because its knobs overlap those of the thicker bone, which
            // should lie in front.
            bone({a.x + 0.1, a.y + 0.1}, {b.x + 0.08, b.y - 0.08}, 0.028);
            bone({a.x - 0.02, a.y + 0.05}, {b.x - 0.02, b.y - 0.05}, 0.05);
            pen_.fill(
                [a](cairo_t* cr) {
                    ellipsePath(cr, {a.x - 0.02, a.y - 0.02}, 0.08, 0.07);
                },
                BONE, 0.02);
            return;
        default:
            return;
    }
}

void SkeletonPainter::handBones() {
    std::vector<Path> pieces = {[](cairo_t* cr) {
        roundedRectPath(cr, {0, 0.15}, 0.12, 0.08, 0.05);
    }};
    for (const Finger& f : handFingers()) {
        // Finger bones run from palm to knuckle to middle to tip. The palm ends are pulled
        // together by 0.85, and the tip stops 0.03 short so it stays inside the flesh. For a
        // finger with tip y -0.255 the bone ends at -0.225 and its middle joint lies at -0.1325.
        const Point base{f.baseX * 0.85, 0.08};
        const Point knuckle{f.baseX, -0.04};
        const Point tip{f.tipX, f.tipY + 0.03};
        const Point mid{(knuckle.x + tip.x) / 2, (knuckle.y + tip.y) / 2};
        for (auto [p, q] : {std::pair{base, knuckle}, std::pair{knuckle, mid}, std::pair{mid, tip}})
            pieces.push_back([p, q](cairo_t* cr) { capsulePath(cr, p, 0.026, q, 0.024); });
    }
    pieces.push_back([](cairo_t* cr) {
        capsulePath(cr, {-0.08, 0.12}, 0.03, {-0.16, 0.02}, 0.026);
    });
    pieces.push_back([](cairo_t* cr) {
        capsulePath(cr, {-0.16, 0.02}, 0.026, {-0.23, -0.06}, 0.024);
    });
    pen_.fill(pieces, BONE, 0.02);
    // Joint dots need a second pass after the fill, or the bones would hide them. Their y repeats
    // the knuckle's -0.04 above.
    for (const Finger& f : handFingers())
        pen_.tint([f](cairo_t* cr) { circlePath(cr, {f.baseX, -0.04}, 0.012); }, SOCKET);
}

void SkeletonPainter::footBones() {
    std::vector<Path> pieces = {[](cairo_t* cr) { ellipsePath(cr, {0, -0.12}, 0.1, 0.14); }};
    // Derives two bones from a toe's circle, fanning out from a narrow root at y 0. The big toe,
    // centred at (-0.1, 0.37), gets its root at x -0.05, its joint at (-0.085, 0.23) and a radius
    // of about 0.034.
    for (const Toe& t : footToes()) {
        const Point root{t.centre.x * 0.5, 0.0};
        const Point ball{t.centre.x * 0.85, t.centre.y - 0.14};
        const double r = t.r * 0.45;
        pieces.push_back([=](cairo_t* cr) { capsulePath(cr, root, r, ball, r); });
        pieces.push_back([=](cairo_t* cr) { capsulePath(cr, ball, r, t.centre, r * 0.9); });
    }
    pen_.fill(pieces, BONE, 0.02);
}

}  // namespace assetgen::prisoners
