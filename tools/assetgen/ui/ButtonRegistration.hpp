#pragma once
// Registers the resting and the pressed face of one button as two bitmap identities.

#include <string>

#include "common/ButtonFace.hpp"

namespace assetgen {

/// Registers `restingId` and `pressedId`, both w x h, drawn from one body painter.
struct ButtonRegistration {
    ButtonRegistration(const std::string& restingId, const std::string& pressedId, int w, int h,
                       ButtonBody body);
};

}  // namespace assetgen
