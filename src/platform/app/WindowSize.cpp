/*
 * Sizes the window in whole 5 x 8 pixel units, so the ratio stays exact.
 */
#include "platform/app/WindowSize.hpp"

#include <algorithm>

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
    // Usable 1920 x 1080 gives min(130, 384, 160, 160) = 130 units, so 650 x 1040.
    int units = std::min({(usable.h - TITLE_BAR_ALLOWANCE) / RATIO_H, usable.w / RATIO_W,
                          MAX_H / RATIO_H, MAX_W / RATIO_W});
    // Applied last, so the minimum wins even over a smaller or zero usable area.
    units = std::max(units, MIN_UNITS);
    return {units * RATIO_W, units * RATIO_H};
}

}  // namespace platform
