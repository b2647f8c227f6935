#pragma once
// The fixed atlas of the dungeon dialog sheet GameViewDialogs (design pixels).

#include "action/model/vo/AtlasFrame.hpp"

namespace tantrum {

inline const Atlas& dialogAtlas() {
    static const Atlas atlas = {
        {"GameViewDialogBack", 2, 2, 8, 8},
        {"GameViewDialogDied", 12, 2, 561, 332},
        {"GameViewDialogFirstSelect", 2, 336, 561, 302},
        {"GameViewDialogLostConsciousness", 2, 640, 561, 302},
    };
    return atlas;
}

}  // namespace tantrum
