#pragma once
// A dungeon prisoner of one sheet: the five prisoners differ only in their artwork.

#include "action/model/vo/PrisonerFrames.hpp"
#include "action/view/components/gameview/actors/AbstractActor.hpp"

namespace tantrum {

/// The rag doll drawn from the dungeon sheet of prisoner `INDEX` (0 boss ... 4 mother).
template <std::size_t INDEX>
class DungeonPrisoner : public AbstractActor {
  public:
    /// The prisoner index, as stored and chosen on the selection screen.
    static constexpr std::size_t PRISONER = INDEX;
    /// The sheet's identity in the prepared artwork.
    static constexpr std::string_view SHEET = DUNGEON_SHEETS[INDEX];

    /// Builds the prisoner on `screen` in its engine's world at scale `scale`.
    DungeonPrisoner(PrisonerScreen& screen, double scale) : AbstractActor(screen, scale, SHEET) {}
};

}  // namespace tantrum
