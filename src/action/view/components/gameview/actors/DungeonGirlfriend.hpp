#pragma once
// The girlfriend as a dungeon prisoner.

#include "action/view/components/gameview/actors/AbstractActor.hpp"
#include "action/view/components/gameview/actors/PrisonerFrames.hpp"

namespace tantrum {

/// The rag doll drawn from the DungeonGirl sheet (prisoner index 2).
class DungeonGirlfriend : public AbstractActor {
  public:
    /// The sheet's identity in the prepared artwork.
    static constexpr std::string_view SHEET = DUNGEON_SHEETS[2];

    /// Builds the girlfriend on `screen` in its engine's `world` at scale `scale`.
    DungeonGirlfriend(PrisonerScreen& screen, std::shared_ptr<b2World> world, double scale)
        : AbstractActor(screen, std::move(world), scale, SHEET) {}
};

}  // namespace tantrum
