/*
 * Loads the atlas files at start and refuses any that would fail a later frame lookup. load takes
 * each sheet's size from its PNG and passes it to loadChecked, which reads the records, compares
 * them with requiredFrames and then tests their bounds. The first problem throws, so a caller gets
 * either a complete library or none.
 */
#include "action/model/AtlasCatalogue.hpp"

#include <algorithm>

#include "action/model/AssetFiles.hpp"
#include "action/model/AtlasFile.hpp"
#include "action/model/vo/BitmapCatalogue.hpp"
#include "action/model/vo/MechanismFrames.hpp"
#include "action/model/vo/PanelPictures.hpp"
#include "action/model/vo/PreviewFrames.hpp"
#include "action/model/vo/PrisonerFrames.hpp"
#include "platform/Errors.hpp"
#include "platform/display/PngHeader.hpp"

namespace tantrum {

namespace {

/// The control panel's sheet.
constexpr std::string_view PANEL_SHEET = "NaviLowerMenus";

bool listed(const auto& list, std::string_view identity) {
    return std::find(list.begin(), list.end(), identity) != list.end();
}

/// "name (x, y, w x h)".
std::string describe(const AtlasFrame& f) {
    return "\"" + f.name + "\" (" + std::to_string(f.x) + ", " + std::to_string(f.y) + ", " +
           std::to_string(f.w) + " x " + std::to_string(f.h) + ")";
}

// Touching the edge is allowed: on a sheet 1024 wide, x 1000 with width 24 ends at 1024 and
// passes, while width 25 fails.
bool inside(const AtlasFrame& f, int sheetW, int sheetH) {
    // Records are checked non-negative and at least 1 wide on reading; compare in 64 bits
    // so that huge values cannot wrap.
    return static_cast<long long>(f.x) + f.w <= sheetW &&
           static_cast<long long>(f.y) + f.h <= sheetH;
}

}  // namespace

std::vector<std::string> AtlasCatalogue::requiredFrames(std::string_view identity) {
    if (listed(DUNGEON_SHEETS, identity))
        return prisonerFrameNames();
    if (listed(PREVIEW_SHEETS, identity))
        return {PREVIEW_FRAME_NAMES.begin(), PREVIEW_FRAME_NAMES.end()};
    // From here the names add up: the panel's pictures and the frames of each mechanism on this
    // sheet go into one list, as a sheet may match more than one entry. A sheet that matches
    // nothing gets an empty list, so only its bounds are checked.
    std::vector<std::string> names;
    if (identity == PANEL_SHEET)
        for (const auto& p : PANEL_PICTURES)
            names.emplace_back(p.name);
    for (const auto& m : MECHANISM_SHEETS)
        if (m.sheet == identity)
            for (int n = 1; n <= m.count; ++n)
                names.push_back(mechanismFrameName(m, n));
    return names;
}

Atlas AtlasCatalogue::loadChecked(const std::filesystem::path& file, std::string_view identity,
                                  int sheetW, int sheetH) {
    Atlas atlas = AtlasFile::load(file);
    for (const auto& name : requiredFrames(identity))
        if (!findFrame(atlas, name))
            throw platform::AssetError(file, "does not name the frame \"" + name + "\"");
    // Covers all records in the file, including those the game does not require by name.
    for (const auto& f : atlas)
        if (!inside(f, sheetW, sheetH))
            throw platform::AssetError(file, "places the frame " + describe(f) + " outside its " +
                                                 std::to_string(sheetW) + " x " +
                                                 std::to_string(sheetH) + " sheet");
    return atlas;
}

AtlasLibrary AtlasCatalogue::load(const AssetFiles& files) {
    AtlasLibrary library;
    for (auto identity : BITMAPS_WITH_ATLAS_FILES) {
        // Atlas positions are compared with the PNG's own size, before any scaling to the stage.
        const auto sheet = platform::PngHeader::read(files.bitmap(identity));
        library.emplace(std::string(identity),
                        std::make_shared<const Atlas>(loadChecked(files.atlas(identity), identity,
                                                                  sheet.width(), sheet.height())));
    }
    return library;
}

}  // namespace tantrum
