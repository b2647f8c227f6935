#pragma once
// The mother as a dungeon prisoner.

#include "action/view/components/gameview/actors/DungeonPrisoner.hpp"

namespace tantrum {

/// The mother, drawn from the mother's dungeon sheet.
using DungeonMother = DungeonPrisoner<4>;

}  // namespace tantrum
