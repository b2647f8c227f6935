#pragma once
// The stage of a web page: the canvas's size in device pixels, portrait, fitted as every
// page's stage is (StageFit).

#include "platform/app/WindowSize.hpp"

namespace platform {

/// The stage for a viewport of `cssWidth` x `cssHeight` CSS pixels at `pixelRatio` device
/// pixels per CSS pixel: fitStage's stage (device pixels, the height held to the tallest
/// aspect the screens fit and to 2560). A landscape viewport still gives a portrait stage:
/// on a handheld device that of the screen turned upright (width and height swapped), on a
/// desktop the viewport's height with the design's 5:8 width. Non-positive or non-finite
/// sizes count as 1 CSS pixel.
PixelSize webStageSize(double cssWidth, double cssHeight, double pixelRatio, bool handheld);

}  // namespace platform
