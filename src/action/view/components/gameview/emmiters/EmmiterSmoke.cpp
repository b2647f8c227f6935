#include "action/view/components/gameview/emmiters/EmmiterSmoke.hpp"

namespace tantrum {

EmmiterSmoke::EmmiterSmoke(const EmmiterSource& source)
    : AbstractEmmiter(source, STEP_MS, VARIANT_END) {}

void EmmiterSmoke::flip(bool mirror, bool upper) {
    place(mirror, upper, UPPER_LIFT, LOWER_DROP);
}

void EmmiterSmoke::step() {
    ++counter_;
    if (counter_ > LAST) {
        setVisible(false);
        destroyNow();  // may be the last owner: nothing may follow
        return;
    }
    drawAt(counter_);
}

}  // namespace tantrum
