// The top bar of the inner screens: its wide background (a wooden beam on an iron band with
// portcullis teeth) and the five screen titles.

#include <string>

#include "common/Hardware.hpp"
#include "common/Ink.hpp"
#include "common/Lettering.hpp"
#include "common/Picture.hpp"
#include "common/Random.hpp"

namespace assetgen {
namespace {

// Namespace-scope objects register one fixed-size bar picture and several title bitmaps, each
// sized to its own word, during static initialisation. The bar is layered back to front, so its
// paint order matters.
constexpr int BAR_W = 1024, BAR_H = 130;
constexpr double BEAM_H = 96, BAND_TOP = 86, BAND_H = 24;
constexpr int TITLE_H = 78;
const Font TITLE_FONT{"DejaVu Sans", 54, true, true};

void paintBar(cairo_t* cr) {
    Random random("NaviUpperStdBarBack");
    const Ink ink(cr);
    // The shapes run 10 pixels past both sides to keep their ends out of the picture. This plank
    // ends at y 48 and the next starts at 46, leaving no gap.
    paintPlank(cr, {-10, -10, BAR_W + 20.0, BEAM_H / 2 + 10}, random, palette::WOOD_DARK);
    paintPlank(cr, {-10, BEAM_H / 2 - 2, BAR_W + 20.0, BEAM_H / 2 + 2}, random, palette::WOOD_DARK);
    for (double x = 36; x < BAR_W; x += 64) {
        // Teeth start at y 108, 2 pixels inside the band ending at 110; the plate painted
        // afterwards hides the join.
        ink.fill(
            paths::polygon(
                {{x - 9, BAND_TOP + BAND_H - 2}, {x + 9, BAND_TOP + BAND_H - 2}, {x, BAR_H - 3.0}}),
            palette::IRON);
    }
    paintPlate(cr, {-10, BAND_TOP, BAR_W + 20.0, BAND_H}, 6, palette::IRON, 0);
    for (double x = 20; x < BAR_W; x += 32)
        paintRivet(cr, x, BAND_TOP + BAND_H / 2, 4.5);
}

/// A title picture just wide enough for its word.
struct TitleRegistration {
    TitleRegistration(const std::string& identity, const std::string& word) {
        // Capturing by copy keeps both strings valid after the constructor's temporary arguments
        // are gone.
        registerBitmap(identity, [=] {
            // The width is needed before the real surface exists, so a 1x1 scratch surface
            // supplies the context for measuring.
            const double textW = Lettering(Surface(1, 1).cr()).measure(word, TITLE_FONT).w;
            // The fraction is dropped before padding: a text width of 200.7 gives 230 pixels.
            Surface s(static_cast<int>(textW) + 30, TITLE_H);
            TextLook look;
            look.fill = palette::BRASS;
            look.rimWidth = 6;
            Lettering(s.cr()).centred(word, TITLE_FONT, look, s.width() / 2.0 - 2,
                                      TITLE_H / 2.0 - 3);
            return GeneratedBitmap{std::move(s), std::nullopt};
        });
    }
};

const PictureRegistration BAR("NaviUpperStdBarBack", BAR_W, BAR_H, paintBar);
const TitleRegistration PRISONER("NaviTitlePrisonerEN", "Prisoner");
const TitleRegistration DUNGEON("NaviTitleDungeonEN", "Dungeon");
const TitleRegistration SETTINGS("NaviTitleSettingsEN", "Settings");
const TitleRegistration HELP("NaviTitleHelpEN", "Help");
const TitleRegistration CREDITS("NaviTitleCreditsEN", "Credits");

}  // namespace
}  // namespace assetgen
