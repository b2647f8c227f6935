/*
 * Plays the bolt's frames once and hides it after the last; the hidden bolt stays in its parent
 * until destroyed.
 */
#include "action/view/components/gameview/emmiters/EmmiterThunder.hpp"

namespace tantrum {

EmmiterThunder::EmmiterThunder(const EmmiterSource& source)
    : AbstractEmmiter(source, STEP_MS, VARIANT_END) {}

void EmmiterThunder::destroy() {
    setVariant(VARIANT_END);
    // Skips the base class's 2000 ms wait.
    destroyNow();
}

void EmmiterThunder::flip(bool mirror, bool upper) {
    place(mirror, upper, UPPER_LIFT, LOWER_DROP);
}

void EmmiterThunder::step() {
    ++counter_;
    if (counter_ > LAST) {
        stopStepping();
        setVisible(false);
    }
    drawAt(counter_);
}

}  // namespace tantrum
