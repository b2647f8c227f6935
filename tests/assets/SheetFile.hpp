#pragma once
// A finished sprite sheet as the build wrote it: the PNG and its atlas, for tests.

#include <string_view>

#include "BitmapFile.hpp"
#include "action/model/AssetFiles.hpp"
#include "action/model/vo/AtlasFrame.hpp"

namespace tantrum::test {

/// One sheet's pixels and the atlas the game reads beside it.
class SheetFile : public BitmapFile {
  public:
    /// Reads the PNG and the atlas file of `identity` from `assets`; throws
    /// std::runtime_error naming the file that is missing or unreadable.
    SheetFile(const AssetFiles& assets, std::string_view identity);

    /// The frames in the file's order.
    const Atlas& atlas() const { return atlas_; }
    /// The frame of that name; throws std::out_of_range when the atlas lacks it.
    const AtlasFrame& frame(std::string_view name) const;

  private:
    Atlas atlas_;
};

}  // namespace tantrum::test
