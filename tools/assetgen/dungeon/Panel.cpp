// The control panel: its wide iron background (with a slot at the top centre through which
// the lever, drawn beneath it, shows) and the sheet NaviLowerMenus of the two selectors'
// faces, the four menu items and the lever with its stand.

#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>

#include "action/model/vo/PanelPictures.hpp"
#include "common/ButtonFace.hpp"
#include "common/Hardware.hpp"
#include "common/Icons.hpp"
#include "common/Ink.hpp"
#include "common/Lettering.hpp"
#include "common/Picture.hpp"
#include "common/Random.hpp"
#include "common/SheetPacker.hpp"

namespace assetgen {
namespace {

constexpr int WIDE_W = 1024, PANEL_H = 200;
constexpr double CX = WIDE_W / 2.0;
// Selectors stand 330 px either side of the centre, 186 px square, 12 px above the top edge.
constexpr double SELECTOR_CX_OFFSET = 330 - 93, SELECTOR_CY = -12 + 93;
// The lever's pivot is 80 px below the panel's top edge; its stand spans 40..65.
constexpr double SLOT_HALF_W = 100, SLOT_DEPTH = 72;
// Both the width that drawPanelSheet lays the frames out in and the gap it asks the packer for
// between them.
constexpr int SHEET_W = 1024, FRAME_GAP = 2;
const Colour SOCK_PURPLE = Colour::hex(0x9a62d0);

using IconPainter = std::function<void(cairo_t*, double, double, double)>;

// What a selector and its menu item share. menuItem keeps a reference to its Tool, so the
// instances below have to live as long as any button body made from them.
struct Tool {
    const char* label;
    Colour colour;
    IconPainter icon;
};

const Tool FIRE{"FIRE", palette::FLAME_RED, icons::flame};
const Tool ZAP{"ZAP", palette::VOLT_DEEP, icons::bolt};
const Tool GAS{"GAS", palette::TOXIC_DARK, icons::gas};
const Tool SOCKS{"SOCKS", SOCK_PURPLE, icons::sock};

// The left selector and menu use the "Right..." pictures and vice versa; Menu1 is item0.
const Tool& toolOf(const std::string& name) {
    // Any name gets a tool: the prefix picks the pair, and a name without "Menu1" falls to the
    // second of that pair. "RightMenu1..." gives FIRE, while a name with neither mark gives SOCKS.
    const bool leftSide = name.rfind("Right", 0) == 0;
    const bool first = name.find("Menu1") != std::string::npos;
    return leftSide ? (first ? FIRE : ZAP) : (first ? GAS : SOCKS);
}

// Paints from back to front: hazard stripes and selector sockets on the plate, then the top lip
// over the sockets, then labels and vent. The slot has to come last, because it erases everything
// painted under it.
void paintPanelBack(cairo_t* cr) {
    const Ink ink(cr);
    // Runs 12 px past both sides and down to y = 224, so the rounded corners and the side and
    // bottom rims fall outside the 200 px picture.
    paintPlate(cr, {-12, 14, WIDE_W + 24.0, PANEL_H + 10.0}, 10, palette::IRON_DARK, 0);
    // Slanted stripes 10 px wide, one every 19 px. With x = 10, 29, 48 the integer division gives
    // 0, 1, 2, so the colours alternate ink, brass, ink.
    for (double x = 10; x < WIDE_W; x += 19) {
        const Path stripe = paths::polygon({{x, PANEL_H - 22.0},
                                            {x + 10, PANEL_H - 22.0},
                                            {x + 2, PANEL_H + 0.0},
                                            {x - 8, PANEL_H + 0.0}});
        ink.tint(stripe, (static_cast<int>(x) / 19) % 2 ? palette::BRASS : palette::INK);
    }
    ink.stroke(openPath({{0, PANEL_H - 23.0}, {WIDE_W + 0.0, PANEL_H - 23.0}}), palette::INK, 4);
    // Dark sockets behind the two selectors, centred at x = 275 and 749. Their radius of 98 is a
    // little more than a selector's 93, which leaves a shadowed ring around it.
    for (double side : {-1.0, 1.0}) {
        const double sx = CX + side * SELECTOR_CX_OFFSET;
        ink.flat(paths::circle(sx, SELECTOR_CY + 6, 98), palette::INK.withAlpha(0.55));
        Ink(cr, 3).edge(paths::circle(sx, SELECTOR_CY + 6, 104),
                        palette::IRON_LIGHT.withAlpha(0.5));
    }
    paintPlate(cr, {-12, 0, WIDE_W + 24.0, 26}, 8, palette::IRON, 0);
    // The rivets keep 116 px away from the centre, clear of the slot and its rims: the row stops
    // at x = 374 and resumes at x = 662.
    for (double x = 14; x < WIDE_W; x += 36)
        if (std::abs(x - CX) > SLOT_HALF_W + 16)
            paintRivet(cr, x, 13, 4.5);
    // Plates naming the lever's two positions, and a vent below them.
    Lettering text(cr);
    TextLook look;
    look.fill = palette::INK;
    look.rim = palette::BRASS.lighter(0.4);
    look.rimWidth = 1;
    look.shadow = 0;
    const char* labels[2] = {"DRESSED", "UNDRESSED"};
    for (int i = 0; i < 2; ++i) {
        // Centres at x = 444 and 580. The plates are 128 px wide, so 8 px remain between them.
        const double lx = CX + (i ? 68 : -68);
        paintPlate(cr, {lx - 64, 90, 128, 32}, 8, palette::BRASS, 0);
        text.centred(labels[i], {"DejaVu Sans", 17, true, true}, look, lx, 106);
    }
    for (double x = CX - 90; x <= CX + 90; x += 20)
        ink.inkedStroke(openPath({{x, 140}, {x, 162}}), palette::INK.mix(palette::IRON_DARK, 0.4),
                        4);
    // The slot: cut through, then rimmed.
    const Path slot =
        paths::roundedRect(CX - SLOT_HALF_W, -30, 2 * SLOT_HALF_W, SLOT_DEPTH + 30, 22);
    // CLEAR makes the pixels transparent instead of painting over them, which lets the lever
    // beneath show. The restore brings the normal operator back; without it the rims below would
    // erase as well.
    cairo_save(cr);
    // cairo_save does not set the current path aside, so a leftover path would be cut out together
    // with the slot.
    cairo_new_path(cr);
    slot(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_fill(cr);
    cairo_restore(cr);
    // Stroked after the cut, because the clear would remove whatever part of the rim lies inside
    // the slot.
    Ink(cr, 8).edge(slot, palette::IRON);
    ink.edge(
        paths::roundedRect(CX - SLOT_HALF_W - 4, -34, 2 * SLOT_HALF_W + 8, SLOT_DEPTH + 38, 26));
}

/// A round selector: iron bezel, a dome in the tool's colour, dim when off and lit when on.
void paintSelector(cairo_t* cr, Rect r, const Tool& tool, bool on) {
    const Ink ink(cr);
    const double cx = r.cx(), cy = r.cy();
    // The bezel stays 4 px inside the frame; a 186 px selector gets R = 89.
    const double R = r.w / 2 - 4;
    ink.fill(paths::circle(cx, cy, R), palette::IRON);
    for (int i = 0; i < 8; ++i) {
        // Steps of 45 degrees, starting at 22.5, so that no rivet lands at the very top or bottom,
        // where the dots and the lamp sit.
        const double a = i * 0.785398 + 0.3927;
        paintRivet(cr, cx + (R - 11) * std::cos(a), cy + (R - 11) * std::sin(a), 4);
    }
    // Three dots on the bezel's top: hold for the tool menu.
    for (int i = -1; i <= 1; ++i)
        Ink(cr, 2).flat(paths::circle(cx + i * 10, cy - R + 10, 3.5), palette::BRASS);
    const double domeR = R * 0.7;
    // A lit dome sits 3 px lower, as if pushed in; its highlight and icon move with it.
    const double dy = on ? 3 : 0;
    // The glow goes beneath the dome, so only its outer ring remains visible.
    if (on)
        ink.tint(paths::circle(cx, cy, domeR + 12), tool.colour.lighter(0.5).withAlpha(0.8));
    const Path dome = paths::circle(cx, cy + dy, domeR);
    ink.tint(dome, on ? tool.colour.lighter(0.15) : tool.colour.darker(0.5));
    if (on) {
        ink.shade(dome, 1.0, 0.25);
        ink.tint(paths::ellipse(cx, cy + dy - domeR * 0.55, domeR * 0.55, domeR * 0.22),
                 palette::WHITE.withAlpha(0.35));
    } else {
        ink.gloss(dome, 0.18);
    }
    ink.edge(dome);
    tool.icon(cr, cx, cy + dy, domeR * 1.25);
    // Painted after the icon so that the veil dims both icon and dome. cairo_paint has no bounds
    // of its own; the clip to the dome keeps it off the rest of the sheet.
    if (!on) {
        ink.within(dome, [&] {
            cairo_set_source_rgba(cr, 0.05, 0.02, 0.05, 0.42);
            cairo_paint(cr);
        });
    }
    Ink(cr, 2.5).flat(paths::circle(cx, cy + R - 10, 5.5),
                      on ? palette::GO.lighter(0.3) : palette::IRON_DARK.darker(0.6));
}

/// A menu item: an iron tile with the tool's picture and name.
ButtonBody menuItem(const Tool& tool) {
    // The body ignores its state flag; drawPanelSheet chooses between the pressed and resting look
    // through ButtonFace.
    return [&tool](cairo_t* cr, Rect b, bool) {
        paintPlate(cr, b, 30, palette::IRON, 0);
        const Ink ink(cr);
        const Rect in = b.inset(14);
        const Path panel = paths::roundedRect(in.x, in.y, in.w, in.h, 20);
        ink.tint(panel, tool.colour.darker(0.75));
        ink.gloss(panel, 0.25);
        ink.shade(panel, 0.5, 0.35);
        ink.edge(panel);
        for (double x : {b.x + 12, b.right() - 12})
            for (double y : {b.y + 12, b.bottom() - 12})
                paintRivet(cr, x, y, 4);
        tool.icon(cr, in.cx(), in.y + in.h * 0.42, in.h * 0.62);
        Lettering text(cr);
        TextLook look;
        look.rimWidth = 4;
        look.shadow = 3;
        // The name starts from 30 px type and is fitted to the inner panel less 20 px, so longer
        // names stay inside it.
        text.centred(tool.label,
                     text.fitted(tool.label, {"DejaVu Sans", 30, true, true}, in.w - 20), look,
                     in.cx(), in.bottom() - 24);
    };
}

// The pivot is the centre of the frame. The disc and the knob are painted after the arm and cover
// both of its ends: the arm stops at 44 px, under a knob that reaches down to 61.
void paintLever(cairo_t* cr, Rect r) {
    const Ink ink(cr);
    const double cx = r.cx(), cy = r.cy();
    ink.inkedStroke(openPath({{cx, cy}, {cx, r.y + 44}}), palette::IRON_LIGHT, 16);
    ink.stroke(openPath({{cx - 3, cy - 10}, {cx - 3, r.y + 50}}), palette::WHITE.withAlpha(0.45),
               4);
    ink.fill(paths::circle(cx, cy, 28), palette::IRON);
    paintRivet(cr, cx, cy, 8);
    const Path knob = paths::circle(cx, r.y + 34, 27);
    ink.fill(knob, palette::STOP);
    ink.tint(paths::ellipse(cx - 8, r.y + 24, 10, 7), palette::WHITE.withAlpha(0.6));
}

void paintStand(cairo_t* cr, Rect r) {
    paintPlate(cr, r.inset(1.5), 8, palette::IRON, 0);
    Ink(cr, 2).flat(paths::roundedRect(r.cx() - 42, r.cy() - 4, 84, 8, 4), palette::INK);
    for (double x : {r.x + 12, r.right() - 12})
        paintRivet(cr, x, r.cy(), 4);
}

// Packs a frame for each entry of PANEL_PICTURES, then lets the frame's name choose its painter.
// The atlas returned is the one painted from, so its rectangles match the pictures.
GeneratedBitmap drawPanelSheet() {
    SheetPacker packer(FRAME_GAP, FRAME_GAP);
    for (const auto& p : tantrum::PANEL_PICTURES)
        packer.add(std::string(p.name), p.w, p.h);
    const SheetLayout layout = packer.inOrder(SHEET_W);
    Surface sheet(layout.width, layout.height);
    cairo_t* cr = sheet.cr();
    for (const auto& f : layout.atlas) {
        const Rect r{f.x + 0.0, f.y + 0.0, f.w + 0.0, f.h + 0.0};
        const bool pressed = f.name.find("Over") != std::string::npos;
        // The lever and its stand are matched by their whole names, before the looser search for
        // "Selector"; whatever is left is drawn as a menu item.
        if (f.name == "Leverage") {
            paintLever(cr, r);
        } else if (f.name == "LeverageStand") {
            paintStand(cr, r);
        } else if (f.name.find("Selector") != std::string::npos) {
            paintSelector(cr, r, toolOf(f.name), pressed);
        } else {
            // Unlike the other painters, which draw straight into the sheet at r, the face is
            // built at the frame's size and then placed at its corner.
            const ButtonFace face(f.w, f.h);
            const ButtonBody body = menuItem(toolOf(f.name));
            sheet.paint(pressed ? face.pressed(body) : face.resting(body), f.x, f.y);
        }
    }
    return {std::move(sheet), layout.atlas};
}

// Constructing these two objects at start-up registers the painters; nothing in the file calls
// them directly.
const PictureRegistration BACK("NaviLowerStdBarBack", WIDE_W, PANEL_H, paintPanelBack);
const BitmapRegistration SHEET("NaviLowerMenus", drawPanelSheet);

}  // namespace
}  // namespace assetgen
