/*
 * Starts the real binary for the end-to-end tests and reads back what it leaves on disk. SetUp
 * fills the asset and output paths, so play, shot and database depend on it having run. Each run
 * of one test uses the same data and shots directories, which lets a second run start from the
 * state the first one saved. The free functions at the end turn a file or a database row into
 * plain text that a test can compare.
 */
#include "ScriptedRunTest.hpp"

#include <sqlite3.h>

#include <fstream>
#include <iterator>

#include "action/model/SqlProxy.hpp"
#include "platform/display/BitmapData.hpp"

namespace tantrum::e2e {

namespace fs = std::filesystem;

void ScriptedRunTest::SetUp() {
    assets_ = fullAssets();
    // The skip also leaves SetUp here, so dir_ stays empty and the test body does not run.
    if (assets_.empty())
        GTEST_SKIP() << "the built assets are incomplete (" << TANTRUM_ASSET_DIR
                     << "): these runs need every bitmap, atlas and recording";
    dir_ = outputDir(::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_ / "data");
}

BinaryRun ScriptedRunTest::play(const std::string& scriptName,
                                const std::vector<std::string>& flags,
                                const std::string& runName) const {
    const fs::path runDir = runName.empty() ? dir_ : dir_ / runName;
    fs::create_directories(runDir);
    std::vector<std::string> args = {"--headless",
                                     "--assets",
                                     assets_.string(),
                                     "--data-dir",
                                     (dir_ / "data").string(),
                                     "--script",
                                     script(scriptName).string(),
                                     "--shots",
                                     (dir_ / "shots").string()};
    args.insert(args.end(), flags.begin(), flags.end());
    return BinaryRun::start(runDir, args);
}

fs::path ScriptedRunTest::shot(const std::string& name) const {
    return dir_ / "shots" / (name + ".png");
}

void ScriptedRunTest::expectShots(const std::vector<std::string>& names) const {
    for (const auto& name : names) {
        // ASSERT leaves this function only: the names after a missing shot go unchecked, but the
        // calling test carries on.
        ASSERT_TRUE(fs::exists(shot(name))) << shot(name);
        const auto picture = platform::BitmapData::loadPng(shot(name));
        EXPECT_EQ(picture->width(), 800) << name;
        EXPECT_EQ(picture->height(), 1280) << name;
    }
}

fs::path ScriptedRunTest::database() const {
    return dir_ / "data" / SqlProxy::DATABASE_FILE;
}

std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string storedRow(const fs::path& database, const std::string& sql) {
    sqlite3* db = nullptr;
    std::string row = "no row";
    if (sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* query = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &query, nullptr) == SQLITE_OK &&
            sqlite3_step(query) == SQLITE_ROW) {
            // The placeholder goes only once a row is there, so a row holding a single NULL gives
            // an empty text and not "no row".
            row.clear();
            for (int i = 0; i < sqlite3_column_count(query); ++i) {
                const auto* text = sqlite3_column_text(query, i);
                if (i > 0)
                    row += ' ';
                // A NULL column adds no text but keeps its separator: 1, NULL, 3 becomes "1  3"
                // with two spaces.
                if (text)
                    row += reinterpret_cast<const char*>(text);
            }
        }
        sqlite3_finalize(query);
    }
    // Outside the condition because SQLite normally hands back a handle even when opening fails.
    // The statement has to be finalized first, or the close would report the database as busy.
    sqlite3_close(db);
    return row;
}

}  // namespace tantrum::e2e
