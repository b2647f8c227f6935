/*
 * Steps the flame through opening, loop and closing, choosing the path by the variant.
 */
#include "action/view/components/gameview/emmiters/EmmiterFire.hpp"

namespace tantrum {

EmmiterFire::EmmiterFire(const EmmiterSource& source)
    : AbstractEmmiter(source, STEP_MS, VARIANT_LOOP) {}

void EmmiterFire::step() {
    ++counter_;
    if (variant() == VARIANT_LOOP) {
        if (counter_ > LOOP_LAST)
            counter_ = LOOP_FIRST;
    } else {
        if (counter_ > CLOSING_LAST) {
            stopStepping();
            setVisible(false);
        }
        // An ending flame that last drew 18 reaches 19 here and draws 54 in the same step.
        if (counter_ >= JUMP_FROM && counter_ <= JUMP_TO)
            counter_ = CLOSING_FIRST;
    }
    drawAt(counter_);
}

}  // namespace tantrum
