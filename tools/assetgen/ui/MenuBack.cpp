// The main menu's background: the torch-lit wall with the logo and its chained prisoner at
// the top, and a wooden post down the middle that the five menu signs hang on.

#include "common/Hardware.hpp"
#include "common/Ink.hpp"
#include "common/Logo.hpp"
#include "common/Masonry.hpp"
#include "common/Picture.hpp"
#include "common/Random.hpp"

namespace assetgen {
namespace {

constexpr int WIDE_W = 1024, FULL_H = 1280;
constexpr double SIDE = (WIDE_W - 800) / 2.0;
constexpr double FLOOR_Y = 1200;
// The menu signs are centred 100 to 500 px below the screen's centre.
constexpr double POST_TOP = 650;

void paintMenuBack(cairo_t* cr) {
    Random random("MenuViewBack");
    paintStoneWall(cr, {0, 0, WIDE_W, FLOOR_Y}, random, palette::STONE.darker(0.88), 78);
    paintFloor(cr, {0, FLOOR_Y, WIDE_W, FULL_H - FLOOR_Y}, random, palette::STONE.darker(0.72));
    paintVignette(cr, WIDE_W, FULL_H, 0.75);
    for (double x : {SIDE + 64, WIDE_W - SIDE - 64})
        paintTorch(cr, x, 560, 1.0, x / 333);
    const Ink ink(cr);
    Random wood("menu post");
    cairo_save(cr);
    cairo_translate(cr, WIDE_W / 2.0 + 24, POST_TOP);
    cairo_rotate(cr, 1.5707963);
    paintPlank(cr, {0, 0, FLOOR_Y - POST_TOP + 30, 48}, wood, palette::WOOD_DARK);
    cairo_restore(cr);
    ink.fill(paths::roundedRect(WIDE_W / 2.0 - 40, POST_TOP - 14, 80, 26, 8), palette::IRON);
    paintLogo(cr, WIDE_W / 2.0, 40, 640);
}

const PictureRegistration BACK("MenuViewBack", WIDE_W, FULL_H, paintMenuBack);

}  // namespace
}  // namespace assetgen
