#pragma once
// A named rectangle of a sprite sheet, in design pixels (the sheet at ratio 1).

#include <string>
#include <string_view>
#include <vector>

namespace tantrum {

/// One atlas record {name, x, y, w, h}.
struct AtlasFrame {
    std::string name;
    int x = 0, y = 0, w = 0, h = 0;
};

using Atlas = std::vector<AtlasFrame>;

/// The first record of that name, or nullptr.
inline const AtlasFrame* findFrame(const Atlas& atlas, std::string_view name) {
    for (const AtlasFrame& f : atlas)
        if (f.name == name)
            return &f;
    return nullptr;
}

}  // namespace tantrum
