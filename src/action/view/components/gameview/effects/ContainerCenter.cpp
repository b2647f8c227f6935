#include "action/view/components/gameview/effects/ContainerCenter.hpp"

#include <cmath>

#include "action/model/vo/MechanismFrames.hpp"
#include "platform/display/BitmapData.hpp"

namespace tantrum {

namespace {

/// The gap under the shown machine, as a share of the stage height.
constexpr double SHOWN_ABOVE_BOTTOM = 0.091;

}  // namespace

ContainerCenter::ContainerCenter() : AbstractContainer(CENTRE_CONTAINER_W, CENTRE_CONTAINER_H) {}

void ContainerCenter::workOutPositions(double w, double h, int) {
    const double cw = frameWidth(), ch = frameHeight();
    setX(std::trunc(w / 2 - cw / 2));
    setPositions(std::trunc(h), h - ch - SHOWN_ABOVE_BOTTOM * h);
    putHidden();
}

}  // namespace tantrum
