#pragma once
// The stage size of a web page: the canvas's size in device pixels, portrait.

#include "platform/app/WindowSize.hpp"

namespace platform {

/// The tallest stage a page draws, in device pixels; taller screens are scaled up by CSS.
inline constexpr int WEB_MAX_STAGE_HEIGHT = 2560;

/// The stage for a viewport of `cssWidth` x `cssHeight` CSS pixels at `pixelRatio` device
/// pixels per CSS pixel: the viewport in device pixels, scaled down with its aspect kept
/// to at most WEB_MAX_STAGE_HEIGHT high. A landscape viewport still gives a portrait
/// stage: on a handheld device the screen turned upright (width and height swapped), on a
/// desktop the viewport's height with the design's 5:8 width. Non-positive or non-finite
/// input counts as 1.
PixelSize webStageSize(double cssWidth, double cssHeight, double pixelRatio, bool handheld);

}  // namespace platform
