#pragma once
// A named rectangle of a sprite sheet, in design pixels (the sheet at ratio 1).

#include <map>
#include <memory>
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

/// The parsed atlas of every sheet that has an atlas file, by sheet identity.
using AtlasLibrary = std::map<std::string, std::shared_ptr<const Atlas>, std::less<>>;

/// The first record of that name, or nullptr.
inline const AtlasFrame* findFrame(const Atlas& atlas, std::string_view name) {
    for (const AtlasFrame& f : atlas)
        if (f.name == name)
            return &f;
    return nullptr;
}

}  // namespace tantrum
