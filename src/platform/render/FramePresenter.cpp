/*
 * Runs the drawing function on change or on demand; both ways take the stage's change report
 * first, so a forced drawing is not repeated by the next presentIfChanged.
 */
#include "platform/render/FramePresenter.hpp"

#include <utility>

#include "platform/display/Stage.hpp"

namespace platform {

FramePresenter::FramePresenter(Stage& stage, std::function<void()> draw)
    : stage_(stage), draw_(std::move(draw)) {}

bool FramePresenter::presentIfChanged() {
    if (!stage_.takeChanges())
        return false;
    ++presented_;
    draw_();
    return true;
}

void FramePresenter::present() {
    stage_.takeChanges();
    ++presented_;
    draw_();
}

}  // namespace platform
