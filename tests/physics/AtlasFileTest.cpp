// Reading the atlas files written beside the sprite sheets.

#include <gtest/gtest.h>

#include <fstream>

#include "PhysicsFixture.hpp"
#include "action/model/AssetFiles.hpp"
#include "action/model/AtlasFile.hpp"
#include "platform/Errors.hpp"

namespace tantrum {
namespace {

// Each test gets its own asset directory. Building assets, even from an empty atlas, creates the
// "atlases" folder that write() needs, since a file stream does not create directories.
class AtlasFileTest : public ::testing::Test {
  protected:
    std::filesystem::path write(const std::string& text) {
        const auto file = assets.dir() / "atlases" / "Sample.json";
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before a test reads it.
        std::ofstream(file) << text;
        return file;
    }
    test::FixtureAssets assets{Atlas{}};
};

TEST_F(AtlasFileTest, ReadsTheRecordsInFileOrder) {
    const auto file = write(R"({"frames":[{"name":"A","x":1,"y":2,"w":3,"h":4},
                                          {"name":"B","x":0,"y":0,"w":9,"h":8},
                                          {"name":"A","x":5,"y":5,"w":5,"h":5}]})");
    EXPECT_EQ(AssetFiles(assets.dir()).atlas("Sample"), file);
    const Atlas atlas = AtlasFile::load(file);
    // Both records named "A" stay in the list; loading does not merge duplicates. It is
    // findFrame() that settles on the first, with x 1 rather than 5.
    ASSERT_EQ(atlas.size(), 3u);
    EXPECT_EQ(atlas[1].name, "B");
    EXPECT_EQ(atlas[1].w, 9);
    const AtlasFrame* first = findFrame(atlas, "A");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->x, 1);  // the first record of a name wins
    EXPECT_EQ(first->h, 4);
}

TEST_F(AtlasFileTest, BadFilesAreNamedInTheError) {
    struct Case {
        const char* text;
        const char* says;
    };
    // The cases go from the whole file down to single fields. A zero is accepted for x but not for
    // w. The two huge values are 2^64 - 1 and 2^31, one past the largest 32-bit int; the message
    // must quote them unchanged, so the range check has to come before any narrowing.
    for (const Case& c : {
             Case{"{\"frames\":[", "is not valid JSON"},
             Case{"[]", "has no \"frames\" list"},
             Case{"{\"frames\":{}}", "has no \"frames\" list"},
             Case{"{\"frames\":[7]}", "frame 0 is not an object"},
             Case{"{\"frames\":[{\"x\":0,\"y\":0,\"w\":1,\"h\":1}]}", "frame 0 has no name"},
             Case{"{\"frames\":[{\"name\":\"A\",\"x\":0,\"y\":0,\"w\":1}]}",
                  "no whole number \"h\""},
             Case{"{\"frames\":[{\"name\":\"A\",\"x\":0.5,\"y\":0,\"w\":1,\"h\":1}]}",
                  "no whole number \"x\""},
             Case{"{\"frames\":[{\"name\":\"A\",\"x\":-1,\"y\":0,\"w\":1,\"h\":1}]}",
                  "\"x\" out of range"},
             Case{"{\"frames\":[{\"name\":\"A\",\"x\":0,\"y\":0,\"w\":0,\"h\":1}]}",
                  "\"w\" out of range"},
             Case{"{\"frames\":[{\"name\":\"A\",\"x\":18446744073709551615,\"y\":0,\"w\":1,"
                  "\"h\":1}]}",
                  "\"x\" out of range (18446744073709551615)"},
             Case{"{\"frames\":[{\"name\":\"A\",\"x\":0,\"y\":2147483648,\"w\":1,\"h\":1}]}",
                  "\"y\" out of range (2147483648)"},
         }) {
        const auto file = write(c.text);
        try {
            AtlasFile::load(file);
            // Reached only when load() did not throw. Unlike FAIL() it does not leave the test, so
            // the remaining cases still run.
            ADD_FAILURE() << c.text;
        } catch (const platform::AssetError& e) {
            // The path is checked twice, as a field for code and inside the message for a reader.
            EXPECT_EQ(e.file(), file);
            EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
}

TEST_F(AtlasFileTest, AMissingFileIsNamed) {
    const auto file = assets.dir() / "atlases" / "Nothing.json";
    try {
        AtlasFile::load(file);
        FAIL();
    } catch (const platform::AssetError& e) {
        EXPECT_EQ(e.file(), file);
        EXPECT_NE(std::string(e.what()).find("is missing"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace tantrum
