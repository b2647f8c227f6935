#pragma once
// The stored prisoner state the dungeon is handed before a show.

#include <cstddef>
#include <limits>
#include <optional>

#include "action/model/vo/SqlVO.hpp"

namespace tantrum {

/// The prisoner, clothes, health and time as the controller hands them over (NaN where
/// nothing was given), and the prisoner they name, read once on arrival.
struct StoredPrisoner {
    /// How many prisoners there are (indices 0 boss ... 4 mother).
    static constexpr auto COUNT = static_cast<std::size_t>(SqlVO::PRISONER_COUNT);
    static constexpr double NOT_GIVEN = std::numeric_limits<double>::quiet_NaN();

    double prisoner = NOT_GIVEN;
    double clothes = NOT_GIVEN;
    double health = NOT_GIVEN;
    double time = NOT_GIVEN;
    /// The prisoner's index when `prisoner` names one (a whole number below COUNT), else
    /// nothing: none chosen (-1), nothing given, or a value that names no prisoner.
    std::optional<std::size_t> index;

    /// The record of the values handed over.
    static StoredPrisoner parse(double prisoner, double clothes, double health, double time) {
        StoredPrisoner s{prisoner, clothes, health, time, std::nullopt};
        if (SqlVO::namesPrisoner(prisoner))
            s.index = static_cast<std::size_t>(prisoner);
        return s;
    }

    /// Whether a prisoner is chosen.
    bool chosen() const { return index.has_value(); }
};

}  // namespace tantrum
