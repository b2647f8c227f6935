/*
 * Ties a scrolling page to the life of a titled screen: it is built under the bar, reset when a
 * show starts, and active only between addListeners and removeListeners.
 */
#include "action/view/components/abstract/ScrollerView.hpp"

#include "action/view/components/abstract/AbstractScroller.hpp"
#include "action/view/components/navigation/TopBar.hpp"

namespace tantrum {

void ScrollerView::buildContent() {
    content_ = makeContent();
    // TitledView::construct makes the bar before calling buildContent, so its height is known
    // here.
    content_->setPosition(0, topBar() ? topBar()->barHeight() : 0);
    addChild(content_);
}

void ScrollerView::showStarted() {
    if (content_)
        content_->reset();
    TitledView::showStarted();
}

void ScrollerView::addListeners() {
    content_->active(true);
    TitledView::addListeners();
}

void ScrollerView::removeListeners() {
    if (content_)
        content_->active(false);
    TitledView::removeListeners();
}

}  // namespace tantrum
