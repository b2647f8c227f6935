#pragma once
// The frames each atlas file must name, and the start-up reading of every atlas file.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "action/model/vo/AtlasFrame.hpp"

namespace tantrum {

class AssetFiles;

/// What the game looks up in the atlas files, and their check at start: a screen only
/// ever sees atlases that hold every frame it asks for, each inside its sheet.
class AtlasCatalogue {
  public:
    /// The frame names the game looks up in the atlas of sheet `identity` (empty for a
    /// sheet without an atlas file).
    static std::vector<std::string> requiredFrames(std::string_view identity);
    /// Reads every atlas file and checks it against its sheet's PNG: each required frame
    /// named, each record inside the sheet. Throws platform::AssetError naming the first
    /// file that is missing, not a valid atlas, lacks a frame or places one outside the
    /// sheet (or the sheet's PNG when its header cannot be read).
    static AtlasLibrary load(const AssetFiles& files);
    /// One atlas file checked against a sheet of `sheetW` x `sheetH` design pixels, as
    /// load() checks each.
    static Atlas loadChecked(const std::filesystem::path& file, std::string_view identity,
                             int sheetW, int sheetH);
};

}  // namespace tantrum
