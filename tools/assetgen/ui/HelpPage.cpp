// The help page: a tall parchment (taller than the screen, so it scrolls) explaining how to
// play, one illustrated section per control and tool.

#include <functional>
#include <string>
#include <vector>

#include "common/Hardware.hpp"
#include "common/Icons.hpp"
#include "common/Ink.hpp"
#include "common/Lettering.hpp"
#include "common/Picture.hpp"
#include "common/Random.hpp"

namespace assetgen {
namespace {

// Lays the page out from top to bottom in one pass: paintHelp keeps a running y, and each entry of
// the sections() table moves it down by the height of its text or of its icon disc, whichever
// reaches lower. A new table entry is drawn without any other change. The page height is a
// constant and does not follow y, so after adding or lengthening text, check that the closing line
// still fits within PAGE_H.
constexpr int PAGE_W = 760, PAGE_H = 2250;
// TEXT_W comes to 760 - 180 - 40 - 10 = 530, so section text ends at x = 710.
constexpr double MARGIN = 40, ICON_X = 100, TEXT_X = 180, TEXT_W = PAGE_W - TEXT_X - MARGIN - 10;
const Colour HEADING = Colour::hex(0x8a1f12);

using IconPainter = std::function<void(cairo_t*, double, double, double)>;

/// Two arrow keys side by side: the desktop's keys.
void arrowKeys(cairo_t* cr, double cx, double cy, double s) {
    const Ink ink(cr, 3);
    for (int dir : {-1, 1}) {
        // The centres lie 0.27 s either side of cx and each cap reaches 0.22 s from its own
        // centre, which leaves a gap of 0.1 s: 7.6 px at the size of 76 used by paintHelp.
        const double x = cx + dir * s * 0.27;
        const Path cap =
            paths::roundedRect(x - s * 0.22, cy - s * 0.22, s * 0.44, s * 0.44, s * 0.08);
        ink.fill(cap, palette::BONE);
        icons::arrow(cr, x, cy, s * 0.3, dir, palette::INK);
    }
}

struct Section {
    std::string heading;
    std::string text;
    // Called with the context, the centre x and y, and the size.
    IconPainter icon;
};

const std::vector<Section>& sections() {
    // Built on the first call and kept, so the returned reference stays valid; the order here is
    // the order on the page.
    static const std::vector<Section> all = {
        {"Grab and pull",
         "With no tool switched on, put a finger on the prisoner and drag them about. They "
         "will have something to say about it.",
         icons::hand},
        {"Tilt",
         "Tilt your device and the prisoner swings with it. On a computer, hold the Left or "
         "Right arrow key.",
         icons::phone},
        {"On a computer",
         "The mouse is your finger: press, hold and drag with it. The <b>Left</b> and "
         "<b>Right</b> arrow keys tilt the dungeon, and <b>Escape</b> goes back, as a "
         "phone's back key does.",
         arrowKeys},
        {"The clothes lever",
         "Push the lever in the middle of the panel to the left to dress the prisoner, to the "
         "right to undress them.",
         icons::lever},
        {"The two selectors",
         "<b>Tap</b> a selector to switch its tool on or off. <b>Hold</b> it for a moment to "
         "open its menu and pick a tool. The left selector carries fire and electricity, the "
         "right one toxic gas and socks.",
         icons::stopwatch},
        {"Fire",
         "Two burners roll in from the sides. Hold your finger in the dungeon and they roast "
         "the prisoner.",
         icons::flame},
        {"Electricity",
         "Zap! Bolts crackle across the prisoner while you hold on. Look closely and you will "
         "see their bones.",
         icons::bolt},
        {"Toxic gas",
         "Hold your finger in the dungeon and green clouds of stink puff out of the gas tanks "
         "at the prisoner, a new one every half second or so. Cough, cough!",
         icons::gas},
        {"Socks", "A smelly old sock swings under your finger. Nobody can stand that for long.",
         icons::sock},
        {"Going too far",
         "Fire and electricity wear the prisoner down, gas and socks push them over the top. "
         "Keep going and they pass out for a while, or worse: then pick a new prisoner.",
         icons::skull},
    };
    return all;
}

void paintHelp(cairo_t* cr) {
    Random random("HelpViewContent");
    paintParchment(cr, {12, 8, PAGE_W - 24.0, PAGE_H - 16.0}, random);
    Lettering text(cr);
    TextLook title;
    title.fill = palette::BRASS;
    title.rimWidth = 6;
    text.centred("How to play", {"DejaVu Sans", 64, true, true}, title, PAGE_W / 2.0, 80);
    const Font body{"DejaVu Sans", 25, false, true};
    double y = 140;
    // The paragraph's return value is taken as the height it used, so y ends up just below the
    // text.
    y += text.paragraph(
        "Pick a prisoner, take them down to the dungeon and let off steam. It is all "
        "cartoon: nobody gets hurt for real.",
        body, palette::INK, MARGIN + 20, y, PAGE_W - 2 * MARGIN - 40, true);
    y += 40;
    const Ink ink(cr);
    for (const Section& s : sections()) {
        const double top = y;
        text.leftAligned(s.heading, {"DejaVu Sans", 36, true, true}, TextLook::plain(HEADING),
                         TEXT_X, y + 20);
        y += 46;
        y += text.paragraph(s.text, body, palette::INK, TEXT_X, y, TEXT_W);
        // The icon is centred on its section, but at least 60 below the top so that the disc of
        // radius 56 does not rise above the heading. With top = 200 and a text 30 high, y is 276
        // and the middle 238, so 260 is used.
        const double mid = std::max(top + 60, (top + y) / 2);
        ink.flat(paths::circle(ICON_X, mid, 56), palette::IRON_DARK);
        Ink(cr, 3).edge(paths::circle(ICON_X, mid, 48), palette::BRASS.withAlpha(0.8));
        s.icon(cr, ICON_X, mid, 76);
        // A short section is stretched to clear its disc: in that example y becomes max(276, 320)
        // + 44 = 364, and the dividing line falls at 342, halfway through the gap.
        y = std::max(y, mid + 60) + 44;
        ink.stroke(openPath({{MARGIN + 40, y - 22}, {PAGE_W - MARGIN - 40, y - 22}}),
                   palette::WOOD_DARK.withAlpha(0.35), 3);
    }
    text.centred("Have fun!", {"DejaVu Sans", 54, true, true}, title, PAGE_W / 2.0, y + 50);
}

const PictureRegistration HELP("HelpViewContent", PAGE_W, PAGE_H, paintHelp);

}  // namespace
}  // namespace assetgen
