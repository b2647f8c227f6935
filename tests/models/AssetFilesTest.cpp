// The start-up checks: every asset file is there, every recording holds samples, and
// every atlas file is whole and fits its sheet.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <set>

#include "ModelFixtures.hpp"
#include "action/model/AssetFiles.hpp"
#include "action/model/AtlasCatalogue.hpp"
#include "action/model/vo/BitmapCatalogue.hpp"
#include "platform/Errors.hpp"

namespace tantrum {
namespace {

// Checks the start-up validation on temporary asset sets: a complete set passes, and a damaged one
// gives an AssetError that names the file. AssetFiles builds the paths, and its check() finds
// missing files and recordings without samples, while AtlasCatalogue::load() reads the atlases and
// measures their frames against the sheets. completeSet() supplies a set that passes, so after a
// test damages one file the error can only come from there. checkError() turns the exception into
// a value, for a test that tries several damages in turn.
TEST(AssetFilesTest, TheGameNeedsEveryBitmapAtlasAndRecordingOnce) {
    const AssetFiles files("/assets");
    const auto required = files.required();
    // Bitmaps, atlases and recordings, 325 paths in all. The set below drops duplicates, so equal
    // sizes mean that no path is listed twice.
    EXPECT_EQ(required.size(), 80u + 15u + 230u);
    EXPECT_EQ(std::set<std::filesystem::path>(required.begin(), required.end()).size(),
              required.size());
    EXPECT_EQ(files.bitmap("GameViewBack"), "/assets/bitmaps/GameViewBack.png");
    EXPECT_EQ(files.atlas("DungeonBoss"), "/assets/atlases/DungeonBoss.json");
    EXPECT_EQ(files.sound("BossFire01"), "/assets/sounds/BossFire01.wav");
}

TEST(AssetFilesTest, ACompleteSetPassesAndAMissingFileIsNamed) {
    const auto dir = test::tempDir();
    test::writeAllBitmaps(dir.path(), 2, 2, 4, 2);
    test::writeAllAtlases(dir.path());
    test::writeAllRecordings(dir.path());
    const AssetFiles files(dir.path());
    EXPECT_NO_THROW(files.check());

    std::filesystem::remove(files.sound("musicSound"));
    std::filesystem::remove(files.atlas("NaviLowerMenus"));
    // A directory under the atlas's name must still count as missing, so finding that something
    // exists at the path is not enough.
    std::filesystem::create_directory(files.atlas("NaviLowerMenus"));
    // The atlas is listed before the recording although the recording was removed first.
    EXPECT_EQ(files.missing(), (std::vector<std::filesystem::path>{files.atlas("NaviLowerMenus"),
                                                                   files.sound("musicSound")}));
    try {
        files.check();
        FAIL() << "no error for missing files";
    } catch (const platform::AssetError& e) {
        // The error carries the first missing file and counts the rest: two are missing, hence "1
        // other".
        EXPECT_EQ(e.file(), files.atlas("NaviLowerMenus"));
        EXPECT_NE(std::string(e.what()).find("1 other"), std::string::npos) << e.what();
    }
}

/// The error `check()` throws, or nothing.
std::optional<platform::AssetError> checkError(const AssetFiles& files) {
    // An exception of another type is not caught here and fails the calling test.
    try {
        files.check();
    } catch (const platform::AssetError& e) {
        return e;
    }
    return std::nullopt;
}

/// A complete asset set whose sheets are `sheetW` x `sheetH` (the wide backgrounds too).
platform::TempPath completeSet(int sheetW = 2, int sheetH = 2) {
    auto dir = test::tempDir();
    // The first pair sizes the ordinary sheets and the second the wide backgrounds; giving the
    // same pair twice makes one sheet size hold for every atlas.
    test::writeAllBitmaps(dir.path(), sheetW, sheetH, sheetW, sheetH);
    test::writeAllAtlases(dir.path());
    test::writeAllRecordings(dir.path());
    return dir;
}

TEST(AssetFilesTest, ARecordingWithoutSamplesIsNamed) {
    const auto dir = completeSet();
    const AssetFiles files(dir.path());
    const std::string beep = test::readBytes(files.sound("musicSound"));
    // The chunk's name takes four bytes and its length four more, so this is where the samples
    // begin: with "data" at 36 it is 44, and the length fills bytes 40 to 43.
    const std::size_t header = beep.find("data") + 8;
    ASSERT_LT(header, beep.size());
    // A header whose data chunk says it holds nothing, one whose data the file lacks, and
    // a file that is no WAV at all.
    std::string empty = beep.substr(0, header);
    empty.replace(header - 4, 4, std::string(4, '\0'));
    const std::vector<std::pair<std::string, std::string>> cases = {
        {empty, "holds no samples"},
        {beep.substr(0, header), "holds no samples"},
        {"RIFF", "is not a WAV recording"},
    };
    // Each round overwrites the same file in an otherwise complete set.
    for (const auto& [bytes, why] : cases) {
        test::writeBytes(files.sound("musicSound"), bytes);
        const auto error = checkError(files);
        ASSERT_TRUE(error) << why;
        EXPECT_EQ(error->file(), files.sound("musicSound"));
        EXPECT_NE(std::string(error->what()).find(why), std::string::npos) << error->what();
    }
    // With the original bytes back the check passes, so the replaced bytes alone caused the
    // errors.
    test::writeBytes(files.sound("musicSound"), beep);
    EXPECT_FALSE(checkError(files));
}

TEST(AtlasCatalogueTest, EveryAtlasIsReadWithTheFramesTheGameLooksUp) {
    const auto dir = completeSet();
    const AtlasLibrary atlases = AtlasCatalogue::load(AssetFiles(dir.path()));
    ASSERT_EQ(atlases.size(), BITMAPS_WITH_ATLAS_FILES.size());
    for (auto identity : BITMAPS_WITH_ATLAS_FILES) {
        const auto& atlas = atlases.at(std::string(identity));
        ASSERT_NE(atlas, nullptr) << identity;
        const auto required = AtlasCatalogue::requiredFrames(identity);
        EXPECT_FALSE(required.empty()) << identity;
        // The counts agree because the fixture atlases hold just the required frames.
        EXPECT_EQ(atlas->size(), required.size()) << identity;
    }
    EXPECT_EQ(AtlasCatalogue::requiredFrames("DungeonGirl").size(), 120u);
    EXPECT_EQ(AtlasCatalogue::requiredFrames("ActorMother").size(), 15u);
    EXPECT_EQ(AtlasCatalogue::requiredFrames("NaviLowerMenus").size(), 18u);
    EXPECT_EQ(AtlasCatalogue::requiredFrames("GameViewMechanismsElectricitySpriteSheet").size(),
              21u);
    // A bitmap without an atlas file gives an empty list, not an error.
    EXPECT_TRUE(AtlasCatalogue::requiredFrames("GameViewBack").empty());
}

/// One bad atlas: the records of the socks machine's atlas file, against a 100 x 50 sheet.
struct BadAtlas {
    // Also the end of the test's name, so it must be unique and free of spaces.
    const char* label;
    int lastX, lastY, lastW, lastH;  ///< the last frame's record
    bool dropFirst;                  ///< leave "MechanismSocks1" out
    const char* why;                 ///< empty: the atlas is good
};

// GoogleTest finds this by argument-dependent lookup and prints the label in place of the struct's
// raw bytes.
void PrintTo(const BadAtlas& bad, std::ostream* out) {
    *out << bad.label;
}

class BadAtlasTest : public ::testing::TestWithParam<BadAtlas> {};

TEST_P(BadAtlasTest, IsNamedWithWhatIsWrong) {
    constexpr const char* SHEET = "GameViewMechanismsSocksSpriteSheet";
    const BadAtlas& bad = GetParam();
    const auto dir = completeSet(100, 50);
    const AssetFiles files(dir.path());
    nlohmann::json frames = nlohmann::json::array();
    const auto names = AtlasCatalogue::requiredFrames(SHEET);
    // Every frame but the last gets a harmless 10 x 10 record in the corner, so only the case's
    // own record or the dropped first name can be at fault.
    for (std::size_t i = bad.dropFirst ? 1 : 0; i + 1 < names.size(); ++i)
        frames.push_back({{"name", names[i]}, {"x", 0}, {"y", 0}, {"w", 10}, {"h", 10}});
    frames.push_back({{"name", names.back()},
                      {"x", bad.lastX},
                      {"y", bad.lastY},
                      {"w", bad.lastW},
                      {"h", bad.lastH}});
    test::writeBytes(files.atlas(SHEET), nlohmann::json{{"frames", frames}}.dump());

    if (std::string(bad.why).empty()) {
        const auto atlases = AtlasCatalogue::load(files);
        const AtlasFrame* last = findFrame(*atlases.at(SHEET), names.back());
        ASSERT_NE(last, nullptr);
        // The frame covers columns 90 to 99, and its exclusive right edge, 90 + 10, may equal the
        // sheet's width.
        EXPECT_EQ(last->x + last->w, 100);
        return;
    }
    try {
        AtlasCatalogue::load(files);
        FAIL() << "no error";
    } catch (const platform::AssetError& e) {
        EXPECT_EQ(e.file(), files.atlas(SHEET));
        EXPECT_NE(std::string(e.what()).find(bad.why), std::string::npos) << e.what();
    }
}

// The limits are tried from both sides: 90 + 10 = 100 and 40 + 10 = 50 fit, 91 + 10 = 101 and 41 +
// 10 = 51 do not. In the wrapping case x + w exceeds a 32-bit int; a sum that wrapped to -2 would
// look as if it fitted.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadAtlasTest,
    ::testing::Values(
        BadAtlas{"TouchingTheCornerIsInside", 90, 40, 10, 10, false, ""},
        BadAtlas{"OnePixelPastTheRightEdge", 91, 0, 10, 10, false,
                 "places the frame \"MechanismSocks10\" (91, 0, 10 x 10) outside its 100 x 50 "
                 "sheet"},
        BadAtlas{"OnePixelPastTheBottom", 0, 41, 10, 10, false, "outside its 100 x 50 sheet"},
        BadAtlas{"SoLargeItWouldWrap", 2147483647, 0, 2147483647, 1, false, "outside"},
        BadAtlas{"AFrameMissing", 0, 0, 10, 10, true,
                 "does not name the frame \"MechanismSocks1\""},
        BadAtlas{"AnEmptyFrame", 0, 0, 0, 10, false, "is not a valid atlas"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(AtlasCatalogueTest, ASheetThatIsNoPngIsNamed) {
    const auto dir = completeSet();
    const AssetFiles files(dir.path());
    // The atlas file itself stays good, so the error has to name the picture and not the JSON
    // beside it.
    test::writeBytes(files.bitmap("ActorTeacher"), "not a picture");
    try {
        AtlasCatalogue::load(files);
        FAIL() << "no error";
    } catch (const platform::AssetError& e) {
        EXPECT_EQ(e.file(), files.bitmap("ActorTeacher"));
    }
}

}  // namespace
}  // namespace tantrum
