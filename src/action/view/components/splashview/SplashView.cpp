/*
 * Puts up three fixed pictures and lays them out from the stage size alone. construct() fetches
 * them and then calls resize(), which hands them to the static place(). Adding order sets the
 * stacking, with the background lowest.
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
    // A picture that is not found stays null, and the layout skips it.
    auto place = [this](const char* identity) {
        auto picture = graphicsDataByName(identity);
        if (picture)
            addChild(picture);
        return picture;
    };
    back_ = place(BACK);
    content_ = place(CONTENT);
    footer_ = place(FOOTER);
    resize();
}

void SplashView::resize() {
    place(back_.get(), content_.get(), footer_.get(), stageW(), stageH());
}

void SplashView::place(platform::Bitmap* back, platform::Bitmap* content, platform::Bitmap* footer,
                       double w, double h) {
    // On a 400 x 640 stage, 200 x 100 content lands at (100, 206): 320 - 50 - 64.
    if (content)
        content->setPosition(std::trunc(w / 2 - content->width() / 2),
                             std::trunc(h / 2 - content->height() / 2 - CONTENT_LIFT * h));
    if (footer)
        footer->setPosition(std::trunc(w / 2 - footer->width() / 2),
                            std::trunc(h - footer->height() - FOOTER_GAP * h));
    if (back)
        back->setHeight(h);  // stretched to the stage height, as fitStageHeight does
}

}  // namespace tantrum
