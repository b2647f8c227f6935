/*
 * Lays out the selection content and turns button presses and stored choices into one shared
 * change of state. A change first reaches the three boxes and then goes out as an event dispatched
 * on the parent, so listeners find the boxes already switched. Two paths lead there: the guarded
 * handlers for presses, and the plain pair that CharacterView::update calls directly.
 */
#include "action/view/components/characterview/CharacterContent.hpp"

#include <cmath>

#include "action/ScreenParams.hpp"
#include "action/events/BtnsEvent.hpp"
#include "action/events/SoundEvent.hpp"
#include "action/events/ViewEvent.hpp"
#include "action/view/components/abstract/GraphicsHolder.hpp"
#include "action/view/components/characterview/CharacterContentQuestionBox.hpp"
#include "action/view/components/characterview/btnsbox/CharacterContentBtnsBox.hpp"
#include "action/view/components/characterview/tablebox/CharacterContentTableBox.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/Stage.hpp"

namespace tantrum {

CharacterContent::CharacterContent()
    : tableBox_(std::make_shared<CharacterContentTableBox>()),
      questionBox_(std::make_shared<CharacterContentQuestionBox>()),
      btnsBox_(std::make_shared<CharacterContentBtnsBox>()) {}

CharacterContent::~CharacterContent() = default;

// Needs the stage, so it works only once the content is in the display tree.
int CharacterContent::designPixels(double value) const {
    return ScreenParams::convertPixHeight(*stage(), value);
}

void CharacterContent::build() {
    addChild(tableBox_);
    questionBox_->setY(designPixels(QUESTION_TOP));
    addChild(questionBox_);
    if (const GraphicsHolder* holder = GraphicsHolder::nearest(this))
        questionLine_ = holder->graphicsDataByName(QUESTION_LINE);
    // Missing artwork leaves the line out and the rest of the layout unchanged.
    if (questionLine_) {
        addChild(questionLine_);
        questionLine_->setPosition(std::trunc((stage()->stageWidth() - questionLine_->width()) / 2),
                                   designPixels(QUESTION_LINE_TOP));
    }
    btnsBox_->setY(std::trunc(stage()->stageHeight() - designPixels(BUTTONS_FROM_BOTTOM)));
    addChild(btnsBox_);
}

void CharacterContent::setStates(int state) {
    btnsBox_->setState(state);
    questionBox_->setState(state);
    tableBox_->setState(state);
}

void CharacterContent::characterSelect() {
    setStates(1);
    // The identifier comes from the table box, so a caller wanting a particular table must set it
    // there first.
    BtnsEvent chosen(BtnsEvent::SETTINGS_BTN_CLICK, static_cast<double>(tableBox_->dataId()));
    dispatchOnScreen(chosen);
}

void CharacterContent::characterUnselect() {
    setStates(0);
    BtnsEvent none(BtnsEvent::SETTINGS_BTN_CLICK, -1.0);
    dispatchOnScreen(none);
}

void CharacterContent::characterSelected() {
    // The guard sits here and not in characterSelect, so that a stored choice can be restored
    // while input is off.
    if (!active_)
        return;
    characterSelect();
    playSound(SoundEvent::BTN_WOODEN_SOUND);
}

void CharacterContent::characterUnselected() {
    if (!active_)
        return;
    characterUnselect();
    playSound(SoundEvent::BTN_WOODEN_SOUND);
}

void CharacterContent::startGame() {
    if (!active_)
        return;
    playSound(SoundEvent::BTN_WOODEN_SOUND);
    playSound(SoundEvent::TABLE_SELECTED_SOUND);
    ViewEvent toGame(ViewEvent::SWITCH_VIEW,
                     platform::Record{{"view", std::string(ViewEvent::VIEW_GAME)}});
    dispatchOnScreen(toGame);
}

void CharacterContent::playSound(const char* identity) {
    SoundEvent sound(SoundEvent::PLAY_SOUND, std::string(identity));
    dispatchOnScreen(sound);
}

// Without a parent the event is dropped.
void CharacterContent::dispatchOnScreen(platform::Event& e) {
    // The screen is the content's holder; the event goes up from there to its controller.
    if (auto* screen = parent())
        screen->dispatch(e);
}

}  // namespace tantrum
