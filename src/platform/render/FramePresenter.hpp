#pragma once
// When the stage is drawn: only for frames whose picture changed.

#include <cstdint>
#include <functional>

namespace platform {

class Stage;

/// Draws the stage through a drawing function (render and present) only when the stage
/// reports a change since the last drawing, or when the screen lost its picture. A still
/// screen then costs no drawing at all.
class FramePresenter {
  public:
    /// Borrows `stage` for its whole life; `draw` renders and presents it.
    FramePresenter(Stage& stage, std::function<void()> draw);

    /// Draws when the stage changed since the last drawing; true when it drew.
    bool presentIfChanged();
    /// Draws whether or not anything changed (the window was uncovered, the first frame).
    void present();
    /// Number of drawings so far.
    std::uint64_t presented() const { return presented_; }

  private:
    Stage& stage_;
    std::function<void()> draw_;
    std::uint64_t presented_ = 0;
};

}  // namespace platform
