#pragma once
// The asset set the build made, laid out as the game reads it.

#include "action/model/AssetFiles.hpp"

namespace tantrum::test {

/// The files of the build's asset directory.
inline const AssetFiles& builtAssets() {
    static const AssetFiles files(TANTRUM_ASSET_DIR);
    return files;
}

}  // namespace tantrum::test
