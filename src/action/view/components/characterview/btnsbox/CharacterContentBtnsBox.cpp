/*
 * Places three buttons around the stage's centre line and turns their clicks into calls on the
 * content. A click is stopped at this box and matched by its command; the content, if active, then
 * changes state and calls back setState, which runs the fade.
 */
#include "action/view/components/characterview/btnsbox/CharacterContentBtnsBox.hpp"

#include <cmath>

#include "action/events/BtnsEvent.hpp"
#include "action/view/components/characterview/CharacterContent.hpp"
#include "action/view/components/characterview/TwoStateFade.hpp"
#include "action/view/components/characterview/btnsbox/CharacterContentSelectBtn.hpp"
#include "action/view/components/characterview/btnsbox/CharacterContentStartGameBtn.hpp"
#include "action/view/components/characterview/btnsbox/CharacterContentUnselectBtn.hpp"
#include "action/view/components/characterview/tablebox/CharacterContentTableBox.hpp"
#include "platform/app/Runtime.hpp"
#include "platform/display/Stage.hpp"

namespace tantrum {

CharacterContentBtnsBox::CharacterContentBtnsBox() {
    // The handle is released so that the listener outlasts this statement; the box listens on
    // itself.
    addListener(BtnsEvent::BTN_CLICK, [this](platform::Event& e) { onBtnClick(e); }).release();
}

CharacterContentBtnsBox::~CharacterContentBtnsBox() = default;

void CharacterContentBtnsBox::build() {
    const double centre = stage()->stageWidth() / 2.0;
    select_ = std::make_shared<CharacterContentSelectBtn>();
    addChild(select_);
    select_->setX(std::trunc(centre - select_->width() / 2));

    unselect_ = std::make_shared<CharacterContentUnselectBtn>();
    addChild(unselect_);
    // With a stage 800 wide and a button 200 wide, x is 400 - 5 - 200 = 195; this button ends at
    // 395 and the start button begins at 405.
    unselect_->setX(std::trunc(centre - CENTRE_GAP - unselect_->width()));
    unselect_->setVisible(false);

    start_ = std::make_shared<CharacterContentStartGameBtn>();
    addChild(start_);
    start_->setX(std::trunc(centre + CENTRE_GAP));
    start_->setVisible(false);

    // Made last, since the fade records where the buttons stand when it receives them.
    fade_ = std::make_unique<TwoStateFade>(stage()->runtime().tweens, TwoStateFade::Group{select_},
                                           TwoStateFade::Group{unselect_, start_});
}

void CharacterContentBtnsBox::setState(int state) {
    state_ = state;
    if (fade_)
        fade_->show(state);
}

CharacterContent* CharacterContentBtnsBox::content() const {
    return dynamic_cast<CharacterContent*>(parent());
}

void CharacterContentBtnsBox::onBtnClick(platform::Event& e) {
    // Stopped before the checks, so that an ignored press does not travel further up either.
    e.stopPropagation();
    CharacterContent* holder = content();
    if (!holder || holder->tableBox()->block())
        return;
    const std::string command = platform::asText(e.value());
    if (command == SELECT)
        holder->characterSelected();
    else if (command == UNSELECT)
        holder->characterUnselected();
    else if (command == START_GAME)
        holder->startGame();
}

}  // namespace tantrum
