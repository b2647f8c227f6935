/*
 * Supplies the base scroller screen with a newly made credits page and hands out the screen
 * through the shared single-instance helper.
 */
#include "action/view/components/creditsview/CreditsView.hpp"

#include "action/view/components/abstract/SingleInstance.hpp"
#include "action/view/components/creditsview/CreditsContent.hpp"

namespace tantrum {

std::shared_ptr<CreditsView> CreditsView::getInstance() {
    return singleInstance<CreditsView>();
}

std::shared_ptr<AbstractScroller> CreditsView::makeContent() {
    return std::make_shared<CreditsContent>();
}

}  // namespace tantrum
