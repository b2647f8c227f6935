/*
 * Cleans the viewport's two sides and turns a landscape viewport portrait before fitStage sizes
 * the stage; pixelRatio is handed on as it came.
 */
#include "platform/web/WebStage.hpp"

#include <cmath>
#include <utility>

#include "platform/app/StageFit.hpp"

namespace platform {

namespace {

constexpr double DESIGN_ASPECT = 5.0 / 8.0;  // width / height of the design stage

double positive(double v) {
    return std::isfinite(v) && v > 0 ? v : 1.0;
}

}  // namespace

PixelSize webStageSize(double cssWidth, double cssHeight, double pixelRatio, bool handheld) {
    double w = positive(cssWidth), h = positive(cssHeight);
    // A 1600 x 800 viewport becomes 500 x 800 on a desktop and 800 x 1600 on a handheld.
    if (w > h) {
        if (handheld)
            std::swap(w, h);
        else
            w = h * DESIGN_ASPECT;
    }
    const StageFit fit = fitStage(w, h, pixelRatio);
    return {fit.width, fit.height};
}

}  // namespace platform
