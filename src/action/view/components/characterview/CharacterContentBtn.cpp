/*
 * Turns a click on a button into a "BtnClick" event carrying the button's command, dispatched on
 * its holder; without a holder the click goes nowhere. The two face names are only stored at
 * creation and become pictures in construct.
 */
#include "action/view/components/characterview/CharacterContentBtn.hpp"

#include "action/events/BtnsEvent.hpp"
#include "action/view/components/characterview/CharacterContent.hpp"
#include "platform/display/Bitmap.hpp"

namespace tantrum {

CharacterContentBtn::CharacterContentBtn(std::string outFace, std::string overFace,
                                         std::string command)
    : outFace_(std::move(outFace)), overFace_(std::move(overFace)), command_(std::move(command)) {}

void CharacterContentBtn::construct() {
    setFaces(artwork(outFace_), artwork(overFace_));
}

void CharacterContentBtn::doClick() {
    if (auto* box = holder()) {
        BtnsEvent click(BtnsEvent::BTN_CLICK, command_);
        box->dispatch(click);
    }
}

// A release marked endsSwipe is handled as if the pointer had left the button, so the face is
// restored without doClick.
void CharacterContentBtn::onPointerUp(platform::Event& e) {
    if (e.endsSwipe)
        AbstractBtn::onPointerOut(e);
    else
        AbstractBtn::onPointerUp(e);
}

}  // namespace tantrum
