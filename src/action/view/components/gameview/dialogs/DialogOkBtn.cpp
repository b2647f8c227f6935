/*
 * Gives the OK button its two faces and turns a click into an event on its holder, where
 * DialogManager::onOk picks it up.
 */
#include "action/view/components/gameview/dialogs/DialogOkBtn.hpp"

#include "action/events/BtnsEvent.hpp"
#include "platform/display/Bitmap.hpp"

namespace tantrum {

void DialogOkBtn::construct() {
    setFaces(artworkCopy(OUT_FACE), artworkCopy(OVER_FACE));
}

void DialogOkBtn::doClick() {
    if (auto* layer = holder()) {
        BtnsEvent click(BtnsEvent::BTN_CLICK, static_cast<platform::DisplayObject*>(this));
        layer->dispatch(click);
    }
}

}  // namespace tantrum
