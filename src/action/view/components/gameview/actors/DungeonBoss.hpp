#pragma once
// The boss as a dungeon prisoner.

#include "action/view/components/gameview/actors/DungeonPrisoner.hpp"

namespace tantrum {

/// The boss, drawn from the boss's dungeon sheet.
using DungeonBoss = DungeonPrisoner<0>;

}  // namespace tantrum
