/*
 * Puts the background and the button column on the main menu and turns a menu press into a click
 * sound followed by a request to switch screens. Listening for presses is switched on and off
 * through one handle, separately from building. The exit dialog is made anew for each request and
 * laid over the rest.
 */
#include "action/view/components/menuview/MenuView.hpp"

#include <cmath>

#include "action/events/BtnsEvent.hpp"
#include "action/events/SoundEvent.hpp"
#include "action/events/ViewEvent.hpp"
#include "action/view/components/abstract/SingleInstance.hpp"
#include "action/view/components/menuview/ExitDialog.hpp"
#include "action/view/components/menuview/menu/MenuViewMenu.hpp"
#include "platform/display/Bitmap.hpp"

namespace tantrum {

std::shared_ptr<MenuView> MenuView::getInstance() {
    return singleInstance<MenuView>();
}

void MenuView::construct() {
    back_ = graphicsDataByName(BACK);
    // The background goes in first so that the column is drawn over it; without the picture the
    // menu still works.
    if (back_)
        addChild(back_);
    menu_ = MenuViewMenu::getInstance();
    addChild(menu_);
    resize();
}

void MenuView::resize() {
    if (back_)
        centreOnStage(*back_);
}

void MenuView::addListeners() {
    menuClicks_ =
        addListener(BtnsEvent::MENU_CLICK, [this](platform::Event& e) { onMenuClick(e); });
}

void MenuView::removeListeners() {
    menuClicks_.cancel();
}

void MenuView::onMenuClick(platform::Event& e) {
    e.stopPropagation();
    const std::string view = platform::asText(e.value());
    SoundEvent sound(SoundEvent::PLAY_SOUND,
                     std::string(view == ViewEvent::VIEW_GAME ? SoundEvent::TABLE_SELECTED_SOUND
                                                              : SoundEvent::TABLE_PRESS_SOUND));
    dispatch(sound);
    ViewEvent sw(ViewEvent::SWITCH_VIEW, platform::Record{{"view", view}});
    dispatch(sw);
}

void MenuView::showExitDialog() {
    if (!built())
        return;
    // A dialog that finished fading out has no parent here any more, so only one still attached,
    // even in mid-fade, is removed.
    if (dialog_ && dialog_->parent() == this)
        removeChild(dialog_.get());
    dialog_ = std::make_shared<ExitDialog>();
    dialog_->setPosition(std::trunc(stageW() / 2), std::trunc(stageH() / 2));
    addChild(dialog_);
}

}  // namespace tantrum
