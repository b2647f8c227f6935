/*
 * Joins a side prefix, a menu part and a state ending into a picture name, without checking that
 * the sheet has it.
 */
#include "action/view/components/navigation/LowerBarPictures.hpp"

#include "action/view/components/navigation/LowerBar.hpp"
#include "action/view/components/navigation/LowerBarMenu.hpp"

namespace tantrum {

std::string LowerBarPictures::sidePrefix(const std::string& side) {
    return side == LowerBar::CONTENT_LEFT ? "Right" : "Left";
}

std::string LowerBarPictures::menuPart(const std::string& item) {
    return item == LowerBarMenu::ITEM1 ? "Menu2" : "Menu1";
}

std::string LowerBarPictures::selectorFace(const std::string& side, const std::string& item,
                                           bool pressed) {
    // The left side with "item1", pressed, gives "RightSelectorMenu2BtnOver".
    return sidePrefix(side) + "Selector" + menuPart(item) + (pressed ? "BtnOver" : "BtnOut");
}

std::string LowerBarPictures::menuFace(const std::string& side, const std::string& item,
                                       bool pressed) {
    // The right side with "item0", at rest, gives "LeftMenu1BtnOut".
    return sidePrefix(side) + menuPart(item) + (pressed ? "BtnOver" : "BtnOut");
}

}  // namespace tantrum
