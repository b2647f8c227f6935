#pragma once
// The boss as a dungeon prisoner.

#include "action/view/components/gameview/actors/AbstractActor.hpp"
#include "action/view/components/gameview/actors/PrisonerFrames.hpp"

namespace tantrum {

/// The rag doll drawn from the DungeonBoss sheet (prisoner index 0).
class DungeonBoss : public AbstractActor {
  public:
    /// The sheet's identity in the prepared artwork.
    static constexpr std::string_view SHEET = DUNGEON_SHEETS[0];

    /// Builds the boss on `screen` in its engine's `world` at scale `scale`.
    DungeonBoss(PrisonerScreen& screen, std::shared_ptr<b2World> world, double scale)
        : AbstractActor(screen, std::move(world), scale, SHEET) {}
};

}  // namespace tantrum
