#pragma once
// The girlfriend as a dungeon prisoner.

#include "action/view/components/gameview/actors/DungeonPrisoner.hpp"

namespace tantrum {

/// The girlfriend, drawn from the girlfriend's dungeon sheet.
using DungeonGirlfriend = DungeonPrisoner<2>;

}  // namespace tantrum
