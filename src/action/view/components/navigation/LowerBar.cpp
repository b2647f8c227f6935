/*
 * Lays out a bar with a lever, a health bar and, on each side, a selector button with its own
 * menu, then keeps the two sides exclusive. The children's tap, hold and pick events carry the
 * side they came from, and the handlers use it to find the selector and menu to change and the
 * opposite ones to reset. Those handlers listen only while setActive() has switched them on, and
 * they ignore input while blockMenu_ is set. Tool changes and sounds are passed on to the parent
 * screen.
 */
#include "action/view/components/navigation/LowerBar.hpp"

#include <cmath>

#include "action/ScreenParams.hpp"
#include "action/events/BtnsEvent.hpp"
#include "action/events/SoundEvent.hpp"
#include "action/view/components/navigation/LowerBarHealthBar.hpp"
#include "action/view/components/navigation/LowerBarLeverage.hpp"
#include "action/view/components/navigation/LowerBarMenu.hpp"
#include "action/view/components/navigation/LowerBarScreen.hpp"
#include "action/view/components/navigation/LowerBarSelectorBtn.hpp"
#include "platform/app/Runtime.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/Stage.hpp"

namespace tantrum {

LowerBar::LowerBar() {}

LowerBar::~LowerBar() = default;

void LowerBar::build() {
    screen_ = parent();
    // The cast gives null for a parent of another type; updateCurrentFx() then does nothing, while
    // sounds still reach the screen.
    fxScreen_ = dynamic_cast<LowerBarScreen*>(screen_);
    const platform::Stage& stage = *this->stage();
    ratio_ = ScreenParams::ratio(stage);
    stageW_ = ScreenParams::stageW(stage);
    stageH_ = ScreenParams::stageH(stage);
    loadSheet();

    leverage = std::make_shared<LowerBarLeverage>(*this);
    addChild(leverage);
    back = copyByName(BACK);
    // An empty bitmap takes the place of a missing picture, because placeSelectors() reads the
    // height of back without a check.
    if (!back)
        back = std::make_shared<platform::Bitmap>();
    addChild(back);
    leverage->setPosition(std::trunc(stageW_ / 2 - leverage->pictureWidth() / 2),
                          std::trunc(leverage->pictureHeight() / LEVER_DROP));
    healthBar = std::make_shared<LowerBarHealthBar>(screen_);
    addChild(healthBar);
    selectorLeft = std::make_shared<LowerBarSelectorBtn>(*this, CONTENT_LEFT);
    selectorRight = std::make_shared<LowerBarSelectorBtn>(*this, CONTENT_RIGHT);
    addChild(selectorLeft);
    addChild(selectorRight);
    placeSelectors();
    menuLeft = std::make_shared<LowerBarMenu>(*this, CONTENT_LEFT);
    menuRight = std::make_shared<LowerBarMenu>(*this, CONTENT_RIGHT);
    // Must follow placeSelectors(), since the menus take their positions from the selectors.
    placeMenus();
    addChild(menuLeft);
    addChild(menuRight);
}

void LowerBar::loadSheet() {
    sheet_ = sheetByName(SHEET, ratio_);
}

void LowerBar::placeSelectors() {
    const platform::Stage& stage = *this->stage();
    const double y = std::trunc(-SELECTOR_RISE * back->height());
    const double offset = ScreenParams::convertPixHeight(stage, SELECTOR_OFFSET);
    selectorLeft->setPosition(std::trunc(stageW_ / 2 - offset), y);
    // Mirrors the left selector by its outer edge: with a stage 800 wide, an offset of 200 and a
    // button 90 wide, the left one starts at 200 and the right one at 510, ending at 600.
    selectorRight->setPosition(std::trunc(stageW_ / 2 + offset - selectorRight->width()), y);
}

void LowerBar::placeMenus() {
    const double inset = MENU_INSET * ratio_;
    menuLeft->setPosition(std::trunc(selectorLeft->x() - inset),
                          std::trunc(selectorLeft->y() - inset));
    menuRight->setPosition(
        std::trunc(selectorRight->x() - inset + std::round(RIGHT_MENU_SHIFT * stageW_)),
        std::trunc(selectorRight->y() - inset));
}

std::shared_ptr<platform::Bitmap> LowerBar::spriteSheetDataByName(const std::string& name) {
    auto data = sheet_.cut(name);
    return data ? std::make_shared<platform::Bitmap>(data) : nullptr;
}

void LowerBar::setActive(bool on) {
    active_ = on;
    // Dropping the old handles first keeps a repeated setActive(true) from handling each event
    // twice.
    listening_.clear();
    if (!on)
        return;
    listening_.push_back(
        addListener(BtnsEvent::LOWER_BAR_CLICK, [this](platform::Event& e) { onTap(e); }));
    listening_.push_back(
        addListener(BtnsEvent::LOWER_BAR_DOUBLE_CLICK, [this](platform::Event& e) { onHold(e); }));
    listening_.push_back(
        addListener(BtnsEvent::BTN_CLICK, [this](platform::Event& e) { onPick(e); }));
}

void LowerBar::updateCurrentFx(const std::optional<std::string>& item) const {
    if (fxScreen_)
        fxScreen_->updateCurrentFx(item);
}

void LowerBar::playSound(const char* sound) const {
    if (!screen_)
        return;
    SoundEvent event(SoundEvent::PLAY_SOUND, std::string(sound));
    screen_->dispatch(event);
}

LowerBarSelectorBtn& LowerBar::selectorOf(const std::string& side) const {
    // Whatever is not CONTENT_LEFT counts as right, here and in the three lookups below, so a
    // doubtful side has to be checked before the call.
    return side == CONTENT_LEFT ? *selectorLeft : *selectorRight;
}

LowerBarSelectorBtn& LowerBar::otherSelector(const std::string& side) const {
    return side == CONTENT_LEFT ? *selectorRight : *selectorLeft;
}

LowerBarMenu& LowerBar::menuOf(const std::string& side) const {
    return side == CONTENT_LEFT ? *menuLeft : *menuRight;
}

LowerBarMenu& LowerBar::otherMenu(const std::string& side) const {
    return side == CONTENT_LEFT ? *menuRight : *menuLeft;
}

void LowerBar::onTap(platform::Event& e) {
    e.stopPropagation();
    const std::string side = platform::asText(e.value());
    if (blockMenu_)
        return;
    menuLeft->hide();
    menuRight->hide();
    LowerBarSelectorBtn& tapped = selectorOf(side);
    // A tap toggles: tapping the selected side leaves neither selected, and tapping the other side
    // moves the selection there. The tool is cleared in both cases.
    tapped.setSelected(!tapped.selected());
    otherSelector(side).setSelected(false);
    updateCurrentFx(std::nullopt);
    playSound(SoundEvent::BTN_METALIC_SOUND);
}

void LowerBar::onHold(platform::Event& e) {
    e.stopPropagation();
    const std::string side = platform::asText(e.value());
    if (blockMenu_)
        return;
    menuOf(side).show();
    otherMenu(side).hide();
    // Unlike a tap, a hold selects the side even if it was selected already, so the open menu
    // belongs to the selected side.
    selectorOf(side).setSelected(true);
    otherSelector(side).setSelected(false);
    playSound(SoundEvent::BTN_SELECTOR_SOUND);
}

void LowerBar::onPick(platform::Event& e) {
    e.stopPropagation();
    const platform::Record pick = platform::asRecord(e.value());
    const std::string side = platform::textField(pick, "selector");
    const std::string item = platform::textField(pick, "item");
    // An unknown side is refused here because selectorOf() and menuOf() would take it for the
    // right one.
    if (blockMenu_ || (side != CONTENT_LEFT && side != CONTENT_RIGHT))
        return;
    // While this is set, taps, holds and further picks are stopped but have no effect; none of the
    // three handlers clears it.
    blockMenu_ = true;
    menuOf(side).hide();
    selectorOf(side).setState(item);
    selectorOf(side).setSelected(true);
    otherSelector(side).setSelected(false);
    playSound(SoundEvent::BTN_METALIC_SOUND);
}

}  // namespace tantrum
