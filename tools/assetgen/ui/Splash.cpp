// The splash screen and the shared menu-screen background: a torch-lit stone wall with a
// flagstone floor, the logo with its chained prisoner, and the loading footer.

#include "common/Hardware.hpp"
#include "common/Ink.hpp"
#include "common/Lettering.hpp"
#include "common/Logo.hpp"
#include "common/Masonry.hpp"
#include "common/Picture.hpp"
#include "common/Random.hpp"

namespace assetgen {
namespace {

// Wide backgrounds cover a 4:5 screen at the 1280 design height; the centre 800 columns are
// what a 5:8 phone shows.
constexpr int WIDE_W = 1024, FULL_H = 1280;
constexpr double SIDE = (WIDE_W - 800) / 2.0;
constexpr int CONTENT_W = 720, CONTENT_H = 640;
constexpr int FOOTER_W = 640, FOOTER_H = 110;

void paintSplashBack(cairo_t* cr) {
    Random random("SplashViewBack");
    paintStoneWall(cr, {0, 0, WIDE_W, 1150}, random, palette::STONE.darker(0.9), 78);
    paintFloor(cr, {0, 1150, WIDE_W, FULL_H - 1150.0}, random, palette::STONE.darker(0.75));
    paintVignette(cr, WIDE_W, FULL_H, 0.8);
    for (double x : {SIDE + 70, WIDE_W - SIDE - 70})
        paintTorch(cr, x, 330, 1.0, x / WIDE_W);
    for (double x : {SIDE + 210, WIDE_W - SIDE - 210})
        paintChain(cr, {x, -10}, {x + (x < WIDE_W / 2 ? -30 : 30), 150}, 26);
}

void paintSplashContent(cairo_t* cr) {
    paintLogo(cr, CONTENT_W / 2.0, 10, 660);
}

void paintSplashFooter(cairo_t* cr) {
    Lettering text(cr);
    TextLook look;
    look.rimWidth = 5;
    text.centred("Loading the dungeon...", {"DejaVu Sans", 40, true, true}, look, FOOTER_W / 2.0,
                 36);
    TextLook small;
    small.fill = palette::PARCHMENT.darker(0.85);
    small.rimWidth = 3;
    small.shadow = 2;
    text.centred("\u00a9 2026 The Tantrum team", {"DejaVu Sans", 22, true, true}, small,
                 FOOTER_W / 2.0, 86);
}

const PictureRegistration BACK("SplashViewBack", WIDE_W, FULL_H, paintSplashBack);
const PictureRegistration CONTENT("SplashViewContent", CONTENT_W, CONTENT_H, paintSplashContent);
const PictureRegistration FOOTER("SplashViewFooter", FOOTER_W, FOOTER_H, paintSplashFooter);

}  // namespace
}  // namespace assetgen
