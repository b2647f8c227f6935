#pragma once
// Where every asset file of the game lives, and the start-up check that they are all there.

#include <filesystem>
#include <string_view>
#include <vector>

namespace tantrum {

/// The asset directory's layout: bitmaps/<identity>.png, atlases/<identity>.json and
/// sounds/<recording>.wav (the platform may ship another format: platform::recordingFile).
class AssetFiles {
  public:
    explicit AssetFiles(std::filesystem::path assetDir) : dir_(std::move(assetDir)) {}

    /// The PNG of a bitmap identity.
    std::filesystem::path bitmap(std::string_view identity) const;
    /// The atlas JSON file of a bitmap identity.
    std::filesystem::path atlas(std::string_view identity) const;
    /// The file of a recording name (sounds/<recording>.wav on the desktop).
    std::filesystem::path sound(std::string_view recording) const;

    /// Every file the game needs: the 80 bitmaps, the 15 atlases and the 230 recordings.
    std::vector<std::filesystem::path> required() const;
    /// The required files that are missing or cannot be opened for reading, in order.
    std::vector<std::filesystem::path> missing() const;
    /// Throws platform::AssetError naming the first missing or unreadable file, then the
    /// first recording that holds no samples (a loop of nothing would restart for ever).
    void check() const;
    /// Throws platform::AssetError naming the first recording that holds no samples: a WAV
    /// that is no WAV recording, or whose header announces no data or data the file lacks.
    void checkRecordings() const;

  private:
    std::filesystem::path dir_;
};

}  // namespace tantrum
