// The image buttons of the menu screens: the main menu's signs, the selection screen's
// buttons and arrows, the settings switches (also the dialogs' OK, confirm and cancel)
// and the top bar's home button.

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "common/Hardware.hpp"
#include "common/Icons.hpp"
#include "common/Ink.hpp"
#include "common/Lettering.hpp"
#include "common/Random.hpp"
#include "ui/ButtonRegistration.hpp"

namespace assetgen {
namespace {

using IconPainter = std::function<void(cairo_t*, double cx, double cy, double s)>;

// One size per family of buttons. Both faces of a button are registered with the same pair, so a
// change here resizes the resting and the pressed picture together.
constexpr int MENU_W = 400, MENU_H = 94;
constexpr int CHOICE_W = 300, CHOICE_H = 104;
constexpr int SWITCH_W = 132, SWITCH_H = 116;
constexpr int ARROW_W = 112, ARROW_H = 150;
// HOME passes half of this as its corner radius. That turns the plate into a disc and makes
// plateBody take its round branch for the rivets.
constexpr int HOME_SIZE = 100;
// The wood colours stand above the registrations because objects in one source file are
// initialised from top to bottom, and signBody copies the colour while a registration is being
// built.
const Colour HOT_WOOD = Colour::hex(0xb8432c);
const Colour GREEN_WOOD = Colour::hex(0x6f8f3a);

/// A wooden sign with an icon on the left and a label; the grain is seeded by the label so
/// both faces match.
ButtonBody signBody(std::string label, IconPainter icon, Colour wood) {
    // The painter runs after signBody has returned, so it captures the label, icon and wood by
    // value; references would dangle.
    return [=](cairo_t* cr, Rect b, bool pressed) {
        // Created on each call and not captured: a generator carried over from one face to the
        // next would already have advanced and would lay out a different grain.
        Random random("sign " + label);
        paintPlank(cr, b, random, wood);
        Ink(cr, DETAIL)
            .tint(paths::roundedRect(b.x + 10, b.y + 8, b.w - 20, 5, 2),
                  palette::WHITE.withAlpha(0.12));
        for (double x : {b.x + 16, b.right() - 16}) {
            paintRivet(cr, x, b.y + 16, 5);
            paintRivet(cr, x, b.bottom() - 16, 5);
        }
        // The icon is sized from the body's height and starts 30 px in from the left. A body 100
        // high gives a box of 72 centred at b.x + 66, which ends at b.x + 102.
        const double iconBox = b.h * 0.72;
        const double iconX = b.x + 30 + iconBox / 2;
        icon(cr, iconX, b.cy(), iconBox);
        Lettering text(cr);
        // The width limit is 26 px less than the gap between the icon box and the right margin of
        // 24. On a 380 x 100 body the label may take 228 of the 254 px there, which keeps it clear
        // of the right-hand rivets.
        const Font font =
            text.fitted(label, {"DejaVu Sans", b.h * 0.5, true, true}, b.w - iconBox - 80);
        TextLook look;
        look.fill = pressed ? palette::BONE.darker(0.9) : palette::BONE;
        // Midway between the icon's right edge and the right margin, so the label is centred in
        // the space left over and not on the whole sign. On a 380 x 100 body that is b.x + 229.
        const double textCx = (iconX + iconBox / 2 + b.right() - 24) / 2;
        text.centred(label, font, look, textCx, b.cy() - 2);
    };
}

/// A riveted iron button with a coloured, inset face carrying an icon.
ButtonBody plateBody(IconPainter icon, Colour face, double radius) {
    // Layers go on from back to front: iron plate, coloured panel, light or shadow, outline,
    // rivets, icon. The icon comes last so that neither the gloss nor the pressed shadow covers
    // it.
    return [=](cairo_t* cr, Rect b, bool pressed) {
        paintPlate(cr, b, radius, palette::IRON, 0);
        const Ink ink(cr, DETAIL + 1);
        // The border is taken from the width alone, so a tall arrow plate does not get a thicker
        // one for its height. A body 100 wide leaves 13 px.
        const Rect in = b.inset(b.w * 0.13);
        // With the home button's radius of 50 the panel gets corners of 30. On a plate 100 wide
        // the panel is 74 across, so it stays a rounded square inside the round rim.
        const Path panel = paths::roundedRect(in.x, in.y, in.w, in.h, radius * 0.6);
        ink.tint(panel, pressed ? face.darker(0.55) : face);
        if (!pressed)
            ink.gloss(panel, 0.25);
        else
            ink.shade(panel, 1.0, 0.45);
        ink.edge(panel);
        // Corner rivets on square plates; a round plate gets them around its rim.
        const bool round = radius * 2 >= std::min(b.w, b.h);
        for (int i = 0; i < 4; ++i) {
            // Starts at 45 degrees and steps by 90. Since y grows downwards, i = 0 is the lower
            // right corner, followed by lower left, upper left and upper right; the square branch
            // picks its sides in the same order.
            const double a = 0.785398 + i * 1.570796;
            // On a round plate 100 wide the rivets sit on a circle of radius 43, about 30 px from
            // the centre on each axis. A square plate sets them 9 px in from its edges.
            const double rx = round ? b.cx() + (b.w / 2 - 7) * std::cos(a)
                                    : (i == 0 || i == 3 ? b.right() - 9 : b.x + 9);
            const double ry =
                round ? b.cy() + (b.h / 2 - 7) * std::sin(a) : (i < 2 ? b.bottom() - 9 : b.y + 9);
            paintRivet(cr, rx, ry, 3.6);
        }
        // Uses the shorter side so that the icon also fits the narrow arrow plates: a 112 x 150
        // body has a panel about 83 x 121 and gets an icon of about 75.
        icon(cr, in.cx(), in.cy(), std::min(in.w, in.h) * 0.9);
    };
}

// Main menu signs.
const ButtonRegistration PRISONER("MenuViewPrisonerBtn", "MenuViewPrisonerOverBtn", MENU_W, MENU_H,
                                  signBody("Prisoner", icons::prisoner, palette::WOOD));
const ButtonRegistration DUNGEON("MenuViewDungeonBtn", "MenuViewDungeonOverBtn", MENU_W, MENU_H,
                                 signBody("Dungeon", icons::flame, HOT_WOOD));
const ButtonRegistration SETTINGS("MenuViewSettingsBtn", "MenuViewSettingsOverBtn", MENU_W, MENU_H,
                                  signBody("Settings", icons::gear, palette::WOOD));
const ButtonRegistration HELP("MenuViewHelpBtn", "MenuViewHelpOverBtn", MENU_W, MENU_H,
                              signBody("Help", icons::question, palette::WOOD));
const ButtonRegistration CREDITS(
    "MenuViewCreditsBtn", "MenuViewCreditsOverBtn", MENU_W, MENU_H,
    signBody(
        "Credits", [](cairo_t* cr, double x, double y, double s) { icons::star(cr, x, y, s); },
        palette::WOOD));

// Prisoner selection.
const ButtonRegistration SELECT(
    "CharacterViewSelectBtnOut", "CharacterViewSelectBtnOver", CHOICE_W, CHOICE_H,
    signBody(
        "Select", [](cairo_t* cr, double x, double y, double s) { icons::tick(cr, x, y, s); },
        GREEN_WOOD));
// The bare name would not do here: cross is also called with a colour, as OFF does, and neither a
// default argument nor an overload carries over into the four-argument IconPainter.
const ButtonRegistration UNSELECT(
    "CharacterViewUnselectBtnOut", "CharacterViewUnselectBtnOver", CHOICE_W, CHOICE_H,
    signBody(
        "Unselect", [](cairo_t* cr, double x, double y, double s) { icons::cross(cr, x, y, s); },
        palette::WOOD));
const ButtonRegistration START("CharacterViewStartGameBtnOut", "CharacterViewStartGameBtnOver",
                               CHOICE_W, CHOICE_H, signBody("Start!", icons::flame, HOT_WOOD));

// One painter serves both arrows; `dir` is -1 for left and 1 for right and only reaches the icon,
// so the plates themselves are alike.
ButtonBody arrowBody(int dir) {
    return plateBody([dir](cairo_t* cr, double x, double y,
                           double s) { icons::arrow(cr, x, y, s * 0.95, dir, palette::BRASS); },
                     palette::IRON_DARK, 22);
}
const ButtonRegistration LEFT("CharacterViewTableLeftBtn", "CharacterViewTableLeftBtnOver", ARROW_W,
                              ARROW_H, arrowBody(-1));
const ButtonRegistration RIGHT("CharacterViewTableRightBtn", "CharacterViewTableRightBtnOver",
                               ARROW_W, ARROW_H, arrowBody(1));

// Settings switches; the pressed face greys its icon, as the switch shows it when it is not
// the current choice.
const ButtonRegistration ON("SettingsViewOnBtnOut", "SettingsViewOnBtnOver", SWITCH_W, SWITCH_H,
                            [](cairo_t* cr, Rect b, bool pressed) {
                                // An IconPainter is not told whether the button is pressed. The
                                // plate's body is therefore built inside the painter, where
                                // `pressed` is known and the icon can capture it, and then called
                                // at once with the same arguments.
                                plateBody(
                                    [pressed](cairo_t* c, double x, double y, double s) {
                                        icons::tick(c, x, y, s,
                                                    pressed ? palette::GO.mix(palette::IRON, 0.6)
                                                            : palette::GO);
                                    },
                                    palette::IRON_DARK, 20)(cr, b, pressed);
                            });
const ButtonRegistration OFF("SettingsViewOffBtnOut", "SettingsViewOffBtnOver", SWITCH_W, SWITCH_H,
                             [](cairo_t* cr, Rect b, bool pressed) {
                                 plateBody(
                                     [pressed](cairo_t* c, double x, double y, double s) {
                                         icons::cross(c, x, y, s,
                                                      pressed
                                                          ? palette::STOP.mix(palette::IRON, 0.6)
                                                          : palette::STOP);
                                     },
                                     palette::IRON_DARK, 20)(cr, b, pressed);
                             });

// Top bar.
const ButtonRegistration HOME("NaviUpperStdBarHomeBtn", "NaviUpperStdBarHomeBtnOver", HOME_SIZE,
                              HOME_SIZE,
                              plateBody(icons::house, palette::WOOD_DARK, HOME_SIZE / 2.0));

}  // namespace
}  // namespace assetgen
