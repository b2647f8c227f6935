#include "action/ScreenParams.hpp"

#include "platform/display/Stage.hpp"

namespace tantrum {

double ScreenParams::ratio(const platform::Stage& stage) {
    return stageH(stage) / DESIGN_HEIGHT;
}

double ScreenParams::stageW(const platform::Stage& stage) {
    return stage.stageWidth();
}

double ScreenParams::stageH(const platform::Stage& stage) {
    return stage.stageHeight();
}

int ScreenParams::convertPixHeight(const platform::Stage& stage, double value) {
    // Divide by the inverse ratio, in this order: the result must match the artwork's
    // own truncation to the last bit (40 at 928 high is 28.999... and becomes 28).
    return static_cast<int>(value / (DESIGN_HEIGHT / stageH(stage)));
}

int ScreenParams::convertPixWidth(const platform::Stage& stage, double value) {
    return static_cast<int>(value / (DESIGN_WIDTH / stageW(stage)));
}

}  // namespace tantrum
