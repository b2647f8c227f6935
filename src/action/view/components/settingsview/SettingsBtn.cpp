/*
 * Builds both faces from the picture names given at construction and reports a press as an event
 * on the holder, or does nothing without one.
 */
#include "action/view/components/settingsview/SettingsBtn.hpp"

#include "action/events/BtnsEvent.hpp"
#include "platform/display/Bitmap.hpp"

namespace tantrum {

void SettingsBtn::construct() {
    setFaces(artworkCopy(outFace_), artworkCopy(overFace_));
}

void SettingsBtn::doClick() {
    if (auto* group = holder()) {
        BtnsEvent click(BtnsEvent::BTN_CLICK, value_);
        group->dispatch(click);
    }
}

}  // namespace tantrum
