// contact-sheet.png: every bitmap the run drew, in catalogue order, each scaled into a
// cell on a checkerboard (so transparency shows) and labelled with its identity and size.

#include <algorithm>
#include <string>

#include "action/model/vo/BitmapCatalogue.hpp"
#include "common/Lettering.hpp"
#include "common/Registry.hpp"

namespace assetgen {
namespace {

constexpr int COLUMNS = 10;
// The picture box inside a cell is 234 x 207 (250 - 16 by 215 - 8). The two label lines sit 231
// and 251 below the cell's top, within its 270.
constexpr int CELL_W = 250, CELL_H = 270, PICTURE_H = 215, PAD = 8;

// Tiles are 16 units square and start at the box's corner. A 234 wide box needs 15 columns, or 240
// units, so the clip cuts off what would spill into the next cell.
void checkerboard(cairo_t* cr, double x, double y, double w, double h) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    for (int j = 0; j * 16 < h; ++j)
        for (int i = 0; i * 16 < w; ++i) {
            const double v = (i + j) % 2 ? 0.36 : 0.30;
            cairo_set_source_rgb(cr, v, v, v + 0.02);
            cairo_rectangle(cr, x + i * 16, y + j * 16, 16, 16);
            cairo_fill(cr);
        }
    cairo_restore(cr);
}

Surface drawContactSheet(const BitmapSet& set) {
    // Rounds up: 23 bitmaps give (23 + 9) / 10 = 3 rows. An empty set still gets one row, so the
    // sheet never has zero height.
    const int rows = (static_cast<int>(set.size()) + COLUMNS - 1) / COLUMNS;
    Surface sheet(COLUMNS * CELL_W, std::max(1, rows) * CELL_H);
    cairo_t* cr = sheet.cr();
    cairo_set_source_rgb(cr, 0.12, 0.11, 0.13);
    cairo_paint(cr);
    Lettering text(cr);
    const Font font{"DejaVu Sans", 13, true, true};
    const TextLook look = TextLook::plain(palette::BONE);
    int index = 0;
    for (auto id : tantrum::BITMAP_IDENTITIES) {
        const auto found = set.find(std::string(id));
        // A catalogue identity that was not drawn is skipped without advancing index, so the cells
        // close up and leave no hole.
        if (found == set.end())
            continue;
        const Surface& s = found->second->surface;
        const double x = (index % COLUMNS) * CELL_W + PAD, y = (index / COLUMNS) * CELL_H + PAD;
        const double boxW = CELL_W - 2 * PAD, boxH = PICTURE_H - PAD;
        checkerboard(cr, x, y, boxW, boxH);
        // Shrinks to fit but never enlarges. A 468 x 207 picture gets 0.5 from its width, while a
        // small icon keeps scale 1 and is centred in the box.
        const double scale = std::min({1.0, boxW / s.width(), boxH / s.height()});
        cairo_save(cr);
        cairo_translate(cr, x + (boxW - s.width() * scale) / 2,
                        y + (boxH - s.height() * scale) / 2);
        cairo_scale(cr, scale, scale);
        cairo_set_source_surface(cr, s.surface(), 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
        text.centred(std::string(id), text.fitted(std::string(id), font, boxW), look, x + boxW / 2,
                     y + boxH + 16);
        text.centred(std::to_string(s.width()) + " x " + std::to_string(s.height()), font, look,
                     x + boxW / 2, y + boxH + 36);
        ++index;
    }
    return sheet;
}

// Being a namespace-scope object, it runs its constructor at start-up, which is how the sheet's
// name and drawing function get registered without a call here.
const SheetRegistration CONTACT_SHEET("contact-sheet.png", drawContactSheet);

}  // namespace
}  // namespace assetgen
