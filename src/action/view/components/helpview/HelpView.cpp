/*
 * Hands out one shared help screen and makes its scrolling page, a new HelpContent for each call
 * of makeContent.
 */
#include "action/view/components/helpview/HelpView.hpp"

#include "action/view/components/abstract/SingleInstance.hpp"
#include "action/view/components/helpview/HelpContent.hpp"

namespace tantrum {

std::shared_ptr<HelpView> HelpView::getInstance() {
    return singleInstance<HelpView>();
}

std::shared_ptr<AbstractScroller> HelpView::makeContent() {
    return std::make_shared<HelpContent>();
}

}  // namespace tantrum
