/*
 * Fetches three pictures by name and lays them out against the stage size. A picture that is not
 * found stays null and is skipped, both when adding and in resize().
 */
#include "action/view/components/splashview/SplashView.hpp"

#include <cmath>

#include "action/view/components/abstract/SingleInstance.hpp"
#include "platform/display/Bitmap.hpp"

namespace tantrum {

std::shared_ptr<SplashView> SplashView::getInstance() {
    return singleInstance<SplashView>();
}

void SplashView::construct() {
    setMouseEnabled(false);
    setMouseChildren(false);
    auto place = [this](const char* identity) {
        auto picture = graphicsDataByName(identity);
        if (picture)
            addChild(picture);
        return picture;
    };
    // The order of these calls is the stacking order: the background goes in first so that the
    // content and footer are drawn over it.
    back_ = place(BACK);
    content_ = place(CONTENT);
    footer_ = place(FOOTER);
    resize();
}

void SplashView::resize() {
    const double w = stageW(), h = stageH();
    // On a stage 600 high, content 200 high gets y 140, from 300 - 100 - 60.
    if (content_)
        content_->setPosition(std::trunc(w / 2 - content_->width() / 2),
                              std::trunc(h / 2 - content_->height() / 2 - CONTENT_LIFT * h));
    if (footer_)
        footer_->setPosition(std::trunc(w / 2 - footer_->width() / 2),
                             std::trunc(h - footer_->height() - FOOTER_GAP * h));
    if (back_)
        fitStageHeight(*back_);
}

}  // namespace tantrum
