#pragma once
// The four machines' sheets, frame names and fixed frame sizes (design pixels).

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tantrum {

struct MechanismSheet {
    std::string_view sheet;   ///< bitmap identity
    std::string_view prefix;  ///< frame names are prefix + 1 ... prefix + count
    int count;
    int frameW, frameH;
    int restingFrame;         ///< 1-based frame the machine rests on
    int loopFirst, loopLast;  ///< 1-based working loop frames (0, 0: no loop)
};

inline constexpr std::array<MechanismSheet, 4> MECHANISM_SHEETS = {{
    {"GameViewMechanismsFireSpriteSheet", "MechanismFire", 15, 170, 491, 10, 11, 15},
    {"GameViewMechanismsGasSpriteSheet", "MechanismGas", 15, 169, 491, 10, 11, 15},
    {"GameViewMechanismsElectricitySpriteSheet", "MechanismElectricity", 21, 169, 491, 10, 11, 21},
    {"GameViewMechanismsSocksSpriteSheet", "MechanismSocks", 10, 488, 254, 10, 0, 0},
}};

/// Canvas sizes of the machines' containers (design pixels).
inline constexpr int SIDE_CONTAINER_W = 169, SIDE_CONTAINER_H = 491;
inline constexpr int CENTRE_CONTAINER_W = 488, CENTRE_CONTAINER_H = 254;

/// The machine sheet whose bitmap identity is `sheet`; throws std::logic_error for any
/// other identity.
inline const MechanismSheet& mechanismSheet(std::string_view sheet) {
    for (const auto& m : MECHANISM_SHEETS)
        if (m.sheet == sheet)
            return m;
    throw std::logic_error("no machine sheet " + std::string(sheet));
}

inline std::string mechanismFrameName(const MechanismSheet& m, int number) {
    return std::string(m.prefix) + std::to_string(number);
}

}  // namespace tantrum
