/*
 * Picks a 5:8 window for the usable display area, and places the stage's picture in a drawable
 * area so that WindowFit can map points back to the stage.
 */
#include "platform/app/WindowSize.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace platform {

namespace {

constexpr int RATIO_W = 5;
constexpr int RATIO_H = 8;
constexpr int MAX_W = 800;
constexpr int MAX_H = 1280;
constexpr int TITLE_BAR_ALLOWANCE = 40;
constexpr int MIN_UNITS = 8;  // never smaller than 40 x 64

}  // namespace

PixelSize defaultWindowSize(PixelSize usable) {
    // Counting whole 5 x 8 units keeps the ratio exact: a usable 1440 x 900 gives min(107, 288,
    // 160, 160) = 107, so 535 x 856.
    int units = std::min({(usable.h - TITLE_BAR_ALLOWANCE) / RATIO_H, usable.w / RATIO_W,
                          MAX_H / RATIO_H, MAX_W / RATIO_W});
    units = std::max(units, MIN_UNITS);
    return {units * RATIO_W, units * RATIO_H};
}

Point WindowFit::toStage(Point p) const {
    // The fit is empty when fitToWindow got an empty size; returning the point unchanged avoids
    // dividing by zero.
    if (w <= 0 || h <= 0)
        return p;
    return {(p.x - x) * stage.w / w, (p.y - y) * stage.h / h};
}

bool WindowFit::covers(Point p) const {
    return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h;
}

WindowFit fitToWindow(PixelSize stage, PixelSize drawable) {
    WindowFit fit{stage};
    if (stage.w <= 0 || stage.h <= 0 || drawable.w <= 0 || drawable.h <= 0)
        return fit;
    // The side that limits the scale fills the drawable exactly; the other is rounded.
    if (std::int64_t(drawable.w) * stage.h <= std::int64_t(drawable.h) * stage.w) {
        fit.w = drawable.w;
        // A very flat stage could round to height 0, which toStage takes for an empty fit.
        fit.h = std::max(1, static_cast<int>(std::lround(double(drawable.w) * stage.h / stage.w)));
    } else {
        fit.h = drawable.h;
        fit.w = std::max(1, static_cast<int>(std::lround(double(drawable.h) * stage.w / stage.h)));
    }
    fit.x = (drawable.w - fit.w) / 2;
    fit.y = (drawable.h - fit.h) / 2;
    return fit;
}

}  // namespace platform
