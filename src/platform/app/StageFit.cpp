#include "platform/app/StageFit.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

/// Slack for a product that should be whole but comes out a hair below.
constexpr double WHOLE_SLACK = 1e-6;

/// Whole device pixels, never more than `pixels` (so the canvas never overflows the viewport).
double wholeBelow(double pixels) {
    return std::floor(pixels + WHOLE_SLACK);
}

}  // namespace

StageFit fitStage(double cssWidth, double cssHeight, double devicePixelRatio) {
    const double ratio =
        devicePixelRatio > 0 && std::isfinite(devicePixelRatio) ? devicePixelRatio : 1;
    const double cssW = std::isfinite(cssWidth) ? std::max(cssWidth, 1.0) : 1;
    const double cssH = std::isfinite(cssHeight) ? std::max(cssHeight, 1.0) : 1;
    const double deviceW = cssW * ratio;
    const double deviceH = std::min(cssH * ratio, deviceW * MAX_STAGE_ASPECT);
    const double cap = std::min(1.0, MAX_STAGE_HEIGHT / deviceH);
    StageFit fit;
    fit.width = static_cast<int>(std::max(1.0, wholeBelow(deviceW * cap)));
    const double tallest = std::floor(fit.width * MAX_STAGE_ASPECT);
    fit.height = static_cast<int>(
        std::clamp(wholeBelow(deviceH * cap), 1.0, std::min<double>(tallest, MAX_STAGE_HEIGHT)));
    fit.scale = ratio * cap;
    fit.band = std::max(0.0, (cssH - fit.height / fit.scale) / 2);
    return fit;
}

}  // namespace platform
