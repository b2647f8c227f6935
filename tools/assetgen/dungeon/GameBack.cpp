// The dungeon: a stone wall with chains hanging to the prisoner's wrist shackles, floor
// chains to the ankle shackles, a barred window, torches and old stains on the floor.

#include "common/Hardware.hpp"
#include "common/Ink.hpp"
#include "common/Masonry.hpp"
#include "common/Picture.hpp"
#include "common/Random.hpp"

namespace assetgen {
namespace {

constexpr int WIDE_W = 1024, FULL_H = 1280;
constexpr double CX = WIDE_W / 2.0;
constexpr double FLOOR_Y = 930;
// The prisoner's four fixed anchors on an 800 x 1280 stage, relative to its centre column:
// wrists at (-183.6, 334) and (176.4, 334), ankles at (-138.6, 793) and (131.4, 793).
constexpr Point WRIST_L{CX - 183.6, 334}, WRIST_R{CX + 176.4, 334};
constexpr Point ANKLE_L{CX - 138.6, 793}, ANKLE_R{CX + 131.4, 793};

void paintWindow(cairo_t* cr) {
    const Ink ink(cr);
    const Rect w{CX - 70, 150, 140, 110};
    const Path arch = [=](cairo_t* c) {
        cairo_move_to(c, w.x, w.bottom());
        cairo_line_to(c, w.x, w.y + 50);
        cairo_arc(c, w.cx(), w.y + 50, w.w / 2, 3.14159265, 0);
        cairo_line_to(c, w.right(), w.bottom());
        cairo_close_path(c);
    };
    Ink(cr, 22).edge(arch, palette::STONE.darker(0.6));
    ink.tint(arch, Colour::hex(0x1d2a4a));
    ink.within(arch, [&] {
        ink.tint(paths::circle(w.x + 100, w.y + 40, 22), Colour::hex(0xf3efd0));
        ink.tint(paths::circle(w.x + 110, w.y + 34, 20), Colour::hex(0x1d2a4a));
    });
    for (double x = w.x + 28; x < w.right(); x += 28)
        ink.inkedStroke(openPath({{x, w.y - 8}, {x, w.bottom()}}), palette::IRON, 7);
    ink.edge(arch);
}

void paintWallRing(cairo_t* cr, Point at) {
    paintPlate(cr, {at.x - 16, at.y - 16, 32, 32}, 8, palette::IRON_DARK, 0);
    paintRing(cr, at.x, at.y + 18, 18);
}

void paintGameBack(cairo_t* cr) {
    Random random("GameViewBack");
    paintStoneWall(cr, {0, 0, WIDE_W, FLOOR_Y}, random, palette::STONE, 74);
    paintFloor(cr, {0, FLOOR_Y, WIDE_W, FULL_H - FLOOR_Y}, random, palette::STONE.darker(0.7));
    const Ink ink(cr);
    // Old stains on the floor and a drain, all cartoon.
    Random stains("dungeon stains");
    for (int i = 0; i < 4; ++i)
        ink.tint(paths::splash(stains, CX + stains.range(-260, 260),
                               FLOOR_Y + stains.range(50, 120), stains.range(16, 30), 8),
                 palette::BLOOD_DARK.withAlpha(0.5));
    ink.fill(paths::ellipse(CX, FLOOR_Y + 110, 60, 16), palette::IRON_DARK);
    for (double x = CX - 40; x <= CX + 40; x += 16)
        ink.stroke(openPath({{x, FLOOR_Y + 100}, {x, FLOOR_Y + 120}}), palette::INK, 4);
    paintWindow(cr);
    paintVignette(cr, WIDE_W, FULL_H, 0.85);
    for (double x : {80.0, WIDE_W - 80.0})
        paintTorch(cr, x, 150, 0.95, x / 500);
    paintTorchLight(cr, CX, 500, 420, 0.12);
    // Chains from rings high on the wall to the wrist shackles, and from floor rings to the
    // ankle shackles.
    const Point topL{WRIST_L.x - 70, 150}, topR{WRIST_R.x + 70, 150};
    paintWallRing(cr, topL);
    paintWallRing(cr, topR);
    paintChain(cr, {topL.x, topL.y + 30}, WRIST_L, 26);
    paintChain(cr, {topR.x, topR.y + 30}, WRIST_R, 26);
    const Point lowL{ANKLE_L.x - 80, FLOOR_Y + 40}, lowR{ANKLE_R.x + 80, FLOOR_Y + 40};
    paintChain(cr, lowL, ANKLE_L, 26);
    paintChain(cr, lowR, ANKLE_R, 26);
    for (const Point& p : {lowL, lowR}) {
        ink.fill(paths::ellipse(p.x, p.y + 8, 26, 10), palette::IRON_DARK);
        paintRing(cr, p.x, p.y, 16);
    }
    for (const Point& p : {WRIST_L, WRIST_R, ANKLE_L, ANKLE_R})
        paintRing(cr, p.x, p.y, 20);
}

const PictureRegistration BACK("GameViewBack", WIDE_W, FULL_H, paintGameBack);

}  // namespace
}  // namespace assetgen
