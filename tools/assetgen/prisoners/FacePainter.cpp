/*
 * Draws a face in two passes, so that the caller can paint the hair between them: paintFeatures()
 * lays down skin tints, eyes, nose, marks and mouth, and paintOverHair() adds brows, glasses and
 * drops. The look's face picks the shape of eyes, brows and mouth, its damage adds marks from
 * levels 1 and 2 on, and the style decides on lashes, beard, earrings and glasses. Coordinates are
 * centred on the face with y growing downwards, so negative y is the forehead. Nothing is
 * remembered between calls; what covers what depends purely on the order of painting.
 */
#include "prisoners/FacePainter.hpp"

#include <cmath>

#include "common/Random.hpp"
#include "prisoners/Materials.hpp"
#include "prisoners/Silhouettes.hpp"
#include "prisoners/WoundPainter.hpp"

namespace assetgen::prisoners {

namespace {

constexpr double EYE_X = 0.3;
constexpr double EYE_Y = -0.02;
/// Eyes and lids are drawn a little finer than the outline.
constexpr double EYE_WEIGHT = 0.8;
/// Mouths sit this much lower under a moustache.
constexpr double MOUTH_DROP_UNDER_MOUSTACHE = 0.05;
constexpr Colour EYE_WHITE = Colour::hex(0xffffff);
constexpr Colour PUPIL = Colour::hex(0x1c1414);
constexpr Colour MOUTH = Colour::hex(0x5e1b24);
constexpr Colour TONGUE = Colour::hex(0xeb7d8c);
constexpr Colour TEETH = Colour::hex(0xfdfbf4);
constexpr Colour BLUSH = Colour::hex(0xff6f7d, 0.22);
constexpr Colour WATER = Colour::hex(0x86d0f5);
constexpr Colour LENS = Colour::hex(0xdff3ff, 0.12);
constexpr Colour GLARE = Colour::hex(0xffffff, 0.7);
constexpr Colour KNOCKED_OUT_TINT = Colour::hex(0x8fc47a, 0.16);

/// How open eyes look per face: white's radii, iris radius and gaze.
struct EyeShape {
    // lid is the share of the white's height that the upper lid covers, counted from the top; 0
    // draws no lid.
    double rx, ry, iris, gazeX, gazeY, lid;
};

// Only open eyes ask for a shape, and eyes() sends Pain and Unconscious elsewhere, so the default
// with its lowered lid is the calm look.
EyeShape eyeShapeOf(Face face) {
    switch (face) {
        case Face::Worried:
            return {0.17, 0.215, 0.095, -0.03, -0.06, 0};
        case Face::Surprised:
            return {0.2, 0.26, 0.07, 0, 0, 0};
        default:
            return {0.17, 0.205, 0.09, 0, 0.03, 0.2};
    }
}

// A drop whose round lower half is centred on `at`, with its tip 2.2 r above. With r = 0.06 it
// reaches 0.132 up and 0.06 down, 0.192 in all. The arc from 0 to pi passes through the bottom
// because y points down, and it starts where the first curve ends.
Path dropPath(Point at, double r) {
    return [at, r](cairo_t* cr) {
        cairo_new_sub_path(cr);
        cairo_move_to(cr, at.x, at.y - r * 2.2);
        cairo_curve_to(cr, at.x + r * 0.4, at.y - r, at.x + r, at.y - r * 0.4, at.x + r, at.y);
        cairo_arc(cr, at.x, at.y, r, 0, M_PI);
        cairo_curve_to(cr, at.x - r, at.y - r * 0.4, at.x - r * 0.4, at.y - r, at.x,
                       at.y - r * 2.2);
        cairo_close_path(cr);
    };
}

}  // namespace

FacePainter::FacePainter(Pen& pen, const PrisonerStyle& style, const Look& look)
    : pen_(pen), style_(style), look_(look) {}

// The order matters: the blush and the black eye go under the eyes, the marks over the nose but
// under the mouth, and the moustache over the mouth.
void FacePainter::paintFeatures() {
    for (double x : {-0.5, 0.5})
        pen_.tint([x](cairo_t* cr) { ellipsePath(cr, {x, 0.3}, 0.14, 0.08); }, BLUSH);
    if (look_.face == Face::Unconscious)
        pen_.within(facePath(style_), [&] {
            // The rectangle is larger than the head on purpose; the clip to the face path gives
            // the tint its shape.
            pen_.tint([](cairo_t* cr) { cairo_rectangle(cr, -2, -2, 4, 4); }, KNOCKED_OUT_TINT);
        });
    if (look_.damage >= 2) {
        WoundPainter wounds(pen_, style_.colours.skin);
        // This is the eye at negative x, the same one whose lens glasses() cracks at this damage
        // level.
        wounds.blackEye({-EYE_X, EYE_Y});
    }
    eyes();
    nose();
    cheekMarks();
    if (style_.facialHair == FacialHair::Stubble)
        stubble();
    mouth();
    if (style_.facialHair == FacialHair::Moustache)
        moustache();
    if (style_.earrings == Earrings::Hoops)
        for (double x : {-0.82, 0.82}) {
            const Path hoop = [x](cairo_t* cr) {
                // Starting a new sub-path keeps cairo from joining the arc to an earlier current
                // point. The hoop's top is at 0.4 - 0.1 = 0.3, the height where the pearls sit.
                cairo_new_sub_path(cr);
                cairo_arc(cr, x, 0.4, 0.1, 0, 2 * M_PI);
            };
            pen_.ribbon(hoop, GOLD, 0.035);
        }
    if (style_.earrings == Earrings::Pearls)
        for (double x : {-0.82, 0.82})
            pen_.fill([x](cairo_t* cr) { circlePath(cr, {x, 0.3}, 0.055); }, PEARL, 0.02);
}

// The glasses come after the brows so that the frame lies over them, and the drops come last.
void FacePainter::paintOverHair() {
    brows();
    if (style_.glasses)
        glasses();
    drops();
}

void FacePainter::eyes() {
    for (double x : {-EYE_X, EYE_X}) {
        switch (look_.face) {
            case Face::Pain:
                squeezedEye(x);
                break;
            case Face::Unconscious:
                crossedEye(x);
                break;
            default:
                openEye(x);
        }
    }
}

void FacePainter::openEye(double x) {
    const EyeShape e = eyeShapeOf(look_.face);
    const Point c{x, EYE_Y};
    const Path white = [=](cairo_t* cr) { ellipsePath(cr, c, e.rx, e.ry); };
    pen_.flat(white, EYE_WHITE);
    // The clip to the white cuts off whatever part of the iris, shifted by the gaze, or of the lid
    // would stick out. The outline is drawn after the clip ends, so it keeps its full width and
    // covers the cut edges.
    pen_.within(white, [&] {
        const Point iris{x + e.gazeX, EYE_Y + e.gazeY};
        pen_.flat([=](cairo_t* cr) { circlePath(cr, iris, e.iris); }, style_.colours.iris);
        pen_.tint([=](cairo_t* cr) { circlePath(cr, iris, e.iris * 0.55); }, PUPIL);
        pen_.tint(
            [=](cairo_t* cr) {
                // The highlight is shifted up and left for both eyes alike, not mirrored, so the
                // two eyes seem lit from one side.
                circlePath(cr, {iris.x - e.iris * 0.35, iris.y - e.iris * 0.4}, e.iris * 0.3);
            },
            EYE_WHITE);
        if (e.lid > 0) {
            // The lower edge of the lid. For the calm eye it is -0.02 - 0.205 + 2 * 0.205 * 0.2 =
            // -0.143, so the lid covers 0.082 of the white's 0.41 height.
            const double lidY = EYE_Y - e.ry + 2 * e.ry * e.lid;
            // Only the rectangle's bottom edge at lidY matters; the other sides lie far outside
            // the eye and are clipped away.
            const Path lid = [=](cairo_t* cr) { cairo_rectangle(cr, x - 1, lidY - 1, 2, 1); };
            pen_.tint(lid, style_.colours.skin);
            pen_.line(
                [=](cairo_t* cr) {
                    cairo_move_to(cr, x - e.rx, lidY);
                    cairo_line_to(cr, x + e.rx, lidY);
                },
                1.0);
        }
    });
    pen_.line(white, EYE_WEIGHT);
    if (style_.lashes)
        lashes(x);
}

void FacePainter::lashes(double x) {
    const EyeShape e = eyeShapeOf(look_.face);
    // The sign mirrors the lashes so that they grow from the outer side of either eye.
    const double s = x > 0 ? 1 : -1;
    for (int i = 0; i < 3; ++i) {
        // The angles are -0.5, -0.82 and -1.14, negative to lie above the eye's centre. The roots
        // use the same radii as the white and so sit on its outline; a lash is 0.07 long and leans
        // 0.3 radians further up than its root's angle.
        const double a = -0.5 - i * 0.32;
        const double px = x + s * std::cos(a) * e.rx, py = EYE_Y + std::sin(a) * e.ry;
        pen_.line(
            [=](cairo_t* cr) {
                cairo_move_to(cr, px, py);
                cairo_line_to(cr, px + s * 0.07 * std::cos(a - 0.3), py + 0.07 * std::sin(a - 0.3));
            },
            0.9);
    }
}

// Draws an angle whose point faces the nose. The eye at x = 0.3 runs from (0.43, -0.13) to (0.19,
// -0.02) and back out to (0.43, 0.07); the sign mirrors this for the other eye.
void FacePainter::squeezedEye(double x) {
    const double s = x > 0 ? 1 : -1;
    pen_.line(
        [=](cairo_t* cr) {
            cairo_move_to(cr, x + s * 0.13, EYE_Y - 0.11);
            cairo_line_to(cr, x - s * 0.11, EYE_Y);
            cairo_line_to(cr, x + s * 0.13, EYE_Y + 0.09);
        },
        1.6);
}

void FacePainter::crossedEye(double x) {
    pen_.line(
        [=](cairo_t* cr) {
            cairo_move_to(cr, x - 0.12, EYE_Y - 0.12);
            cairo_line_to(cr, x + 0.12, EYE_Y + 0.12);
            cairo_move_to(cr, x + 0.12, EYE_Y - 0.12);
            cairo_line_to(cr, x - 0.12, EYE_Y + 0.12);
        },
        1.5);
}

void FacePainter::brow(Point inner, Point mid, Point outer) {
    // A moustache comes with thicker brows, 0.085 against 0.055.
    const double w = style_.facialHair == FacialHair::Moustache ? 0.085 : 0.055;
    for (double s : {-1.0, 1.0}) {
        const Path p = [=](cairo_t* cr) {
            smoothOpenPath(cr,
                           {{s * inner.x, inner.y}, {s * mid.x, mid.y}, {s * outer.x, outer.y}});
        };
        pen_.ribbon(p, style_.colours.hair, w);
    }
}

void FacePainter::brows() {
    switch (look_.face) {
        case Face::Calm:
            return brow({0.15, -0.3}, {0.3, -0.36}, {0.45, -0.31});
        case Face::Worried:
            return brow({0.13, -0.42}, {0.28, -0.37}, {0.45, -0.28});
        case Face::Surprised:
            return brow({0.15, -0.43}, {0.3, -0.53}, {0.46, -0.45});
        case Face::Pain:
            return brow({0.11, -0.22}, {0.28, -0.31}, {0.46, -0.4});
        case Face::Unconscious:
            return brow({0.15, -0.31}, {0.3, -0.33}, {0.45, -0.27});
    }
}

void FacePainter::nose() {
    const double r = style_.nose;
    // From 0.14 up the nose is a reddened ball with a highlight; a smaller one is just a curved
    // line. With r = 0.1 that line starts at y = 0.22 - 0.16 = 0.06 and ends at 0.22.
    if (r >= 0.14) {
        pen_.fill(
            [r](cairo_t* cr) {
                ellipsePath(cr, {0, 0.2}, r, r * 0.85);
            },
            style_.colours.skin.mix(Colour::hex(0xe2574f), 0.22), 0.05);
        pen_.tint(
            [r](cairo_t* cr) {
                circlePath(cr, {-r * 0.35, 0.2 - r * 0.35}, r * 0.22);
            },
            GLARE);
        return;
    }
    pen_.line(
        [r](cairo_t* cr) {
            cairo_move_to(cr, 0.02, 0.22 - r * 1.6);
            cairo_curve_to(cr, r * 0.9, 0.22 - r * 0.2, r * 0.5, 0.22 + r * 0.2, -r * 0.3, 0.22);
        },
        0.9);
}

void FacePainter::mouth() {
    cairo_t* cr = pen_.cr();
    // The mouths are drawn at fixed places, so the whole context is shifted for them: under a
    // moustache the corners of a smile move from 0.44 to 0.49. Restoring it keeps the moustache,
    // which is painted next, from moving too.
    cairo_save(cr);
    if (style_.facialHair == FacialHair::Moustache)
        cairo_translate(cr, 0, MOUTH_DROP_UNDER_MOUSTACHE);
    switch (look_.face) {
        case Face::Calm:
            smile();
            break;
        case Face::Worried:
            wavyMouth();
            break;
        case Face::Surprised:
            roundMouth();
            break;
        case Face::Pain:
            screamMouth();
            break;
        case Face::Unconscious:
            knockedOutMouth();
            break;
    }
    cairo_restore(cr);
}

void FacePainter::smile() {
    // In the mouths the lashes flag also decides on painted lips. Here it swaps the line for a
    // filled pair of lips; other mouths add a stroke in the lip colour.
    if (style_.lashes) {
        pen_.flat(
            [](cairo_t* cr) {
                cairo_new_sub_path(cr);
                cairo_move_to(cr, -0.17, 0.44);
                cairo_curve_to(cr, -0.08, 0.4, -0.03, 0.42, 0, 0.44);
                cairo_curve_to(cr, 0.03, 0.42, 0.08, 0.4, 0.17, 0.44);
                cairo_curve_to(cr, 0.1, 0.56, -0.1, 0.56, -0.17, 0.44);
                cairo_close_path(cr);
            },
            style_.colours.lips);
        return;
    }
    pen_.line(
        [](cairo_t* cr) {
            cairo_move_to(cr, -0.17, 0.44);
            cairo_curve_to(cr, -0.08, 0.53, 0.08, 0.53, 0.17, 0.44);
            cairo_move_to(cr, 0.15, 0.41);
            cairo_line_to(cr, 0.2, 0.47);
        },
        1.2);
}

void FacePainter::wavyMouth() {
    const Path wave = [](cairo_t* cr) {
        cairo_move_to(cr, -0.16, 0.5);
        cairo_curve_to(cr, -0.1, 0.43, -0.05, 0.43, 0, 0.48);
        cairo_curve_to(cr, 0.05, 0.53, 0.1, 0.53, 0.16, 0.46);
    };
    // The lip colour goes first so that the thin mouth line stays visible on top of it.
    if (style_.lashes)
        pen_.stroke(wave, style_.colours.lips, 0.06);
    pen_.line(wave, 1.2);
}

void FacePainter::roundMouth() {
    const Path o = [](cairo_t* cr) { ellipsePath(cr, {0, 0.5}, 0.11, 0.14); };
    pen_.flat(o, MOUTH);
    pen_.within(o, [&] {
        // The tongue reaches down to 0.69 but the mouth ends at 0.64, so the clip gives it the
        // mouth's curve.
        pen_.tint([](cairo_t* cr) { ellipsePath(cr, {0, 0.63}, 0.09, 0.06); }, TONGUE);
    });
    if (style_.lashes)
        pen_.stroke(o, style_.colours.lips, 0.035);
}

void FacePainter::screamMouth() {
    const Path m = [](cairo_t* cr) {
        smoothClosedPath(
            cr, {{-0.3, 0.34}, {0, 0.3}, {0.3, 0.34}, {0.24, 0.6}, {0, 0.75}, {-0.24, 0.6}});
    };
    pen_.flat(m, MOUTH);
    pen_.within(m, [&] {
        pen_.tint([](cairo_t* cr) { ellipsePath(cr, {0.02, 0.74}, 0.17, 0.1); }, TONGUE);
        // The teeth are a plain strip from y = 0.2 to 0.39. The clip shapes its top and sides
        // along the mouth, which leaves 0.39 as the visible lower edge, and the gaps between the
        // teeth end there as well.
        pen_.flat([](cairo_t* cr) { cairo_rectangle(cr, -0.4, 0.2, 0.8, 0.19); }, TEETH);
        for (double x : {-0.1, 0.0, 0.1})
            pen_.line(
                [x](cairo_t* cr) {
                    cairo_move_to(cr, x, 0.3);
                    cairo_line_to(cr, x, 0.39);
                },
                0.45);
        // Paints a missing tooth by covering the teeth from x = 0.1, where the last gap line runs,
        // to 0.2 in the colour of the mouth. It has to follow the teeth to show.
        if (look_.damage >= 2)
            pen_.tint([](cairo_t* cr) { cairo_rectangle(cr, 0.1, 0.3, 0.1, 0.09); }, MOUTH);
    });
    pen_.line(m, 1.0);
    if (style_.lashes)
        pen_.stroke(m, style_.colours.lips, 0.03);
}

void FacePainter::knockedOutMouth() {
    const Path m = [](cairo_t* cr) {
        smoothClosedPath(cr, {{-0.2, 0.46}, {0.05, 0.41}, {0.22, 0.49}, {0.13, 0.6}, {-0.1, 0.58}});
    };
    pen_.flat(m, MOUTH);
    const Path tongue = [](cairo_t* cr) { capsulePath(cr, {0.05, 0.56}, 0.085, {0.1, 0.78}, 0.1); };
    // The clip is everything below y = 0.5, not the mouth, so the tongue can hang out over the
    // lower lip near 0.6 while its upper end is cut off inside the mouth.
    pen_.within([](cairo_t* cr) { cairo_rectangle(cr, -1, 0.5, 2, 1); },
                [&] { pen_.fill(tongue, TONGUE, 0.04); });
    pen_.line(
        [](cairo_t* cr) {
            cairo_move_to(cr, 0.08, 0.6);
            cairo_line_to(cr, 0.1, 0.74);
        },
        0.5);
}

void FacePainter::stubble() {
    const Colour dot = style_.colours.hair.withAlpha(0.3);
    // The same scatter on every face, so the stubble does not change with the expression.
    Random scatter("stubble");
    pen_.within(facePath(style_), [&] {
        // A grid of 19 by 8 candidates, 0.075 apart and shifted at random by up to 0.02. Both
        // random numbers are drawn before the tests below, so changing where stubble may grow does
        // not move the remaining dots.
        for (int i = -9; i <= 9; ++i) {
            for (int j = 0; j < 8; ++j) {
                const double x = i * 0.075 + scatter.range(-0.02, 0.02);
                const double y = 0.3 + j * 0.075 + scatter.range(-0.02, 0.02);
                const double ex = x / 0.7, ey = (y - 0.28) / 0.58;
                // A dot must lie in an ellipse around (0, 0.28) and below a line that is at y =
                // 0.55 in the middle and rises to 0.3 at the sides, like a beard's edge. At x = 0
                // a dot at 0.45 is dropped and one at 0.6 stays; at x = 0.525 the line is at
                // 0.3625, so 0.45 stays.
                const bool jaw = ex * ex + ey * ey < 1 && y > 0.3 + 0.25 * (1 - std::abs(x) / 0.7);
                // Keeps a box around the mouth free, from y = 0.4 to 0.56.
                const bool lips = std::abs(x) < 0.22 && std::abs(y - 0.48) < 0.08;
                if (jaw && !lips)
                    pen_.tint([x, y](cairo_t* cr) { circlePath(cr, {x, y}, 0.013); }, dot);
            }
        }
    });
}

void FacePainter::moustache() {
    pen_.fill(
        [](cairo_t* cr) {
            // Only one half is listed, from the top to the bottom of the middle line; both end
            // points have x = 0 so that the halves meet there.
            mirroredPath(cr, {{0, 0.3, true},
                              {0.16, 0.27},
                              {0.32, 0.33},
                              {0.4, 0.46, true},
                              {0.25, 0.42},
                              {0.1, 0.44},
                              {0, 0.4, true}});
        },
        style_.colours.hair, 0.05);
}

void FacePainter::glasses() {
    cairo_t* cr = pen_.cr();
    cairo_save(cr);
    // Knocked-out prisoners wear their glasses slipped by 0.05 and turned by 0.2 radians, about 11
    // degrees. Lenses, crack and frame follow in this same context, so they tilt together until
    // the restore.
    if (look_.face == Face::Unconscious) {
        cairo_translate(cr, 0, 0.05);
        cairo_rotate(cr, 0.2);
    }
    for (double x : {-EYE_X, EYE_X}) {
        pen_.tint([x](cairo_t* cr) { circlePath(cr, {x, EYE_Y}, 0.2); }, LENS);
        pen_.stroke(
            [x](cairo_t* cr) {
                cairo_move_to(cr, x - 0.1, EYE_Y - 0.06);
                cairo_line_to(cr, x - 0.03, EYE_Y - 0.13);
            },
            GLARE, 0.03);
    }
    if (look_.damage >= 2)
        pen_.line(
            [](cairo_t* cr) {
                // The crack starts just outside the lens radius of 0.2, so it seems to come from
                // the rim, which is painted over it afterwards.
                cairo_move_to(cr, -EYE_X - 0.2, EYE_Y - 0.08);
                cairo_line_to(cr, -EYE_X - 0.05, EYE_Y - 0.02);
                cairo_line_to(cr, -EYE_X - 0.08, EYE_Y + 0.08);
                cairo_line_to(cr, -EYE_X + 0.1, EYE_Y + 0.17);
                cairo_move_to(cr, -EYE_X - 0.05, EYE_Y - 0.02);
                cairo_line_to(cr, -EYE_X + 0.08, EYE_Y - 0.15);
            },
            0.5);
    const Path frame = [](cairo_t* cr) {
        for (double x : {-EYE_X, EYE_X}) {
            // Without a new sub-path the second circle would be joined to the first by a line. The
            // bridge spans -0.1 to 0.1, exactly the inner edges of the lenses (0.3 - 0.2), and the
            // arms start at the outer edges, 0.5.
            cairo_new_sub_path(cr);
            cairo_arc(cr, x, EYE_Y, 0.2, 0, 2 * M_PI);
        }
        cairo_move_to(cr, -0.1, EYE_Y - 0.02);
        cairo_curve_to(cr, -0.05, EYE_Y - 0.09, 0.05, EYE_Y - 0.09, 0.1, EYE_Y - 0.02);
        cairo_move_to(cr, -0.5, EYE_Y - 0.03);
        cairo_line_to(cr, -0.8, EYE_Y - 0.06);
        cairo_move_to(cr, 0.5, EYE_Y - 0.03);
        cairo_line_to(cr, 0.8, EYE_Y - 0.06);
    };
    pen_.ribbon(frame, style_.colours.accent, 0.045);
    cairo_restore(cr);
}

// Worried gets one drop of sweat at the temple and Pain two tears below either eye; the other
// faces get none.
void FacePainter::drops() {
    if (look_.face == Face::Worried)
        pen_.flat(dropPath({0.64, -0.42}, 0.06), WATER);
    if (look_.face == Face::Pain)
        for (double s : {-1.0, 1.0}) {
            pen_.flat(dropPath({s * 0.5, 0.12}, 0.045), WATER);
            pen_.flat(dropPath({s * 0.58, 0.3}, 0.04), WATER);
        }
}

// Damage adds up: level 1 gives a bruise and two plasters crossed at one spot, and level 2 adds
// scratches and a plaster across the nose. Level 2 also brings the black eye, the missing tooth of
// the Pain mouth and the cracked lens, which are painted elsewhere in this class.
void FacePainter::cheekMarks() {
    if (look_.damage < 1)
        return;
    WoundPainter wounds(pen_, style_.colours.skin);
    wounds.bruise({-0.5, 0.34}, 0.1, 0);
    wounds.plaster({0.5, 0.3}, 0.14, 45);
    wounds.plaster({0.5, 0.3}, 0.14, -45);
    if (look_.damage < 2)
        return;
    wounds.scratches({0.58, -0.02}, 0.09, 15);
    wounds.plaster({0, 0.1}, 0.12, -8);
}

}  // namespace assetgen::prisoners
