#pragma once
// The fixed atlases of the three emitter sheets. Records are in atlas coordinates;
// the sheets store their frames at half of them (a record (x, y, w, h) sits at
// (x/2, y/2, w/2, h/2) of the PNG at ratio 1).

#include <string>
#include <vector>

#include "action/model/vo/AtlasFrame.hpp"

namespace tantrum {

/// Grid rule: record i at (x0 + (i % perRow) * cellW, y0 + (i / perRow) * cellH).
struct EmitterGrid {
    int perRow, cellW, cellH, x0, y0, frameW, frameH;
};

inline constexpr EmitterGrid FIRE_GRID{8, 254, 194, 4, 4, 250, 190};
inline constexpr EmitterGrid SMOKE_GRID{8, 252, 192, 2, 2, 250, 190};
inline constexpr EmitterGrid THUNDER_GRID{3, 277, 57, 2, 2, 275, 55};

inline std::string emitterFrameName(int number) {
    std::string digits = std::to_string(number);
    return "Final_" + std::string(5 - digits.size(), '0') + digits + ".png";
}

inline AtlasFrame gridFrame(const EmitterGrid& g, int cell, int number) {
    return {emitterFrameName(number), g.x0 + (cell % g.perRow) * g.cellW,
            g.y0 + (cell / g.perRow) * g.cellH, g.frameW, g.frameH};
}

/// 80 flame records: numbers 0, 2, ... 14, then 15 ... 86.
inline Atlas fireAtlas() {
    Atlas a;
    for (int p = 0; p < 80; ++p)
        a.push_back(gridFrame(FIRE_GRID, p, p < 8 ? p * 2 : p + 7));
    return a;
}

/// 60 smoke records 0 ... 59; records 51 to 59 repeat the rectangle of record 50.
inline Atlas smokeAtlas() {
    Atlas a;
    for (int p = 0; p < 60; ++p)
        a.push_back(gridFrame(SMOKE_GRID, p < 51 ? p : 50, p));
    return a;
}

/// 51 bolt records 0 ... 50.
inline Atlas thunderAtlas() {
    Atlas a;
    for (int p = 0; p < 51; ++p)
        a.push_back(gridFrame(THUNDER_GRID, p, p));
    return a;
}

}  // namespace tantrum
