#pragma once
// Reads the atlas file written beside a sprite sheet by the asset generator.

#include <filesystem>
#include <string_view>

#include "action/view/components/tools/AtlasFrame.hpp"

namespace tantrum {

/// An atlas file {"frames":[{"name","x","y","w","h"},...]} on disk.
class AtlasFile {
  public:
    /// `<assetDir>/atlases/<identity>.json`.
    static std::filesystem::path pathFor(const std::filesystem::path& assetDir,
                                         std::string_view identity);
    /// The records in file order. Throws platform::AssetError naming the file when it is
    /// missing, unreadable, not JSON, or a record lacks a name or has a negative position
    /// or a size below 1.
    static Atlas load(const std::filesystem::path& file);
};

}  // namespace tantrum
