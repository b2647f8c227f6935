#pragma once
// One entry of the prepared-bitmap list: a catalogue identity, its bitmap scaled to the
// stage and, for a sprite sheet, its atlas as read at start.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "action/model/vo/AtlasFrame.hpp"
#include "platform/display/Bitmap.hpp"

namespace tantrum {

/// {name: identity, bitmap: prepared bitmap, atlas: the sheet's records or nullptr}.
struct PreparedBitmap {
    /// An entry; `atlas` only for a sheet with an atlas file.
    PreparedBitmap(std::string identity, std::shared_ptr<platform::Bitmap> prepared,
                   std::shared_ptr<const Atlas> records = nullptr)
        : name(std::move(identity)), bitmap(std::move(prepared)), atlas(std::move(records)) {}

    std::string name;
    std::shared_ptr<platform::Bitmap> bitmap;
    /// The records of the sheet's atlas file, checked at start; nullptr for a bitmap
    /// without one.
    std::shared_ptr<const Atlas> atlas;
};

/// The one list the artwork preparation fills and every screen searches; shared, never
/// replaced during a run.
using PreparedBitmapList = std::vector<PreparedBitmap>;

/// The first entry named `identity`, or nullptr (also when `list` is null).
inline const PreparedBitmap* findEntry(const PreparedBitmapList* list,
                                       const std::string& identity) {
    if (!list)
        return nullptr;
    for (const auto& entry : *list)
        if (entry.name == identity)
            return &entry;
    return nullptr;
}

/// The bitmap of the first entry named `identity`, or nullptr (also when `list` is null).
inline std::shared_ptr<platform::Bitmap> findPrepared(const PreparedBitmapList* list,
                                                      const std::string& identity) {
    const PreparedBitmap* entry = findEntry(list, identity);
    return entry ? entry->bitmap : nullptr;
}

/// The atlas of the first entry named `identity`, or nullptr.
inline std::shared_ptr<const Atlas> findPreparedAtlas(const PreparedBitmapList* list,
                                                      const std::string& identity) {
    const PreparedBitmap* entry = findEntry(list, identity);
    return entry ? entry->atlas : nullptr;
}

}  // namespace tantrum
