#pragma once
// The default window size of a desktop run.

namespace platform {

/// A size in pixels.
struct PixelSize {
    int w = 0;
    int h = 0;
};

/// The largest portrait 5:8 size that fits `usable` (the display's usable area less
/// room for the title bar), at most 800 x 1280.
PixelSize defaultWindowSize(PixelSize usable);

}  // namespace platform
