/*
 * Gives the button copies of two pictures as its faces and turns a click into an event on the bar,
 * with the back request as its value.
 */
#include "action/view/components/navigation/TopBarHomeBtn.hpp"

#include "action/events/BtnsEvent.hpp"
#include "action/events/ViewEvent.hpp"
#include "platform/display/Bitmap.hpp"

namespace tantrum {

void TopBarHomeBtn::construct() {
    setFaces(artworkCopy(OUT_FACE), artworkCopy(OVER_FACE));
}

void TopBarHomeBtn::doClick() {
    if (auto* bar = holder()) {
        BtnsEvent click(BtnsEvent::TOP_BAR_CLICK, std::string(ViewEvent::VIEW_BACK));
        bar->dispatch(click);
    }
}

}  // namespace tantrum
