/*
 * Gives a menu button its resting and pressed pictures by looking its label up in a table, and
 * reports a press to the column holding it.
 */
#include "action/view/components/menuview/menu/MenuViewMenuBtn.hpp"

#include <array>
#include <string_view>

#include "action/events/BtnsEvent.hpp"
#include "platform/display/Bitmap.hpp"

namespace tantrum {

namespace {

/// The resting and the pressed picture of each label.
struct MenuFaces {
    std::string_view label;
    const char* out;
    const char* over;
};

constexpr std::array<MenuFaces, 5> FACES = {{
    {"character", "MenuViewPrisonerBtn", "MenuViewPrisonerOverBtn"},
    {"prison", "MenuViewDungeonBtn", "MenuViewDungeonOverBtn"},
    {"settings", "MenuViewSettingsBtn", "MenuViewSettingsOverBtn"},
    {"help", "MenuViewHelpBtn", "MenuViewHelpOverBtn"},
    {"credits", "MenuViewCreditsBtn", "MenuViewCreditsOverBtn"},
}};

}  // namespace

void MenuViewMenuBtn::construct() {
    // A label missing from the table leaves the loop without setting any faces.
    for (const auto& faces : FACES)
        if (faces.label == label_) {
            setFaces(artwork(faces.out), artwork(faces.over), true);
            return;
        }
}

void MenuViewMenuBtn::doClick() {
    if (auto* column = holder()) {
        // The button travels as a DisplayObject pointer, the type that the column reads back and
        // compares with its own buttons.
        BtnsEvent click(BtnsEvent::BTN_CLICK, static_cast<platform::DisplayObject*>(this));
        column->dispatch(click);
    }
}

}  // namespace tantrum
