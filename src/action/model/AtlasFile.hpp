#pragma once
// Reads the atlas file written beside a sprite sheet by the asset generator.

#include <filesystem>

#include "action/model/vo/AtlasFrame.hpp"

namespace tantrum {

/// An atlas file {"frames":[{"name","x","y","w","h"},...]} on disk (AssetFiles::atlas
/// names it).
class AtlasFile {
  public:
    /// The records in file order. Throws platform::AssetError naming the file when it is
    /// missing, unreadable, not JSON, or a record lacks a name or has a negative position
    /// or a size below 1.
    static Atlas load(const std::filesystem::path& file);
};

}  // namespace tantrum
