#pragma once
// The stage of a page whose canvas fills the browser's viewport: its size in device pixels,
// its height held to the tallest shape the game's screens fit, and the bands the page draws
// above and below it.

namespace platform {

/// The tallest stage, as height / width, at which every screen's title and every control
/// lies wholly inside the stage (the artwork is scaled by the stage height, so a taller
/// stage pushes the widest screens past its sides).
inline constexpr double MAX_STAGE_ASPECT = 1.8;
/// The tallest stage in device pixels; a taller canvas is drawn at a lower resolution.
inline constexpr int MAX_STAGE_HEIGHT = 2560;

/// A stage fitted into a viewport.
struct StageFit {
    int width = 0;     ///< stage width in device pixels
    int height = 0;    ///< stage height in device pixels
    double scale = 1;  ///< stage pixels per CSS pixel: the device pixel ratio, less when capped
    double band = 0;   ///< CSS pixels of each of the two bands, above and below the canvas
};

/// The stage for a viewport of `cssWidth` x `cssHeight` CSS pixels at `devicePixelRatio`:
/// the viewport in device pixels with its height narrowed to at most MAX_STAGE_ASPECT x its
/// width (the width kept), then both scaled down together if the height exceeds
/// MAX_STAGE_HEIGHT; whole pixels rounded down (the canvas never overflows the viewport),
/// never taller than the aspect allows, at least 1 x 1. The
/// canvas is then width / scale CSS pixels wide and height / scale high, centred, with a band
/// of `band` CSS pixels above and below. A ratio that is not a positive number counts as 1,
/// a size below one CSS pixel as 1.
StageFit fitStage(double cssWidth, double cssHeight, double devicePixelRatio);

}  // namespace platform
