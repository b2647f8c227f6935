#pragma once
// Screen metrics: the stage against the 800 x 1280 design the artwork was drawn for.

namespace platform {
class Stage;
}

namespace tantrum {

/// Stateless conversions from design pixels to the pixels of a stage.
class ScreenParams {
  public:
    static constexpr double DESIGN_WIDTH = 800;
    static constexpr double DESIGN_HEIGHT = 1280;

    /// Stage height / 1280, unrounded: the scale the artwork is prepared at.
    static double ratio(const platform::Stage& stage);
    /// The stage width in pixels.
    static double stageW(const platform::Stage& stage);
    /// The stage height in pixels.
    static double stageH(const platform::Stage& stage);
    /// A design length along the height in stage pixels: value / (1280 / stage height),
    /// truncated toward zero. Also used for offsets along the width, since the artwork is
    /// scaled by height on both axes.
    static int convertPixHeight(const platform::Stage& stage, double value);
    /// A design length along the width: value / (800 / stage width), truncated toward zero.
    static int convertPixWidth(const platform::Stage& stage, double value);
};

}  // namespace tantrum
