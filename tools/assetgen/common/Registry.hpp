#pragma once
// The list of everything the generator makes: one generator per bitmap identity,
// and review sheets made from the finished bitmaps.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "action/model/vo/AtlasFrame.hpp"
#include "common/Surface.hpp"

namespace assetgen {

/// One finished bitmap: its pixels and, for sheets whose rectangles depend on the
/// artwork, the atlas written beside it as atlases/<identity>.json.
struct GeneratedBitmap {
    Surface surface;
    std::optional<tantrum::Atlas> atlas;
};

/// Draws the bitmap of one identity. Must be deterministic and thread-safe (it runs on
/// a worker thread beside other generators).
using BitmapGenerator = std::function<GeneratedBitmap()>;

/// All finished bitmaps by identity, for review sheets.
using BitmapSet = std::map<std::string, const GeneratedBitmap*>;

/// Draws a review picture (contact sheet) from the finished bitmaps.
using SheetGenerator = std::function<Surface(const BitmapSet&)>;

/// Registers the generator of `identity` (at static-initialisation time, through a
/// Registration object). Two generators for one identity are an error at start.
void registerBitmap(const std::string& identity, BitmapGenerator gen);
/// Registers a review sheet written as <out>/<file>.
void registerSheet(const std::string& file, SheetGenerator gen);

/// The registered generators.
const std::map<std::string, BitmapGenerator>& bitmapGenerators();
const std::map<std::string, SheetGenerator>& sheetGenerators();

/// Registers a bitmap generator at static-initialisation time:
/// `static const BitmapRegistration reg("SplashViewBack", &drawSplashBack);`
struct BitmapRegistration {
    BitmapRegistration(const std::string& identity, BitmapGenerator gen) {
        registerBitmap(identity, std::move(gen));
    }
};

/// Registers a review sheet at static-initialisation time.
struct SheetRegistration {
    SheetRegistration(const std::string& file, SheetGenerator gen) {
        registerSheet(file, std::move(gen));
    }
};

}  // namespace assetgen
