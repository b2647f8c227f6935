#include "action/view/components/menuview/MenuView.hpp"

#include "action/view/components/abstract/SingleInstance.hpp"
#include "platform/display/Bitmap.hpp"

namespace tantrum {

std::shared_ptr<MenuView> MenuView::getInstance() {
    return singleInstance<MenuView>();
}

void MenuView::construct() {
    back_ = graphicsDataByName(BACK);
    if (back_)
        addChild(back_);
    buildContent();
    resize();
}

void MenuView::resize() {
    if (back_)
        centreOnStage(*back_);
}

}  // namespace tantrum
