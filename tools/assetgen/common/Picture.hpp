#pragma once
// Shorthands for generators that draw one plain picture.

#include <functional>
#include <string>

#include "common/Registry.hpp"

namespace assetgen {

/// Paints a picture on a fresh w x h surface.
using Painter = std::function<void(cairo_t*)>;

/// Registers `identity` as a w x h picture painted by `paint`, without an atlas.
struct PictureRegistration {
    PictureRegistration(const std::string& identity, int w, int h, Painter paint);
};

}  // namespace assetgen
