#pragma once
// The default window size of a desktop run, and where the stage sits in a window of any size.

#include "platform/display/Geometry.hpp"

namespace platform {

/// A size in pixels.
struct PixelSize {
    int w = 0;
    int h = 0;

    bool operator==(const PixelSize&) const = default;
};

/// The largest portrait 5:8 size that fits `usable` (the display's usable area less
/// room for the title bar), at most 800 x 1280.
PixelSize defaultWindowSize(PixelSize usable);

/// The stage's picture in a window's drawable area: as large as fits whole, centred, with
/// bands around it on the two sides where the shapes differ.
struct WindowFit {
    PixelSize stage;   ///< the stage's own size, which never changes during a run
    int x = 0, y = 0;  ///< top-left corner of the picture in drawable pixels
    int w = 0, h = 0;  ///< the picture's size in drawable pixels
    /// True when the picture is drawn at the stage's own size (no scaling).
    bool unscaled() const { return w == stage.w && h == stage.h; }
    /// The stage point under drawable point `p` (outside the stage's bounds in the bands).
    Point toStage(Point p) const;
    /// True when drawable point `p` falls on the picture rather than on a band.
    bool covers(Point p) const;
};

/// Fits a stage of `stage` pixels into a drawable area of `drawable` pixels, keeping its
/// shape; whole pixels, the spare pixel of an odd band on the right or at the bottom.
WindowFit fitToWindow(PixelSize stage, PixelSize drawable);

}  // namespace platform
