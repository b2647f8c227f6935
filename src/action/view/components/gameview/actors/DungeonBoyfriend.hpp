#pragma once
// The boyfriend as a dungeon prisoner.

#include "action/view/components/gameview/actors/DungeonPrisoner.hpp"

namespace tantrum {

/// The boyfriend, drawn from the boyfriend's dungeon sheet.
using DungeonBoyfriend = DungeonPrisoner<3>;

}  // namespace tantrum
