#pragma once
// The boyfriend as a dungeon prisoner.

#include "action/view/components/gameview/actors/AbstractActor.hpp"
#include "action/view/components/gameview/actors/PrisonerFrames.hpp"

namespace tantrum {

/// The rag doll drawn from the DungeonBoy sheet (prisoner index 3).
class DungeonBoyfriend : public AbstractActor {
  public:
    /// The sheet's identity in the prepared artwork.
    static constexpr std::string_view SHEET = DUNGEON_SHEETS[3];

    /// Builds the boyfriend on `screen` in its engine's `world` at scale `scale`.
    DungeonBoyfriend(PrisonerScreen& screen, std::shared_ptr<b2World> world, double scale)
        : AbstractActor(screen, std::move(world), scale, SHEET) {}
};

}  // namespace tantrum
