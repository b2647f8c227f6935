/*
 * Assembles a titled screen in one fixed order: background, top bar, the subclass's content, then
 * layout. Subclasses plug in through makeBackground and buildContent, and the listener pair
 * switches the bar's input on and off.
 */
#include "action/view/components/abstract/TitledView.hpp"

#include "action/view/components/navigation/TopBar.hpp"
#include "action/view/components/tools/Titles.hpp"
#include "platform/display/Bitmap.hpp"

namespace tantrum {

namespace {

/// The splash background, shared by the titled screens.
constexpr const char* SHARED_BACK = "SplashViewBack";

}  // namespace

TitledView::TitledView(std::string screenName) : screenName_(std::move(screenName)) {}

void TitledView::construct() {
    back_ = makeBackground();
    if (back_)
        addChild(back_);
    topBar_ = std::make_shared<TopBar>();
    topBar_->setGraphicsData(graphicsData());
    topBar_->setTitle(Titles::findTitle(screenName_));
    topBar_->setPosition(0, 0);
    addChild(topBar_);
    // Runs after the bar exists, so an override may read topBar(), and before resize, so a layout
    // override finds the content in place.
    buildContent();
    resize();
}

std::shared_ptr<platform::Bitmap> TitledView::makeBackground() {
    // Several screens show this picture, so each takes its own bitmap over the shared pixels.
    return copyByName(SHARED_BACK);
}

void TitledView::resize() {
    if (back_)
        fitStageHeight(*back_);
}

void TitledView::addListeners() {
    topBar_->setActive(true);
}

void TitledView::removeListeners() {
    if (topBar_)
        topBar_->setActive(false);
}

}  // namespace tantrum
