#include "action/view/components/gameview/effects/ContainerLeft.hpp"

#include <cmath>

#include "action/model/vo/MechanismFrames.hpp"
#include "platform/display/BitmapData.hpp"

namespace tantrum {

namespace {

/// How far the shown machine stands past the edge, as a share of the stage width.
constexpr double SHOWN_PAST_EDGE = 0.01;

}  // namespace

ContainerLeft::ContainerLeft() : AbstractContainer(SIDE_CONTAINER_W, SIDE_CONTAINER_H) {}

void ContainerLeft::workOutPositions(double w, double h, int lift) {
    const double cw = frameWidth(), ch = frameHeight();
    setY(std::trunc(h / 2 - ch / 2 - lift));
    setPositions(std::trunc(-cw), -SHOWN_PAST_EDGE * w);
    putHidden();
}

}  // namespace tantrum
