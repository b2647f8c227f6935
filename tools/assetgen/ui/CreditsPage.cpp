// The credits page: the team, the web site link (inside the band the game makes clickable,
// 0.45 to 0.53 of the screen height below the page's top) and the libraries we build on with
// their licences.

#include <string>
#include <utility>
#include <vector>

#include "action/model/vo/CreditsLink.hpp"
#include "common/Hardware.hpp"
#include "common/Ink.hpp"
#include "common/Lettering.hpp"
#include "common/Logo.hpp"
#include "common/Picture.hpp"
#include "common/Random.hpp"

namespace assetgen {
namespace {

// Paints one tall parchment page from top to bottom: logo, team rows, link band, library rows and
// a closing line. A running y carries the position through each list, but the link band sits at a
// fixed height taken from the constants shared with the game, so y is set anew below it. The page
// height is fixed as well, so the lists must fit the room they have.
constexpr int PAGE_W = 760, PAGE_H = 1766;
// The fractions refer to a screen 1280 high, so 0.45 and 0.53 give 576 and 678.4 on the page.
// Deriving both from the shared constants keeps the painted link and the clickable band together.
constexpr double LINK_TOP = tantrum::creditslink::TOP * 1280,
                 LINK_BOTTOM = (tantrum::creditslink::TOP + tantrum::creditslink::HEIGHT) * 1280;
constexpr double MARGIN = 60;
const Colour HEADING = Colour::hex(0x8a1f12);
const Colour LINK_ON_PAPER = Colour::hex(0x1a64c8);
const char* SITE = tantrum::creditslink::SITE_URL;

const std::vector<std::pair<std::string, std::string>>& team() {
    // Built on the first call and kept afterwards, so the returned reference stays valid.
    static const std::vector<std::pair<std::string, std::string>> all = {
        {"Game design", "The Tantrum team"},
        {"Programming", "The Tantrum team"},
        {"Artwork", "Our own generator"},
        {"Sounds and voices", "espeak-ng and SoX"},
    };
    return all;
}

const std::vector<std::pair<std::string, std::string>>& libraries() {
    static const std::vector<std::pair<std::string, std::string>> all = {
        {"SDL2", "zlib"},
        {"SDL2_mixer", "zlib"},
        {"Box2D", "MIT"},
        {"SQLite", "public domain"},
        {"SQLiteCpp", "MIT"},
        {"tweeny", "MIT"},
        {"pixman", "MIT"},
        {"libpng", "libpng licence"},
        {"libdeflate", "MIT"},
        {"nlohmann/json", "MIT"},
        {"CLI11", "BSD-3-Clause"},
        {"cairo", "LGPL-2.1 / MPL-1.1"},
        {"pango", "LGPL-2.1"},
        {"DejaVu fonts", "Bitstream Vera licence"},
        {"espeak-ng", "GPL-3.0 (build time)"},
        {"SoX", "GPL-2.0 (build time)"},
        {"GoogleTest", "BSD-3-Clause"},
        {"Google Benchmark", "Apache-2.0"},
    };
    return all;
}

void row(const Lettering& text, const std::string& left, const std::string& right, double y,
         const Font& font) {
    text.leftAligned(left, font, TextLook::plain(palette::INK), MARGIN, y);
    // The right-hand text is measured first so that it can end exactly at x 700. Nothing wraps or
    // shrinks, so both texts together must fit into 640.
    const double w = text.measure(right, font).w;
    text.leftAligned(right, font, TextLook::plain(palette::WOOD_DARK), PAGE_W - MARGIN - w, y);
}

void paintCredits(cairo_t* cr) {
    Random random("CreditsViewContent");
    paintParchment(cr, {12, 8, PAGE_W - 24.0, PAGE_H - 16.0}, random);
    paintLogoWord(cr, PAGE_W / 2.0, 96, 440);
    Lettering text(cr);
    const Font body{"DejaVu Sans", 26, false, true};
    const Font bold{"DejaVu Sans", 26, true, true};
    text.centred("A stress-relief game by the Tantrum team", {"DejaVu Sans", 28, true, true},
                 TextLook::plain(palette::INK), PAGE_W / 2.0, 190);
    // Four rows 52 apart stand at 270 to 426. A sixth would stand at 530, and a seventh at 582
    // would fall into the link band.
    double y = 270;
    for (const auto& [role, who] : team()) {
        row(text, role, who, y, bold);
        y += 52;
    }
    const Ink ink(cr);
    // The link band.
    const Path band = paths::roundedRect(MARGIN - 20, LINK_TOP + 4, PAGE_W - 2 * MARGIN + 40,
                                         LINK_BOTTOM - LINK_TOP - 8, 18);
    ink.tint(band, palette::WHITE.withAlpha(0.45));
    Ink(cr, 3).edge(band, LINK_ON_PAPER.withAlpha(0.6));
    text.centred("Visit us on the web", {"DejaVu Sans", 22, true, true},
                 TextLook::plain(palette::WOOD_DARK), PAGE_W / 2.0, LINK_TOP + 30);
    const Font linkFont{"DejaVu Sans", 34, true, true};
    // The measured width sets the length of the underline, so it fits the address whatever its
    // length.
    const double linkW = text.measure(SITE, linkFont).w;
    const double linkY = LINK_TOP + 66;
    text.centred(SITE, linkFont, TextLook::plain(LINK_ON_PAPER), PAGE_W / 2.0, linkY);
    ink.stroke(
        openPath({{PAGE_W / 2.0 - linkW / 2, linkY + 20}, {PAGE_W / 2.0 + linkW / 2, linkY + 20}}),
        LINK_ON_PAPER, 3);
    // Restarts below the band, wherever the team rows ended. The heading lands at 738.4 and the
    // first library at 796.4.
    y = LINK_BOTTOM + 60;
    text.centred("Built with", {"DejaVu Sans", 40, true, true}, TextLook::plain(HEADING),
                 PAGE_W / 2.0, y);
    y += 58;
    for (const auto& [name, licence] : libraries()) {
        row(text, name, licence, y, body);
        ink.stroke(openPath({{MARGIN, y + 22}, {PAGE_W - MARGIN, y + 22}}),
                   palette::WOOD_DARK.withAlpha(0.2), 2);
        // Eighteen rows bring y to 1624.4 and the closing line to 1684.4, on parchment that ends
        // at 1758. Each added library pushes that line down by 46, so PAGE_H has to grow with the
        // list.
        y += 46;
    }
    TextLook title;
    title.fill = palette::BRASS;
    title.rimWidth = 6;
    text.centred("Thanks for playing!", {"DejaVu Sans", 50, true, true}, title, PAGE_W / 2.0,
                 y + 60);
}

// The size given here must be the one paintCredits lays out for, so both use the same constants.
const PictureRegistration CREDITS("CreditsViewContent", PAGE_W, PAGE_H, paintCredits);

}  // namespace
}  // namespace assetgen
