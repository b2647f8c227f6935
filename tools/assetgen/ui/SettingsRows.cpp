// The settings screen's three row labels: a wooden plank with an icon, the setting's name and
// a hint on the left, and a sunken iron bay on the right where the on and off switches sit.

#include <functional>
#include <string>

#include "common/Hardware.hpp"
#include "common/Icons.hpp"
#include "common/Ink.hpp"
#include "common/Lettering.hpp"
#include "common/Picture.hpp"
#include "common/Random.hpp"

namespace assetgen {
namespace {

constexpr int ROW_W = 720, ROW_H = 176;
// The switches stand 0.1 x 800 right of the row's centre, 0.025 x 1280 below its top.
constexpr double BAY_X = 428, BAY_Y = 20, BAY_W = 290, BAY_H = 142;
constexpr double TEXT_X = 140, TEXT_W = 280;

using IconPainter = std::function<void(cairo_t*, double, double, double)>;

Painter row(std::string name, std::string hint, IconPainter icon) {
    return [=](cairo_t* cr) {
        Random random("settings " + name);
        paintSign(cr, {4, 6, ROW_W - 8.0, ROW_H - 12.0}, random, palette::WOOD, 2);
        const Ink ink(cr);
        const Path bay = paths::roundedRect(BAY_X, BAY_Y, BAY_W, BAY_H, 18);
        ink.tint(bay, palette::IRON_DARK.darker(0.7));
        ink.shade(bay, 1.0, 0.4);
        ink.edge(bay);
        ink.tint(paths::circle(78, ROW_H / 2.0, 50), palette::INK.withAlpha(0.25));
        icon(cr, 78, ROW_H / 2.0, 84);
        Lettering text(cr);
        TextLook look;
        text.leftAligned(name, text.fitted(name, {"DejaVu Sans", 40, true, true}, TEXT_W), look,
                         TEXT_X, ROW_H / 2.0 - 16);
        TextLook small;
        small.fill = palette::PARCHMENT;
        small.rimWidth = 3.5;
        small.shadow = 2;
        text.leftAligned(hint, text.fitted(hint, {"DejaVu Sans", 22, true, true}, TEXT_W), small,
                         TEXT_X + 2, ROW_H / 2.0 + 26);
    };
}

const PictureRegistration SOUNDS("SettingsViewContentSounds", ROW_W, ROW_H,
                                 row("Sounds", "Buttons and machines", icons::speaker));
const PictureRegistration SCREAMS("SettingsViewContentScreams", ROW_W, ROW_H,
                                  row("Screams and talk", "The prisoners' voices", icons::scream));
const PictureRegistration MUSIC("SettingsViewContentMusic", ROW_W, ROW_H,
                                row("Music", "The dungeon's tune", icons::note));

}  // namespace
}  // namespace assetgen
