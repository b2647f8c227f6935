/*
 * Turns a page's viewport into a portrait stage size by cleaning the inputs, forcing portrait,
 * capping the height and rounding, in that order.
 */
#include "platform/web/StageFit.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {

namespace {

constexpr double DESIGN_ASPECT = 5.0 / 8.0;  // width / height of the design stage

double positive(double v) {
    return std::isfinite(v) && v > 0 ? v : 1.0;
}

}  // namespace

PixelSize webStageSize(double cssWidth, double cssHeight, double pixelRatio, bool handheld) {
    const double ratio = positive(pixelRatio);
    double w = positive(cssWidth) * ratio;
    double h = positive(cssHeight) * ratio;
    if (w > h) {
        if (handheld)
            std::swap(w, h);
        else
            w = h * DESIGN_ASPECT;
    }
    if (h > WEB_MAX_STAGE_HEIGHT) {
        // The width goes first, while h still holds the uncapped height: 2025x3240 becomes
        // 1600x2560.
        w *= WEB_MAX_STAGE_HEIGHT / h;
        h = WEB_MAX_STAGE_HEIGHT;
    }
    return {std::max(1, static_cast<int>(std::lround(w))),
            std::max(1, static_cast<int>(std::lround(h)))};
}

}  // namespace platform
