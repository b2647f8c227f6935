// The start-up check that every asset file is there.

#include <gtest/gtest.h>

#include <set>

#include "ModelFixtures.hpp"
#include "action/model/AssetFiles.hpp"
#include "platform/Errors.hpp"

namespace tantrum {
namespace {

TEST(AssetFilesTest, TheGameNeedsEveryBitmapAtlasAndRecordingOnce) {
    const AssetFiles files("/assets");
    const auto required = files.required();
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
    std::filesystem::create_directory(files.atlas("NaviLowerMenus"));
    EXPECT_EQ(files.missing(), (std::vector<std::filesystem::path>{files.atlas("NaviLowerMenus"),
                                                                   files.sound("musicSound")}));
    try {
        files.check();
        FAIL() << "no error for missing files";
    } catch (const platform::AssetError& e) {
        EXPECT_EQ(e.file(), files.atlas("NaviLowerMenus"));
        EXPECT_NE(std::string(e.what()).find("1 other"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace tantrum
