#pragma once
// Colours of the things several painters draw: metal trims, pearls, stitching, gloss.

#include "common/Colour.hpp"

namespace assetgen::prisoners {

/// Buttons, buckles, rings, cufflinks, hoops.
inline constexpr Colour GOLD = Colour::hex(0xe3b33c);
inline constexpr Colour PEARL = Colour::hex(0xfbf6ee);
/// Jeans' seams.
inline constexpr Colour STITCH = Colour::hex(0xe9c46a);
/// The white highlight on shiny things: hair, shoes, a bald head, a bump.
inline constexpr Colour GLOSS = Colour::hex(0xffffff, 0.5);

}  // namespace assetgen::prisoners
