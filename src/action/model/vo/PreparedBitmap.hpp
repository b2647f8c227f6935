#pragma once
// One entry of the prepared-bitmap list: a catalogue identity and its bitmap, scaled to the
// stage.

#include <memory>
#include <string>
#include <vector>

#include "platform/display/Bitmap.hpp"

namespace tantrum {

/// {name: identity, bitmap: prepared bitmap}.
struct PreparedBitmap {
    std::string name;
    std::shared_ptr<platform::Bitmap> bitmap;
};

/// The one list the artwork preparation fills and every screen searches; shared, never
/// replaced during a run.
using PreparedBitmapList = std::vector<PreparedBitmap>;

/// The bitmap of the first entry named `identity`, or nullptr (also when `list` is null).
inline std::shared_ptr<platform::Bitmap> findPrepared(const PreparedBitmapList* list,
                                                      const std::string& identity) {
    if (!list)
        return nullptr;
    for (const auto& entry : *list)
        if (entry.name == identity)
            return entry.bitmap;
    return nullptr;
}

}  // namespace tantrum
