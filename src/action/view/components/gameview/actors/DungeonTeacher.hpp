#pragma once
// The teacher as a dungeon prisoner.

#include "action/view/components/gameview/actors/AbstractActor.hpp"
#include "action/view/components/gameview/actors/PrisonerFrames.hpp"

namespace tantrum {

/// The rag doll drawn from the DungeonTeacher sheet (prisoner index 1).
class DungeonTeacher : public AbstractActor {
  public:
    /// The sheet's identity in the prepared artwork.
    static constexpr std::string_view SHEET = DUNGEON_SHEETS[1];

    /// Builds the teacher on `screen` in its engine's `world` at scale `scale`.
    DungeonTeacher(PrisonerScreen& screen, std::shared_ptr<b2World> world, double scale)
        : AbstractActor(screen, std::move(world), scale, SHEET) {}
};

}  // namespace tantrum
