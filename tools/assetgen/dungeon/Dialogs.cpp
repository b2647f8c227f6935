// GameViewDialogs: the dungeon's three message boards and the backdrop square behind them,
// each drawn inside the fixed rectangle the game cuts it from. The OK button (the settings
// "on" switch) is laid over the bottom of each board, 0.035 x 1280 above its lower edge.

#include <stdexcept>

#include "action/model/vo/DialogAtlas.hpp"
#include "common/Colour.hpp"
#include "common/Icons.hpp"
#include "common/MessageBoard.hpp"
#include "common/Registry.hpp"

namespace assetgen {
namespace {

constexpr int SHEET_W = 576, SHEET_H = 944;
// Height left free at a board's bottom for the OK button: its 116 px, the 45 px margin and air.
constexpr double BUTTON_ROOM = 168;
const Colour BACKDROP = Colour::hex(0x0c0608, 0.62);

const tantrum::AtlasFrame& frame(const char* name) {
    const tantrum::AtlasFrame* f = tantrum::findFrame(tantrum::dialogAtlas(), name);
    if (!f)
        throw std::logic_error(std::string("the dialog atlas has no ") + name);
    return *f;
}

void board(cairo_t* cr, const char* name, const Message& message) {
    const tantrum::AtlasFrame& f = frame(name);
    const Rect r{f.x + 0.0, f.y + 0.0, f.w + 0.0, f.h + 0.0};
    cairo_save(cr);
    cairo_rectangle(cr, r.x, r.y, r.w, r.h);
    cairo_clip(cr);
    const Rect b = r.inset(3);
    paintMessageBoard(cr, b, {b.x + 30, b.y + 22, b.w - 60, b.h - BUTTON_ROOM - 10}, message, name);
    cairo_restore(cr);
}

GeneratedBitmap drawDialogs() {
    Surface s(SHEET_W, SHEET_H);
    cairo_t* cr = s.cr();
    // The backdrop square, with its colour spread over the gap around it so stretching it
    // with smoothing blends nothing else in.
    const tantrum::AtlasFrame& back = frame("GameViewDialogBack");
    BACKDROP.use(cr);
    cairo_rectangle(cr, 0, 0, back.x + back.w + 2, back.y + back.h + 2);
    cairo_fill(cr);
    board(cr, "GameViewDialogFirstSelect",
          {"No prisoner yet!", "Choose a prisoner first.", icons::prisoner});
    board(cr, "GameViewDialogLostConsciousness",
          {"Out cold!", "The prisoner has lost consciousness.",
           [](cairo_t* c, double x, double y, double sz) { icons::star(c, x, y, sz); }});
    board(cr, "GameViewDialogDied",
          {"Game over!", "The prisoner has died.\nPick a new one and try again.", icons::skull});
    return {std::move(s), std::nullopt};
}

const BitmapRegistration DIALOGS("GameViewDialogs", drawDialogs);

}  // namespace
}  // namespace assetgen
