#pragma once
// The values that outlive a run: the three sound switches and the current prisoner.

#include <cmath>

namespace tantrum {

/// The persisted record, kept in memory during a run. Every field is -1 until known.
struct SqlVO {
    static constexpr double UNSET = -1;
    /// How many prisoners there are.
    static constexpr int PRISONER_COUNT = 5;

    /// Whether a value names one of the prisoners: a whole number from 0 to 4.
    static bool namesPrisoner(double value) {
        return value >= 0 && value < PRISONER_COUNT && value == std::floor(value);
    }

    double sounds = UNSET;    ///< sound effects switch: 1 on, 0 off
    double screams = UNSET;   ///< screams and talk switch: 1 on, 0 off
    double music = UNSET;     ///< music switch: 1 on, 0 off
    double prisoner = UNSET;  ///< 0 boss, 1 teacher, 2 girlfriend, 3 boyfriend, 4 mother; -1 none
    double health = UNSET;    ///< 0 to 100
    double clothes = UNSET;   ///< clothes lever
    double time = UNSET;      ///< ms since the Unix epoch of the last prisoner change or game start
};

}  // namespace tantrum
