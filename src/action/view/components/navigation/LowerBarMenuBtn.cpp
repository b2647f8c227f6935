/*
 * Chooses the two faces of a menu item from its side and item name, and turns a click into an
 * event on the menu that holds it.
 */
#include "action/view/components/navigation/LowerBarMenuBtn.hpp"

#include "action/events/BtnsEvent.hpp"
#include "action/view/components/navigation/LowerBar.hpp"
#include "action/view/components/navigation/LowerBarPictures.hpp"
#include "platform/display/Bitmap.hpp"

namespace tantrum {

LowerBarMenuBtn::LowerBarMenuBtn(LowerBar& bar, std::string side)
    : LowerBarPictureBtn(bar), side_(std::move(side)) {}

void LowerBarMenuBtn::construct() {
    showItem();
}

void LowerBarMenuBtn::setItem(const std::string& item) {
    item_ = item;
    // Without a holder only the name is kept, and construct draws it later; LowerBarMenu names its
    // items before adding them.
    if (holder())
        showItem();
}

void LowerBarMenuBtn::showItem() {
    showPictures(LowerBarPictures::menuFace(side_, item_, false),
                 LowerBarPictures::menuFace(side_, item_, true));
}

void LowerBarMenuBtn::doClick() {
    if (auto* menu = holder()) {
        BtnsEvent pick(BtnsEvent::BTN_CLICK,
                       platform::Record{{"item", item_}, {"selector", side_}});
        menu->dispatch(pick);
    }
}

}  // namespace tantrum
