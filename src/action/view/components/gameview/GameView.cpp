#include "action/view/components/gameview/GameView.hpp"

#include "action/view/components/abstract/SingleInstance.hpp"
#include "platform/display/Bitmap.hpp"

namespace tantrum {

std::shared_ptr<GameView> GameView::getInstance() {
    return singleInstance<GameView>();
}

void GameView::update(double prisoner, double clothes, double health, double time) {
    prisonerCharacter_ = prisoner;
    prisonerClothes_ = clothes;
    prisonerHealth_ = health;
    prisonerTime_ = time;
}

std::shared_ptr<platform::Bitmap> GameView::makeBackground() {
    return graphicsDataByName(BACK);
}

void GameView::resize() {
    if (back())
        centreOnStage(*back());
}

}  // namespace tantrum
