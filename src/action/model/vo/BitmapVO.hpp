#pragma once
// What the artwork preparation keeps: the identities to prepare, those to cut, and the
// prepared-bitmap list every screen searches.

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "action/model/vo/BitmapCatalogue.hpp"
#include "action/model/vo/PreparedBitmap.hpp"

namespace tantrum {

/// The record of BitmapProxy.
struct BitmapVO {
    /// The identities in preparation order; dropped (empty) once preparation has ended.
    std::optional<std::vector<std::string>> bitmapNamesArray =
        std::vector<std::string>(BITMAP_IDENTITIES.begin(), BITMAP_IDENTITIES.end());
    /// The wide backgrounds cut to the stage width.
    std::vector<std::string> bitmapToCropArray =
        std::vector<std::string>(BITMAPS_TO_CROP.begin(), BITMAPS_TO_CROP.end());
    /// The prepared-bitmap list: one object for the whole run, handed to every screen.
    std::shared_ptr<PreparedBitmapList> bitmapDataArray = std::make_shared<PreparedBitmapList>();

    /// True for the identities that are cut to the stage width.
    static bool isCropped(std::string_view identity) {
        return std::find(BITMAPS_TO_CROP.begin(), BITMAPS_TO_CROP.end(), identity) !=
               BITMAPS_TO_CROP.end();
    }
};

}  // namespace tantrum
