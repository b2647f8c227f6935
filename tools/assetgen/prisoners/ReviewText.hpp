#pragma once
// Labels on the review sheets.

#include <cairo.h>

#include <string_view>

#include "common/Colour.hpp"
#include "common/Paths.hpp"

namespace assetgen::prisoners {

/// Writes `text` in bold sans with its top-left corner at `at`, `sizePx` pixels high.
void drawReviewText(cairo_t* cr, std::string_view text, Point at, double sizePx, Colour colour);

}  // namespace assetgen::prisoners
