#include "action/view/components/gameview/blood/BloodManager.hpp"

#include <cmath>

#include "action/ScreenParams.hpp"
#include "action/view/components/abstract/GraphicsHolder.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/Stage.hpp"

namespace tantrum {

namespace {

/// Where a splash's centre sits against the stage's middle, in design pixels: x along the
/// width, y along the height, and whether the common lift of LIFT applies as well.
struct SplashOffset {
    double x, y;
    bool lifted;
};

/// The lift shared by every splash but the torso's, in design pixels.
constexpr double LIFT = 44;

/// By place in the stacking order: head, torso, left arm, left leg, right arm, right leg.
constexpr std::array<SplashOffset, BloodManager::SPLASH_COUNT> OFFSETS = {{
    {-30, -320, true},
    {40, 0, false},
    {-270, -168, true},
    {-180, 168, true},
    {150, -188, true},
    {200, 118, true},
}};

/// The place in the stacking order for each kill part number 0 to 9.
constexpr std::array<int, 10> PLACE_OF_PART = {0, 1, 2, 2, 3, 3, 4, 4, 5, 5};

}  // namespace

BloodManager::BloodManager() {
    setMouseEnabled(false);
    setMouseChildren(false);
}

int BloodManager::placeOfPart(int part) {
    if (part < 0 || part >= static_cast<int>(PLACE_OF_PART.size()))
        return -1;
    return PLACE_OF_PART[static_cast<std::size_t>(part)];
}

void BloodManager::build() {
    const GraphicsHolder* artwork = GraphicsHolder::nearest(parent());
    for (std::size_t i = 0; i < SPLASH_COUNT; ++i) {
        splashes_[i] = artwork ? artwork->graphicsDataByName(SPLASHES[i]) : nullptr;
        if (!splashes_[i])
            continue;
        splashes_[i]->setMouseEnabled(false);
        place(i, *splashes_[i]);
        addChild(splashes_[i]);
    }
    hide();
}

void BloodManager::place(std::size_t place, platform::Bitmap& splash) const {
    const platform::Stage& stage = *this->stage();
    const SplashOffset& offset = OFFSETS[place];
    // Each design length converts and truncates on its own (toward zero, so a negative
    // offset is the negated conversion of its size).
    const double x = ScreenParams::stageW(stage) / 2 - splash.width() / 2 +
                     ScreenParams::convertPixWidth(stage, offset.x);
    const double lift = offset.lifted ? ScreenParams::convertPixHeight(stage, LIFT) : 0;
    const double y = ScreenParams::stageH(stage) / 2 - splash.height() / 2 - lift +
                     ScreenParams::convertPixHeight(stage, offset.y);
    splash.setPosition(std::trunc(x), std::trunc(y));
}

void BloodManager::show(const std::vector<int>& parts) {
    setVisible(true);
    for (int part : parts) {
        const int at = placeOfPart(part);
        if (at >= 0 && splashes_[static_cast<std::size_t>(at)])
            splashes_[static_cast<std::size_t>(at)]->setVisible(true);
    }
}

void BloodManager::hide() {
    for (auto& splash : splashes_)
        if (splash)
            splash->setVisible(false);
    setVisible(false);
}

}  // namespace tantrum
