/*
 * Carries the stored prisoner into the content and switches the content's buttons on and off
 * together with the top bar. The content exists only after buildContent, so the methods that reach
 * it check for null first.
 */
#include "action/view/components/characterview/CharacterView.hpp"

#include "action/events/SoundEvent.hpp"
#include "action/model/vo/SqlVO.hpp"
#include "action/view/components/abstract/SingleInstance.hpp"
#include "action/view/components/characterview/CharacterContent.hpp"
#include "action/view/components/characterview/tablebox/CharacterContentTableBox.hpp"

namespace tantrum {

std::shared_ptr<CharacterView> CharacterView::getInstance() {
    return singleInstance<CharacterView>();
}

CharacterView::CharacterView() : TitledView(NAME) {}

CharacterView::~CharacterView() = default;

void CharacterView::buildContent() {
    content_ = std::make_shared<CharacterContent>();
    content_->setPosition(0, 0);
    addChild(content_);
}

void CharacterView::update(double prisoner) {
    prisoner_ = prisoner;
    if (!content_)
        return;
    // Anything but a table's identifier (-1, or a damaged stored value) means none.
    if (!SqlVO::namesPrisoner(prisoner)) {
        content_->characterUnselect();
        return;
    }
    // The table goes first because characterSelect publishes the table box's identifier: 3.0 puts
    // table 3 on show, and the event then carries 3.
    content_->tableBox()->setDataId(static_cast<int>(prisoner));
    content_->characterSelect();
}

void CharacterView::addListeners() {
    TitledView::addListeners();
    if (content_)
        content_->setActive(true);
}

// Also called from hideStarted; a repeat does no harm to the content, which only stores a flag.
void CharacterView::removeListeners() {
    TitledView::removeListeners();
    if (content_)
        content_->setActive(false);
}

void CharacterView::hideStarted() {
    removeListeners();
    SoundEvent stop(SoundEvent::STOP_SCREAM);
    dispatch(stop);
}

}  // namespace tantrum
