#pragma once
// The iron cuffs at the wrists and ankles, part of the lower-arm and shin pictures.

#include "prisoners/BodyPlan.hpp"
#include "prisoners/Pen.hpp"
#include "prisoners/Silhouettes.hpp"

namespace assetgen::prisoners {

/// Paints the iron cuff of a lower arm or shin, if the kind wears one.
void paintShackle(Pen& pen, Kind kind, const LimbShape& shape);

}  // namespace assetgen::prisoners
