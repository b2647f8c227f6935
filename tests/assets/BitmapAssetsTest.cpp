// The pictures of the built asset set (all but the prisoners' sheets): they exist and
// decode, the wide backgrounds cover a 4:5 screen, every atlas names its frames once inside
// its sheet, the fixed rectangles fit their sheets, fixed sizes are kept, button faces
// match, and drawing again gives the same bytes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "BitmapFile.hpp"
#include "BuiltAssets.hpp"
#include "action/model/AtlasCatalogue.hpp"
#include "action/model/AtlasFile.hpp"
#include "action/model/vo/BitmapCatalogue.hpp"
#include "action/model/vo/DialogAtlas.hpp"
#include "action/model/vo/EmitterGrids.hpp"
#include "action/model/vo/MechanismFrames.hpp"
#include "action/model/vo/PanelPictures.hpp"
#include "action/model/vo/PreviewFrames.hpp"
#include "action/model/vo/PrisonerFrames.hpp"

namespace tantrum::test {
namespace {

// A linear search by value; the list may hold any element type that compares with a string_view,
// so string arrays and string_view arrays both work.
bool contains(const auto& list, std::string_view id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

/// The catalogue without the ten prisoner sheets, which are drawn elsewhere.
std::vector<std::string> sceneryIdentities() {
    std::vector<std::string> ids;
    for (auto id : BITMAP_IDENTITIES)
        if (!contains(DUNGEON_SHEETS, id) && !contains(PREVIEW_SHEETS, id))
            ids.emplace_back(id);
    return ids;
}

/// The frames the game looks up in the scenery's atlas files (the prisoners' are checked
/// with their sheets), by sheet.
std::map<std::string, std::vector<std::string>> requiredFrames() {
    // Keyed by sheet name, so a sheet listed twice would still be checked once, and the tests walk
    // the sheets in name order.
    std::map<std::string, std::vector<std::string>> frames;
    for (auto sheet : BITMAPS_WITH_ATLAS_FILES)
        if (!contains(DUNGEON_SHEETS, sheet) && !contains(PREVIEW_SHEETS, sheet))
            frames[std::string(sheet)] = AtlasCatalogue::requiredFrames(sheet);
    return frames;
}

/// The atlas file of `identity`, read as the game reads it.
Atlas readAtlas(std::string_view identity) {
    return AtlasFile::load(builtAssets().atlas(identity));
}

/// A record of a half-size sheet, as it lies in the PNG.
AtlasFrame halved(const AtlasFrame& f) {
    // The near edge rounds down and the far edge rounds up, so the halved rectangle covers every
    // pixel the full-size one touches. With x = 3 and w = 4, x becomes 1, the far edge (3 + 4 + 1)
    // / 2 = 4 and the width 4 - 1 = 3. Positions must not be negative, as integer division would
    // then round the other way.
    return {f.name, f.x / 2, f.y / 2, (f.x + f.w + 1) / 2 - f.x / 2, (f.y + f.h + 1) / 2 - f.y / 2};
}

TEST(BitmapAssets, EveryPictureExistsDecodesAndShowsSomething) {
    for (const auto& id : sceneryIdentities()) {
        const BitmapFile png(builtAssets().bitmap(id));
        // A failed ASSERT leaves the whole test, so pictures after the first missing one are not
        // looked at; a blank picture is only recorded and the loop goes on.
        ASSERT_TRUE(png.ok()) << id << " is missing or does not decode";
        EXPECT_TRUE(png.anyVisible(0, 0, png.width(), png.height())) << id << " is blank";
    }
}

TEST(BitmapAssets, WideBackgroundsCoverAFourByFiveScreen) {
    const std::set<std::string> fullScreen = {"SplashViewBack", "MenuViewBack", "GameViewBack"};
    for (auto id : BITMAPS_TO_CROP) {
        const BitmapFile png(builtAssets().bitmap(id));
        ASSERT_TRUE(png.ok()) << id;
        // At the full height of 1280 a 4:5 screen is 1280 * 4 / 5 = 1024 wide, so a narrower
        // picture would leave bare columns. The width is a minimum because the sides may be
        // cropped; the height is exact, and only for the three full-screen backgrounds.
        EXPECT_GE(png.width(), 1024) << id;
        if (fullScreen.count(std::string(id))) {
            EXPECT_EQ(png.height(), 1280) << id;
        }
    }
}

TEST(BitmapAssets, AtlasFilesNameEveryFrameOnceInsideTheSheet) {
    for (const auto& [sheet, names] : requiredFrames()) {
        ASSERT_TRUE(contains(BITMAPS_WITH_ATLAS_FILES, sheet)) << sheet;
        const BitmapFile png(builtAssets().bitmap(sheet));
        ASSERT_TRUE(png.ok()) << sheet;
        const Atlas atlas = readAtlas(sheet);
        for (const auto& name : names) {
            // Counts instead of searching, so that a name given twice (2) fails just as a missing
            // one (0) does.
            const auto count = std::count_if(atlas.begin(), atlas.end(),
                                             [&](const AtlasFrame& f) { return f.name == name; });
            EXPECT_EQ(count, 1) << sheet << " names " << name << " " << count << " times";
        }
        // Goes through every record of the file, including those the game does not require. An
        // empty rectangle fails too, since contains() rejects it.
        for (const auto& f : atlas)
            EXPECT_TRUE(png.contains(f)) << sheet << ": " << f.name << " leaves the sheet";
    }
}

TEST(BitmapAssets, PanelPicturesHaveTheirFixedSizes) {
    const Atlas atlas = readAtlas("NaviLowerMenus");
    for (const auto& p : PANEL_PICTURES) {
        const AtlasFrame* f = findFrame(atlas, p.name);
        // Must stop the test here, because the lines below dereference f. Only the size is fixed;
        // the picture may lie anywhere on its sheet.
        ASSERT_NE(f, nullptr) << p.name;
        EXPECT_EQ(f->w, p.w) << p.name;
        EXPECT_EQ(f->h, p.h) << p.name;
    }
}

TEST(BitmapAssets, MachineFramesHaveTheirFixedSizes) {
    for (const auto& m : MECHANISM_SHEETS) {
        const Atlas atlas = readAtlas(m.sheet);
        // Frame numbers start at 1 and include m.count; mechanismFrameName turns each into the
        // name looked up in the atlas.
        for (int n = 1; n <= m.count; ++n) {
            const AtlasFrame* f = findFrame(atlas, mechanismFrameName(m, n));
            ASSERT_NE(f, nullptr) << m.sheet << " " << n;
            EXPECT_EQ(f->w, m.frameW) << f->name;
            EXPECT_EQ(f->h, m.frameH) << f->name;
        }
    }
}

TEST(BitmapAssets, SideMachinesKeepToTheirContainersWidth) {
    // A frame wider than the side container is cut at its right edge, so nothing may be
    // drawn in the columns beyond it.
    for (const auto& m : MECHANISM_SHEETS) {
        // Only sheets with frames of the side container's exact height and more than its width are
        // checked; the others are skipped. The strict comparison leaves at least one column to
        // examine, provided the atlas frames are m.frameW wide, which
        // MachineFramesHaveTheirFixedSizes checks.
        if (m.frameW <= SIDE_CONTAINER_W || m.frameH != SIDE_CONTAINER_H)
            continue;
        const BitmapFile png(builtAssets().bitmap(m.sheet));
        const Atlas atlas = readAtlas(m.sheet);
        for (int n = 1; n <= m.count; ++n) {
            const AtlasFrame* f = findFrame(atlas, mechanismFrameName(m, n));
            ASSERT_NE(f, nullptr);
            // For example, with a container 100 wide, a frame 120 wide at x = 240 must be fully
            // transparent in columns 340 to 359.
            EXPECT_FALSE(
                png.anyVisible(f->x + SIDE_CONTAINER_W, f->y, f->w - SIDE_CONTAINER_W, f->h))
                << f->name << " draws beyond column " << SIDE_CONTAINER_W;
        }
    }
}

TEST(BitmapAssets, FixedRectanglesLieInsideTheirSheets) {
    struct Fixed {
        std::string sheet;
        Atlas atlas;
        // True when the PNG has half the scale its records are written in; the records are then
        // halved before they are compared with the picture.
        bool half;
    };
    // These rectangles come from functions of the game, not from atlas files, so a redrawn sheet
    // has to keep to them.
    const std::vector<Fixed> fixed = {{"GameViewDialogs", dialogAtlas(), false},
                                      {"GameViewEmmiterFire", fireAtlas(), true},
                                      {"GameViewEmmiterSmoke", smokeAtlas(), true},
                                      {"GameViewEmmiterThunder", thunderAtlas(), true}};
    for (const auto& [sheet, atlas, half] : fixed) {
        const BitmapFile png(builtAssets().bitmap(sheet));
        ASSERT_TRUE(png.ok()) << sheet;
        for (const auto& record : atlas)
            EXPECT_TRUE(png.contains(half ? halved(record) : record))
                << sheet << ": " << record.name;
    }
}

TEST(BitmapAssets, EmitterFramesShownInPlayAreDrawn) {
    // Flame positions 1..78, puff positions 1..49 (the last ones fade out), bolt positions
    // 1..6 (each bolt is replaced after its first few frames).
    struct Shown {
        std::string sheet;
        Atlas atlas;
        // Both ends are included, and they are indexes into atlas.
        int first, last;
    };
    // Smoke stops at 45 of its 49 positions: the last puffs fade out, so they are not required to
    // show anything.
    const std::vector<Shown> shown = {{"GameViewEmmiterFire", fireAtlas(), 1, 78},
                                      {"GameViewEmmiterSmoke", smokeAtlas(), 1, 45},
                                      {"GameViewEmmiterThunder", thunderAtlas(), 1, 6}};
    for (const auto& [sheet, atlas, first, last] : shown) {
        const BitmapFile png(builtAssets().bitmap(sheet));
        ASSERT_TRUE(png.ok()) << sheet;
        for (int p = first; p <= last; ++p) {
            // The position is used directly as the index, which skips record 0. An atlas therefore
            // needs at least last + 1 records, 79 for the fire.
            const AtlasFrame f = halved(atlas[p]);
            EXPECT_TRUE(png.anyVisible(f.x, f.y, f.w, f.h)) << sheet << " position " << p;
        }
    }
}

TEST(BitmapAssets, ButtonFacesMatchInSizeAndThePressedOneDiffers) {
    // Each pair is the resting face followed by the pressed one; a new button with two faces needs
    // its own entry here.
    const std::vector<std::pair<std::string, std::string>> buttons = {
        {"MenuViewPrisonerBtn", "MenuViewPrisonerOverBtn"},
        {"MenuViewDungeonBtn", "MenuViewDungeonOverBtn"},
        {"MenuViewSettingsBtn", "MenuViewSettingsOverBtn"},
        {"MenuViewHelpBtn", "MenuViewHelpOverBtn"},
        {"MenuViewCreditsBtn", "MenuViewCreditsOverBtn"},
        {"CharacterViewSelectBtnOut", "CharacterViewSelectBtnOver"},
        {"CharacterViewUnselectBtnOut", "CharacterViewUnselectBtnOver"},
        {"CharacterViewStartGameBtnOut", "CharacterViewStartGameBtnOver"},
        {"CharacterViewTableLeftBtn", "CharacterViewTableLeftBtnOver"},
        {"CharacterViewTableRightBtn", "CharacterViewTableRightBtnOver"},
        {"SettingsViewOnBtnOut", "SettingsViewOnBtnOver"},
        {"SettingsViewOffBtnOut", "SettingsViewOffBtnOver"},
        {"NaviUpperStdBarHomeBtn", "NaviUpperStdBarHomeBtnOver"},
    };
    for (const auto& [resting, pressed] : buttons) {
        const BitmapFile a(builtAssets().bitmap(resting)), b(builtAssets().bitmap(pressed));
        ASSERT_TRUE(a.ok() && b.ok()) << resting;
        EXPECT_EQ(a.width(), b.width()) << resting;
        EXPECT_EQ(a.height(), b.height()) << resting;
        // samePixels is also false for pictures of different sizes, so this check means something
        // only together with the two size checks above.
        EXPECT_FALSE(a.samePixels(b)) << pressed << " looks just like " << resting;
    }
}

TEST(BitmapAssets, DrawingAgainGivesTheSameBytes) {
    const std::vector<std::string> ids = {"GameViewBack", "NaviLowerMenus", "HelpViewContent",
                                          "GameViewEmmiterFire",
                                          "GameViewMechanismsSocksSpriteSheet"};
    const std::filesystem::path out =
        std::filesystem::path(TANTRUM_TEST_OUTPUT_DIR) / "bitmap-assets-again";
    // Files left by an earlier run could otherwise stand in for ones the generator failed to write
    // this time.
    std::filesystem::remove_all(out);
    // The paths are quoted because the shell would split them at spaces. Two jobs let pictures be
    // drawn side by side, so the bytes must not depend on which finishes first.
    std::string command =
        std::string("\"") + TANTRUM_ASSETGEN + "\" --jobs 2 --out \"" + out.string() + "\"";
    // One --only for each picture limits the run to these five; the names go in unquoted, so they
    // must hold no spaces.
    for (const auto& id : ids)
        command += " --only " + id;
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const AssetFiles again(out);
    for (const auto& id : ids) {
        // Compares whole files, which is stricter than comparing pixels: the PNG encoding and any
        // metadata must repeat as well.
        EXPECT_EQ(fileBytes(again.bitmap(id)), fileBytes(builtAssets().bitmap(id))) << id;
        if (contains(BITMAPS_WITH_ATLAS_FILES, id)) {
            EXPECT_EQ(fileBytes(again.atlas(id)), fileBytes(builtAssets().atlas(id))) << id;
        }
    }
}

TEST(BitmapAssets, TheGeneratorRefusesToRunWithoutWorkers) {
    // With no worker thread nothing would be drawn, yet the run would report success.
    const std::filesystem::path out =
        std::filesystem::path(TANTRUM_TEST_OUTPUT_DIR) / "bitmap-assets-no-workers";
    std::filesystem::remove_all(out);
    // The error message expected here is dropped so that it does not clutter the test's output.
    const std::string command = std::string("\"") + TANTRUM_ASSETGEN + "\" --jobs 0 --out \"" +
                                out.string() + "\" --only GameViewBack 2>/dev/null";
    // std::system returns a status whose layout depends on the platform, so it is only compared
    // with zero, not with a particular exit code.
    EXPECT_NE(std::system(command.c_str()), 0) << command;
}

}  // namespace
}  // namespace tantrum::test
