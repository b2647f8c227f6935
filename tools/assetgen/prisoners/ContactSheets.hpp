#pragma once
// The review sheets of the prisoner artwork: for each dungeon prisoner every frame,
// labelled, and the doll assembled in each look; and the five preview dolls.

#include <string_view>

#include "common/Registry.hpp"

namespace assetgen::prisoners {

/// The review sheet of the dungeon prisoner's sheet `identity`; a missing sheet is named.
Surface drawPrisonerContactSheet(const BitmapSet& bitmaps, std::string_view identity);
/// The five preview dolls assembled, calm and pressed; missing sheets are named.
Surface drawPreviewContactSheet(const BitmapSet& bitmaps);

}  // namespace assetgen::prisoners
