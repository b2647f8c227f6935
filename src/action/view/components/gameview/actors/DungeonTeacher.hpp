#pragma once
// The teacher as a dungeon prisoner.

#include "action/view/components/gameview/actors/DungeonPrisoner.hpp"

namespace tantrum {

/// The teacher, drawn from the teacher's dungeon sheet.
using DungeonTeacher = DungeonPrisoner<1>;

}  // namespace tantrum
