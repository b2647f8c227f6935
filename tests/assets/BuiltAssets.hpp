#pragma once
// The asset set the build made, laid out as the game reads it.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "action/model/AssetFiles.hpp"

namespace tantrum::test {

/// The files of the build's asset directory.
inline const AssetFiles& builtAssets() {
    static const AssetFiles files(TANTRUM_ASSET_DIR);
    return files;
}

/// The whole content of `file` (empty when it cannot be read), to compare two runs' output.
inline std::string fileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace tantrum::test
