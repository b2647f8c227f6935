/*
 * Loads a sheet's picture before its atlas and turns an unreadable picture or an unknown frame
 * name into an exception, so callers never handle a null frame.
 */
#include "SheetFile.hpp"

#include <stdexcept>
#include <string>

#include "action/model/AtlasFile.hpp"

namespace tantrum::test {

SheetFile::SheetFile(const AssetFiles& assets, std::string_view identity)
    : BitmapFile(assets.bitmap(identity)) {
    // The base class reports failure only through ok(), so it is checked before the atlas is read.
    if (!ok())
        throw std::runtime_error(assets.bitmap(identity).string() +
                                 " is missing or not a readable PNG");
    atlas_ = AtlasFile::load(assets.atlas(identity));
}

const AtlasFrame& SheetFile::frame(std::string_view name) const {
    if (const AtlasFrame* f = findFrame(atlas_, name))
        return *f;
    throw std::out_of_range("the atlas has no frame " + std::string(name));
}

}  // namespace tantrum::test
