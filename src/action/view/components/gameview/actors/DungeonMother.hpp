#pragma once
// The mother as a dungeon prisoner.

#include "action/view/components/gameview/actors/AbstractActor.hpp"
#include "action/view/components/gameview/actors/PrisonerFrames.hpp"

namespace tantrum {

/// The rag doll drawn from the DungeonMother sheet (prisoner index 4).
class DungeonMother : public AbstractActor {
  public:
    /// The sheet's identity in the prepared artwork.
    static constexpr std::string_view SHEET = DUNGEON_SHEETS[4];

    /// Builds the mother on `screen` in its engine's `world` at scale `scale`.
    DungeonMother(PrisonerScreen& screen, std::shared_ptr<b2World> world, double scale)
        : AbstractActor(screen, std::move(world), scale, SHEET) {}
};

}  // namespace tantrum
