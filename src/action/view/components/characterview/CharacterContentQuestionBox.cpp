/*
 * Puts the two question pictures in place and leaves the switching between them to a TwoStateFade,
 * which exists only after build.
 */
#include "action/view/components/characterview/CharacterContentQuestionBox.hpp"

#include <cmath>

#include "action/view/components/abstract/GraphicsHolder.hpp"
#include "action/view/components/characterview/TwoStateFade.hpp"
#include "platform/app/Runtime.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/Stage.hpp"

namespace tantrum {

CharacterContentQuestionBox::CharacterContentQuestionBox() {
    setMouseEnabled(false);
    setMouseChildren(false);
}

CharacterContentQuestionBox::~CharacterContentQuestionBox() = default;

// Adds the prepared picture itself, not a copy, so moving or hiding it changes the object that
// other lookups of the identity return.
std::shared_ptr<platform::Bitmap> CharacterContentQuestionBox::centred(const char* identity) {
    const GraphicsHolder* holder = GraphicsHolder::nearest(this);
    auto picture = holder ? holder->graphicsDataByName(identity) : nullptr;
    if (!picture)
        return nullptr;
    addChild(picture);
    picture->setX(std::trunc((stage()->stageWidth() - picture->width()) / 2));
    return picture;
}

void CharacterContentQuestionBox::build() {
    browsing_ = centred(QUESTION_BROWSING);
    selected_ = centred(QUESTION_SELECTED);
    // The box starts in state 0 and no animation runs to hide this one.
    if (selected_)
        selected_->setVisible(false);
    TwoStateFade::Group zero, one;
    if (browsing_)
        zero.push_back(browsing_);
    if (selected_)
        one.push_back(selected_);
    // Comes after the placing, because the fade takes the current positions as resting places;
    // missing pictures were left out of the groups.
    fade_ = std::make_unique<TwoStateFade>(stage()->runtime().tweens, zero, one);
}

void CharacterContentQuestionBox::setState(int state) {
    state_ = state;
    if (fade_)
        fade_->show(state);
}

}  // namespace tantrum
