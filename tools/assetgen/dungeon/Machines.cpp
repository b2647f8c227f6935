// The four machine sheets. The side machines (fire, toxic gas, electricity) stand at the left
// edge with their nozzles pointing right (the game mirrors them for the right edge); frames
// 1-10 unfold them while they slide in, 10 is their resting frame, and the frames after it
// loop seamlessly while they work. The sock machine rises from the bottom and only unfolds.
// Nozzle heights match where the game shows the flame, the puffs and the bolts.

#include <cmath>
#include <functional>
#include <string>

#include "action/model/vo/MechanismFrames.hpp"
#include "common/Geometry.hpp"
#include "common/Hardware.hpp"
#include "common/Icons.hpp"
#include "common/Ink.hpp"
#include "common/Lettering.hpp"
#include "common/Random.hpp"
#include "common/Registry.hpp"
#include "common/SheetPacker.hpp"
#include "dungeon/MachineSigns.hpp"

namespace assetgen {
namespace {

// Every side frame keeps to the container's 169 columns (a fire frame is one wider).
constexpr double SIDE_W = tantrum::SIDE_CONTAINER_W;
// FRAME_GAP is passed to the packer both as the space between frames and as the margin round the
// sheet.
constexpr int SHEET_MAX_W = 2048, FRAME_GAP = 2;
// Nozzle rows in frame pixels: the flame's centre, the puffs' two rows, the bolts' two rows.
constexpr double FIRE_NOZZLE_Y = 202, GAS_NOZZLE_Y[2] = {56, 356}, VOLT_NOZZLE_Y[2] = {156, 331};
// Frame column the unfolded nozzles aim for; each machine subtracts its own fittings from it. The
// fire arm is 164 - 64 - 16 = 84 long and its mouth ends at column 162; the gas arm is 88 long and
// ends at 158.
constexpr double TIP_X = 164;

/// Where a frame stands in its machine's life.
struct Moment {
    // Eased rather than linear: most of the unfolding happens in the early frames.
    double open = 0;   ///< 0 folded ... 1 unfolded
    // Stays 0 until the machine works, so terms such as sin(TAU * phase) vanish in the unfolding
    // and resting frames.
    double phase = 0;  ///< position in the working loop, [0, 1)
    bool working = false;
};

// Turns a 1-based frame number into the state the side machines are painted from. The painters
// hold no state between frames, so frames can be painted in any order.
Moment momentOf(const tantrum::MechanismSheet& m, int number) {
    Moment t;
    if (number <= m.restingFrame) {
        // Runs from 0 at frame 1 to 1 at the resting frame, which must therefore be at least 2.
        // With a resting frame of 10, frame 4 gives k = 1/3 and open = 1 - 4/9 = 0.56, over half
        // open after a third of the way.
        const double k = (number - 1) / double(m.restingFrame - 1);
        t.open = 1 - (1 - k) * (1 - k);
    } else {
        t.open = 1;
        t.working = true;
        // Divides by the number of loop frames, not by one less: a loop of 20 frames runs 0, 0.05
        // ... 0.95, and the step from the last frame back to the first is as large as the others.
        // Reaching 1 would show the same pose twice in a row.
        t.phase = (number - m.loopFirst) / double(m.loopLast - m.loopFirst + 1);
    }
    return t;
}

/// A working machine trembles; the offsets loop with the phase.
void shake(cairo_t* cr, const Moment& t, double cx, double cy) {
    // Leaves the matrix alone for a resting machine; otherwise the change stays on the context, so
    // callers wrap this in cairo_save and cairo_restore.
    if (!t.working)
        return;
    // The phase is multiplied by whole numbers only, so the offsets at phase 1 equal those at
    // phase 0. Any new term needs the same property or the loop will jump.
    cairo_translate(cr, 1.6 * std::sin(TAU * t.phase * 2), 1.2 * std::cos(TAU * t.phase * 3));
    // Moves the origin to (cx, cy) and back again around the rotation, so the machine rocks about
    // that point by at most 0.012 radians (0.7 degrees) instead of swinging about the frame's
    // corner.
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, 0.012 * std::sin(TAU * t.phase));
    cairo_translate(cr, -cx, -cy);
}

void glow(cairo_t* cr, double x, double y, double r, Colour c, double strength) {
    cairo_pattern_t* g = cairo_pattern_create_radial(x, y, 0, x, y, r);
    // Both stops use the same colour and only the alpha falls to 0 at radius r, so the disc has no
    // visible edge.
    c.withAlpha(strength).stop(g, 0);
    c.withAlpha(0).stop(g, 1);
    cairo_set_source(cr, g);
    cairo_arc(cr, x, y, r, 0, TAU);
    cairo_fill(cr);
    // The context keeps its own reference to the pattern it was given; this drops only the one
    // held here.
    cairo_pattern_destroy(g);
}

// `y` is the middle of the plate. It starts 6 px left of the frame and is cut off by the frame's
// clip, so it seems to run on into the wall, even when the shake moves the machine sideways.
void wallBracket(cairo_t* cr, double y) {
    paintPlate(cr, {-6, y - 26, 26, 52}, 6, palette::IRON_DARK, 0);
    paintRivet(cr, 8, y - 14, 3.5);
    paintRivet(cr, 8, y + 14, 3.5);
}

/// A pipe arm from (x0, y) to the right, `len` long, ending in a nozzle.
void nozzleArm(cairo_t* cr, double x0, double y, double len, Colour band) {
    const Ink ink(cr);
    ink.fill(paths::roundedRect(x0, y - 9, len, 18, 6), palette::IRON_LIGHT);
    // The nozzle overlaps the pipe by 4 px to hide the joint and ends 14 px beyond `len`. Callers
    // allow for those 14 px when they work out a length or place a glow at the mouth.
    ink.fill(paths::polygon({{x0 + len - 4, y - 13},
                             {x0 + len + 14, y - 9},
                             {x0 + len + 14, y + 9},
                             {x0 + len - 4, y + 13}}),
             palette::IRON);
    ink.fill(paths::roundedRect(x0 + len * 0.45, y - 12, 12, 24, 4), band);
}

// A dial with its needle at `needle`, from 0 to 1. The radius of 17 is fixed here and is also the
// size of the sign rectangle signs::VOLT, so the two have to change together.
void gauge(cairo_t* cr, double cx, double cy, double needle) {
    const Ink ink(cr, 3.5);
    ink.fill(paths::circle(cx, cy, 17), palette::BONE);
    ink.tint(
        [=](cairo_t* c) {
            cairo_move_to(c, cx, cy);
            cairo_arc(c, cx, cy, 13, -0.6, 0.3);
            cairo_close_path(c);
        },
        palette::STOP.withAlpha(0.8));
    // Maps 0..1 to -2.6..-0.2 radians, from upper left over the top to nearly level right, as
    // cairo's angles grow clockwise. The needle enters the red wedge, which starts at -0.6, at 2.0
    // / 2.4 = 0.83; the fire tank's resting 0.6 gives -1.16, short of it.
    const double a = -2.6 + 2.4 * needle;
    ink.stroke(openPath({{cx, cy}, {cx + 12 * std::cos(a), cy + 12 * std::sin(a)}}), palette::INK,
               3);
    ink.edge(paths::circle(cx, cy, 17));
}

// --- Fire -------------------------------------------------------------------------------

void paintFireMachine(cairo_t* cr, const Moment& t) {
    const Ink ink(cr);
    cairo_save(cr);
    shake(cr, t, 60, 300);
    wallBracket(cr, 250);
    wallBracket(cr, 420);
    const Path tank = paths::roundedRect(14, 150, 84, 330, 40);
    ink.fill(tank, palette::FLAME_RED);
    ink.gloss(tank, 0.25);
    // The label is drawn from the shared sign rectangle, so moving it there moves both the picture
    // and what the checks look at.
    const signs::SignRect& label = signs::FIRE;
    ink.tint(paths::roundedRect(label.x, label.y, label.w, label.h, 0), palette::BONE);
    ink.edge(paths::roundedRect(label.x, label.y, label.w, label.h, 0));
    icons::flame(cr, label.x + label.w / 2, label.y + label.h / 2, 38);
    ink.fill(paths::roundedRect(44, 128, 26, 30, 6), palette::IRON);
    gauge(cr, 56, 226, t.working ? 0.75 + 0.25 * std::sin(TAU * t.phase) : 0.2 + 0.4 * t.open);
    // The arm swings down from upright to level as the machine unfolds.
    const double angle = -1.5707963 * (1 - t.open);
    // A nested save: the rotation applies to the arm, its glow and the pilot flame, while the hub
    // and the hose below are drawn upright again.
    cairo_save(cr);
    cairo_translate(cr, 64, FIRE_NOZZLE_Y);
    cairo_rotate(cr, angle);
    // The origin is now the pivot, so the arm starts at 0. Its length of 84 plus the nozzle's 14
    // px gives 98, which is `tip`.
    nozzleArm(cr, 0, 0, TIP_X - 64 - 16, palette::BRASS);
    const double tip = TIP_X - 64 - 2;
    // With a resting frame of 10 the flame first shows in frame 8, where open is 1 - 4/81 = 0.951;
    // frame 7 is at 0.889.
    if (t.open > 0.95) {
        const double flicker = t.working ? 1.0 + 0.2 * std::sin(TAU * t.phase * 2) : 0.6;
        glow(cr, tip, 0, 26 * flicker, palette::FLAME, t.working ? 0.9 : 0.5);
        glow(cr, tip, 0, 10 * flicker, palette::FLAME_HOT, 1);
        if (!t.working)
            ink.tint(paths::ellipse(tip + 3, 0, 5, 3.5), palette::VOLT.withAlpha(0.9));
    }
    cairo_restore(cr);
    // Drawn after the arm to cover its inner end at every angle.
    ink.fill(paths::circle(64, FIRE_NOZZLE_Y, 15), palette::IRON);
    paintRivet(cr, 64, FIRE_NOZZLE_Y, 5);
    ink.inkedStroke(openPath({{57, 150}, {57, 120}, {64, 110}, {64, FIRE_NOZZLE_Y - 14}}),
                    palette::IRON_DARK, 7);
    if (t.working)
        for (int k = 0; k < 3; ++k) {
            // The three wisps are a third of a loop apart and each climbs 30 px before it wraps to
            // the bottom. At phase 0 they stand at 140, 130 and 120, at phase 1/3 at 130, 120 and
            // 140.
            const double x = 30 + k * 24, y = 140 - 30 * std::fmod(t.phase + k / 3.0, 1.0);
            ink.stroke(openPath({{x, y}, {x + 4, y - 8}, {x, y - 16}}),
                       palette::FLAME_HOT.withAlpha(0.6), 3);
        }
    cairo_restore(cr);
}

// --- Toxic gas --------------------------------------------------------------------------

void paintGasMachine(cairo_t* cr, const Moment& t) {
    const Ink ink(cr);
    cairo_save(cr);
    shake(cr, t, 60, 300);
    wallBracket(cr, 200);
    wallBracket(cr, 440);
    // The pipes come before the tank so that it hides their inner ends; only what lies right of
    // the tank's edge at column 102 shows.
    for (int i = 0; i < 2; ++i) {
        const double y = GAS_NOZZLE_Y[i];
        const double len = 40 + (TIP_X - 16 - 60 - 40) * t.open;
        // The feed pipes start at rows 130 and 330, both within the tank's height, and bend to the
        // nozzle's row.
        ink.inkedStroke(openPath({{56, 130.0 + i * 200}, {56, y}, {60, y}}), palette::IRON_DARK, 8);
        nozzleArm(cr, 56, y, len, palette::TOXIC);
        // A valve wheel that turns as the nozzle comes out, and spins while working.
        const double turn = t.open * 3 + (t.working ? t.phase * TAU / 3 : 0);
        const double vx = 80, vy = y - 22;
        ink.inkedStroke(paths::circle(vx, vy, 11), palette::STOP, 4);
        // A third of a turn per loop is enough: with three equal spokes the wheel then looks just
        // as it did at phase 0.
        for (int s = 0; s < 3; ++s) {
            const double a = turn + s * TAU / 3;
            ink.stroke(openPath({{vx, vy}, {vx + 11 * std::cos(a), vy + 11 * std::sin(a)}}),
                       palette::STOP, 3);
        }
        ink.stroke(openPath({{vx, vy + 11}, {vx, y - 9}}), palette::IRON_DARK, 4);
        if (t.open > 0.95) {
            // Adding `i` shifts the second nozzle by one radian, so the two puffs do not swell
            // together.
            const double puff = t.working ? 1 + 0.25 * std::sin(TAU * t.phase + i) : 0.55;
            glow(cr, 56 + len + 14, y, 24 * puff, palette::TOXIC, t.working ? 0.8 : 0.4);
        }
    }
    const Path tank = paths::roundedRect(12, 120, 90, 330, 30);
    ink.fill(tank, palette::TOXIC_DARK);
    ink.gloss(tank, 0.25);
    // A window with bubbling liquid.
    const Path window = paths::roundedRect(30, 200, 54, 150, 22);
    ink.tint(window, palette::TOXIC.lighter(0.1));
    // Clipped to the window, so bubbles and the dark band at the top cannot spill onto the tank.
    // The outline follows afterwards to cover the clipped edge.
    ink.within(window, [&] {
        ink.tint(paths::roundedRect(30, 200, 54, 40, 0), Colour::hex(0x233a14, 0.5));
        for (int k = 0; k < 6; ++k) {
            const double rise =
                std::fmod(k / 6.0 + (t.working ? t.phase : 0.0) + 0.1 * t.open, 1.0);
            // The remainder scatters the six bubbles over columns 40 to 69 (offsets 0, 13, 26, 3,
            // 16, 29) with radii of 3 to 5, and each climbs from row 345 towards 215 before it
            // starts again.
            Ink(cr, 2).flat(paths::circle(40 + (k * 13) % 36, 345 - rise * 130, 3 + k % 3),
                            palette::TOXIC.lighter(0.5));
        }
    });
    ink.edge(window);
    icons::skull(cr, signs::GAS_SKULL_X, signs::GAS_SKULL_Y, signs::GAS_SKULL_SIZE);
    for (double y : {136.0, 434.0})
        ink.fill(paths::roundedRect(8, y, 98, 14, 6), palette::IRON);
    cairo_restore(cr);
}

// --- Electricity ------------------------------------------------------------------------

void paintVoltMachine(cairo_t* cr, const Moment& t, int number) {
    const Ink ink(cr);
    cairo_save(cr);
    shake(cr, t, 60, 300);
    wallBracket(cr, 230);
    wallBracket(cr, 430);
    // Full strength while working. Before that the glow sets in once open passes 0.7 and reaches
    // half strength at rest; with a resting frame of 10, frame 5 (0.69) is dark and frame 6 (0.80)
    // gives 0.17.
    const double lit = t.working ? 1.0 : std::max(0.0, (t.open - 0.7) / 0.3) * 0.5;
    for (int i = 0; i < 2; ++i) {
        const double y = VOLT_NOZZLE_Y[i];
        const double len = 20 + (TIP_X - 14 - 70 - 20) * t.open;
        ink.fill(paths::roundedRect(60, y - 8, len + 10, 16, 6), palette::IRON_LIGHT);
        ink.fill(paths::roundedRect(60, y - 12, 18, 24, 4), palette::IRON_DARK);
        // The ball's centre lies 6 px beyond the rod's end, so its radius of 14 covers that end.
        // It travels from column 96 folded to 156 unfolded. The glow is painted before the ball,
        // which keeps its hard outline.
        const double bx = 70 + len + 6;
        if (lit > 0)
            glow(cr, bx, y, 34 * (0.8 + 0.2 * std::sin(TAU * t.phase * 3 + i)), palette::VOLT,
                 0.7 * lit);
        ink.fill(paths::circle(bx, y, 14), palette::BRASS);
        ink.tint(paths::circle(bx - 4, y - 4, 4), palette::WHITE.withAlpha(0.7));
    }
    // The coil: copper turns on a tower, a ring on top, a box with a dial below.
    ink.fill(paths::roundedRect(26, 120, 54, 320, 14), palette::IRON_DARK);
    for (double y = 132; y < 430; y += 16)
        ink.fill(paths::roundedRect(20, y, 66, 11, 5), palette::BRASS_DARK.lighter(0.15));
    ink.fill(paths::ellipse(53, 106, 44, 20), palette::IRON_LIGHT);
    ink.tint(paths::ellipse(53, 100, 26, 8), palette::WHITE.withAlpha(0.35));
    ink.fill(paths::roundedRect(8, 430, 96, 56, 12), palette::IRON);
    gauge(cr, signs::VOLT_DIAL_X, signs::VOLT_DIAL_Y,
          t.working ? 0.8 + 0.2 * std::sin(TAU * t.phase * 2) : t.open * 0.4);
    if (t.working) {
        // Little arcs crawl over the coil and jump to the ring.
        Random random("coil sparks " + std::to_string(number));
        // The generator is named after the frame number, not the phase, so the arcs differ from
        // frame to frame and have no seam to match. Each has five points and climbs 4 to 16 px per
        // step.
        for (int k = 0; k < 3; ++k) {
            std::vector<Point> arc;
            double x = random.range(22, 84), y = random.range(120, 420);
            for (int s = 0; s < 5; ++s) {
                arc.push_back({x, y});
                x += random.range(-10, 10);
                y += random.range(-16, -4);
            }
            // A wide translucent stroke under a thin white one makes a glowing arc without a blur.
            ink.stroke(openPath(arc), palette::VOLT.withAlpha(0.5), 7);
            ink.stroke(openPath(arc), palette::WHITE, 2.2);
        }
        glow(cr, 53, 106, 50, palette::VOLT, 0.45 + 0.2 * std::sin(TAU * t.phase * 2));
    }
    cairo_restore(cr);
}

// --- Socks ------------------------------------------------------------------------------

// Pole heights of the ten opening frames (8 and 9 reuse 6 and 5: the rack bounces); the
// last is where it rests.
constexpr double SOCK_RISE[10] = {0.0,  0.16, 0.36, 0.6,  0.84,
                                  1.02, 1.1,  1.02, 0.84, signs::SOCK_REST_RISE};

// (x, y) is where the sock is pegged to the line, `s` scales the shape and `swing` is in radians.
// Translating before rotating makes the sock swing about its peg.
void paintHangingSock(cairo_t* cr, double x, double y, double s, Colour stripe, double swing) {
    const Ink ink(cr, 3.5);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, swing);
    const Path sock = paths::smoothClosed({{-12 * s, 0},
                                           {12 * s, 0},
                                           {13 * s, 40 * s},
                                           {30 * s, 56 * s},
                                           {24 * s, 70 * s},
                                           {-2 * s, 66 * s},
                                           {-14 * s, 50 * s}});
    ink.tint(sock, palette::BONE);
    // The stripes are plain bars wider than the sock, cut to its shape by the clip; at s = 1 there
    // are three, at 8, 22 and 36.
    ink.within(sock, [&] {
        for (double yy = 8 * s; yy < 50 * s; yy += 14 * s)
            ink.tint(paths::roundedRect(-20 * s, yy, 60 * s, 6 * s, 0), stripe);
    });
    ink.shade(sock, 0.5, 0.3);
    ink.edge(sock);
    ink.fill(paths::roundedRect(-5 * s, -10 * s, 10 * s, 16 * s, 3 * s), palette::WOOD_LIGHT);
    cairo_restore(cr);
}

// The rack's sign hangs from the middle of the line, between the socks, so that it shows
// above the control panel (and its lever) when the rack has risen; the crate it rises out
// of sits behind the panel.
constexpr double SOCK_X[4] = {92, 158, 330, 396};

void paintSockSign(cairo_t* cr, double lineY) {
    using namespace signs;
    const Ink ink(cr);
    // At the resting rise of 0.95 the line is at 150 - 121.6 = 28.4 and the board's top at 44.4,
    // the same row as signs::SOCKS.
    const double top = lineY + SOCK_SIGN_DROP;
    // The strings run 6 px past the board's top edge and the board is painted over their ends.
    for (double dx : {-44.0, 44.0})
        ink.stroke(openPath({{SOCK_MIDDLE_X + dx, lineY + 6}, {SOCK_MIDDLE_X + dx, top + 6}}),
                   palette::INK, 2.5);
    Random random("sock sign");
    paintSign(cr, {SOCK_MIDDLE_X - SOCK_SIGN_W / 2, top, SOCK_SIGN_W, SOCK_SIGN_H}, random,
              palette::WOOD, 1);
    Lettering text(cr);
    TextLook look;
    look.fill = palette::BONE;
    look.rimWidth = 3;
    text.centred("SOCKS", {"DejaVu Sans", 28, true, true}, look, SOCK_MIDDLE_X,
                 top + SOCK_SIGN_H / 2);
}

void paintSockMachine(cairo_t* cr, int number) {
    const Ink ink(cr);
    // `number` must be 1 to 10. Frames 8 and 9 are not painted, since drawSocks shares them, so
    // their table entries have to go on matching those of 6 and 5.
    const double rise = SOCK_RISE[number - 1];
    const double boxTop = signs::SOCK_CRATE_TOP;
    const double lineY = boxTop - signs::SOCK_RISE_PX * rise;
    for (double px : {50.0, 438.0}) {
        // The poles reach 14 px below the crate's top, and the crate, painted last, hides their
        // feet and whatever else has not risen clear of it.
        ink.fill(paths::roundedRect(px - 7, lineY - 6, 14, boxTop - lineY + 20, 5),
                 palette::WOOD_DARK);
        paintRivet(cr, px, lineY - 2, 5);
    }
    // Frames 1 and 2 (0 and 0.16) show bare poles; line, socks and sign appear from frame 3
    // (0.36).
    if (rise > 0.25) {
        ink.stroke(openPath({{50, lineY}, {244, lineY + 10}, {438, lineY}}), palette::INK, 3);
        const Colour stripes[4] = {palette::STOP, palette::VOLT_DEEP, palette::GO,
                                   Colour::hex(0x9a62d0)};
        for (int k = 0; k < 4; ++k) {
            const double x = SOCK_X[k];
            // Follows the drawn line, which drops 10 px from each pole to the middle, 194 px away:
            // the socks at 92 and 396 hang 2.2 px lower than its ends, those at 158 and 330 5.6
            // px.
            const double sag = 10 * (1 - std::abs(x - 244) / 194);
            paintHangingSock(cr, x, lineY + sag + 4, 1.0, stripes[k],
                             0.12 * std::sin(number * 1.3 + k));
        }
        paintSockSign(cr, lineY);
        if (rise > 0.8)
            for (int k = 0; k < 4; ++k) {
                std::vector<Point> wavy;
                for (double y = lineY + 40; y > lineY - 20; y -= 8)
                    wavy.push_back({SOCK_X[k] + 22 + 5 * std::sin(y / 9 + k), y});
                ink.stroke(openPath(wavy), palette::TOXIC.withAlpha(0.75), 5);
            }
    }
    // The crate the rack rises out of.
    Random random("sock crate");
    paintSign(cr, {30, boxTop, 428, 100}, random, palette::WOOD, 2);
}

// --- Sheets -----------------------------------------------------------------------------

using MachinePainter = std::function<void(cairo_t*, int number)>;

// Works in two passes: the first gives every frame name a rectangle, the second paints each
// distinct frame into its own. `firstShared` is the first of two frames that reuse earlier
// pictures, or 0 for none.
GeneratedBitmap drawMachineSheet(const tantrum::MechanismSheet& m, const MachinePainter& paint,
                                 int firstShared) {
    SheetPacker packer(FRAME_GAP, FRAME_GAP);
    // Names are added in frame order, so the frames an alias refers to are already there: for
    // firstShared = 8, frame 8 gives 16 - 2 - 8 = 6 and frame 9 gives 5.
    for (int n = 1; n <= m.count; ++n) {
        const std::string name = tantrum::mechanismFrameName(m, n);
        // Frames firstShared and firstShared + 1 show the pictures of the two before them,
        // in reverse (6 and 5 for the sock rack's bounce).
        if (firstShared > 0 && (n == firstShared || n == firstShared + 1))
            packer.alias(name, tantrum::mechanismFrameName(m, 2 * firstShared - 2 - n));
        else
            packer.add(name, m.frameW, m.frameH);
    }
    const SheetLayout layout = packer.inOrder(SHEET_MAX_W);
    Surface sheet(layout.width, layout.height);
    cairo_t* cr = sheet.cr();
    for (int n = 1; n <= m.count; ++n) {
        // A shared frame's rectangle already holds its picture; painting again would lay a second
        // pose over it.
        if (firstShared > 0 && (n == firstShared || n == firstShared + 1))
            continue;
        // The pointer refers into layout.atlas, which stays unchanged during the loop. It is used
        // without a null check because the first pass registered every name from 1 to m.count.
        const tantrum::AtlasFrame* f =
            tantrum::findFrame(layout.atlas, tantrum::mechanismFrameName(m, n));
        cairo_save(cr);
        // Glows, brackets and shaking parts reach past the frame, and this clip keeps them out of
        // the neighbours. Side machines are recognised by their frame height and cut to SIDE_W,
        // which leaves the extra column of a fire frame transparent.
        cairo_rectangle(
            cr, f->x, f->y,
            std::min<double>(f->w, m.frameH == tantrum::SIDE_CONTAINER_H ? SIDE_W : f->w), f->h);
        cairo_clip(cr);
        // Puts the origin at the frame's corner, so painters work in frame pixels wherever the
        // packer placed the frame.
        cairo_translate(cr, f->x, f->y);
        paint(cr, n);
        cairo_restore(cr);
    }
    return {std::move(sheet), layout.atlas};
}

GeneratedBitmap drawFire() {
    const auto& m = tantrum::mechanismSheet("GameViewMechanismsFireSpriteSheet");
    return drawMachineSheet(
        m, [&](cairo_t* cr, int n) { paintFireMachine(cr, momentOf(m, n)); }, 0);
}
GeneratedBitmap drawGas() {
    const auto& m = tantrum::mechanismSheet("GameViewMechanismsGasSpriteSheet");
    return drawMachineSheet(
        m, [&](cairo_t* cr, int n) { paintGasMachine(cr, momentOf(m, n)); }, 0);
}
GeneratedBitmap drawVolt() {
    const auto& m = tantrum::mechanismSheet("GameViewMechanismsElectricitySpriteSheet");
    // Takes the frame number as well as the moment, since the coil's sparks are drawn from it.
    return drawMachineSheet(
        m, [&](cairo_t* cr, int n) { paintVoltMachine(cr, momentOf(m, n), n); }, 0);
}
GeneratedBitmap drawSocks() {
    const auto& m = tantrum::mechanismSheet("GameViewMechanismsSocksSpriteSheet");
    // The sock painter takes the bare frame number, as its movement comes from a table and not
    // from a Moment.
    return drawMachineSheet(m, paintSockMachine, 8);
}

// Each identity is written twice, here and in the draw function that looks up its frame data, and
// the two must stay equal.
const BitmapRegistration FIRE("GameViewMechanismsFireSpriteSheet", drawFire);
const BitmapRegistration GAS("GameViewMechanismsGasSpriteSheet", drawGas);
const BitmapRegistration VOLT("GameViewMechanismsElectricitySpriteSheet", drawVolt);
const BitmapRegistration SOCKS("GameViewMechanismsSocksSpriteSheet", drawSocks);

}  // namespace
}  // namespace assetgen
