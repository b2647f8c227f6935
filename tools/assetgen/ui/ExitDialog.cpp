// The main menu's exit dialog: the board asking whether to leave (its lower half stays free
// for the confirm and cancel switches, whose tops sit at the board's centre) and the dark
// backdrop stretched over the whole screen behind it.

#include "common/Colour.hpp"
#include "common/Icons.hpp"
#include "common/MessageBoard.hpp"
#include "common/Picture.hpp"

namespace assetgen {
namespace {

constexpr int DIALOG_W = 600, DIALOG_H = 440;
constexpr int BACK_W = 64, BACK_H = 96;

void paintDialog(cairo_t* cr) {
    const Rect b{4, 4, DIALOG_W - 8.0, DIALOG_H - 8.0};
    paintMessageBoard(cr, b, {b.x + 30, b.y + 26, b.w - 60, DIALOG_H / 2.0 - 40},
                      {"Leave the dungeon?",
                       "The prisoners will be right here\nwhen you come back.", icons::skull},
                      "MenuViewExitDialog");
}

void paintBackdrop(cairo_t* cr) {
    cairo_pattern_t* g = cairo_pattern_create_radial(BACK_W / 2.0, BACK_H / 2.0, 4, BACK_W / 2.0,
                                                     BACK_H / 2.0, BACK_H * 0.7);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.05, 0.02, 0.03, 0.55);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.03, 0.01, 0.02, 0.85);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
}

const PictureRegistration DIALOG("MenuViewExitDialog", DIALOG_W, DIALOG_H, paintDialog);
const PictureRegistration BACKDROP("MenuViewExitDialogBack", BACK_W, BACK_H, paintBackdrop);

}  // namespace
}  // namespace assetgen
