/*
 * Builds a column of buttons from a table and translates a press into the name of the screen to
 * open. A row's index in PLACES is also the button's index in buttons_, which is how label,
 * position and target stay together. The parent found in build() receives the resulting event.
 */
#include "action/view/components/menuview/menu/MenuViewMenu.hpp"

#include <cmath>

#include "action/ScreenParams.hpp"
#include "action/events/BtnsEvent.hpp"
#include "action/events/ViewEvent.hpp"
#include "action/view/components/abstract/SingleInstance.hpp"
#include "action/view/components/menuview/menu/MenuViewMenuBtn.hpp"
#include "platform/display/Stage.hpp"

namespace tantrum {

namespace {

/// One place of the column: its button's label, the centre's offset from the stage
/// centre in design pixels, and the screen it leads to.
struct MenuPlace {
    const char* label;
    double dx, dy;
    const char* view;
};

// Keep as many rows as BUTTON_COUNT: with fewer the array still compiles, but the rest get a null
// label and view.
constexpr std::array<MenuPlace, MenuViewMenu::BUTTON_COUNT> PLACES = {{
    {"character", 10, 100, ViewEvent::VIEW_CHARACTER},
    {"prison", 20, 201, ViewEvent::VIEW_GAME},
    {"settings", -40, 302, ViewEvent::VIEW_SETTINGS},
    {"help", 30, 400, ViewEvent::VIEW_HELP},
    {"credits", -5, 500, ViewEvent::VIEW_CREDITS},
}};

}  // namespace

std::shared_ptr<MenuViewMenu> MenuViewMenu::getInstance() {
    return singleInstance<MenuViewMenu>();
}

MenuViewMenu::MenuViewMenu() {}

void MenuViewMenu::build() {
    screen_ = parent();
    const platform::Stage& stage = *this->stage();
    const double midX = ScreenParams::stageW(stage) / 2, midY = ScreenParams::stageH(stage) / 2;
    for (std::size_t place = 0; place < BUTTON_COUNT; ++place) {
        auto btn = std::make_shared<MenuViewMenuBtn>();
        btn->setLabel(PLACES[place].label);
        // Both offsets are scaled by the stage's height: with the middle at (240, 400) and a
        // conversion of one half, "settings" lands at (220, 551).
        btn->setPosition(
            std::trunc(midX + ScreenParams::convertPixHeight(stage, PLACES[place].dx)),
            std::trunc(midY + ScreenParams::convertPixHeight(stage, PLACES[place].dy)));
        addChild(btn);
        buttons_[place] = std::move(btn);
    }
    addListener(BtnsEvent::BTN_CLICK, [this](platform::Event& e) { onBtnClick(e); }).release();
}

std::shared_ptr<MenuViewMenuBtn> MenuViewMenu::button(std::size_t place) const {
    return place < BUTTON_COUNT ? buttons_[place] : nullptr;
}

void MenuViewMenu::onBtnClick(platform::Event& e) {
    e.stopPropagation();
    const platform::DisplayObject* pressed = platform::asObject(e.value());
    // The button is found by its address. The listener is added after all places are filled, so a
    // null value matches none of them and the press is dropped.
    for (std::size_t place = 0; place < BUTTON_COUNT; ++place)
        if (buttons_[place].get() == pressed && screen_) {
            BtnsEvent click(BtnsEvent::MENU_CLICK, std::string(PLACES[place].view));
            screen_->dispatch(click);
            return;
        }
}

}  // namespace tantrum
