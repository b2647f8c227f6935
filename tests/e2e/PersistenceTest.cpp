// End-to-end runs of the game binary, headless, on temporary data directories: what the
// saved state file holds after a run, and how bad files and assets are met.

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "BinaryRun.hpp"
#include "action/model/AssetFiles.hpp"
#include "action/model/SqlProxy.hpp"
#include "models/StoredSchema.hpp"
#include "platform/AudioTestFiles.hpp"
#include "platform/app/TempPath.hpp"

namespace tantrum {
namespace {

namespace fs = std::filesystem;

// Runs the real program on a temporary data directory and judges it from outside, by its exit
// status, its error lines and the database it leaves. PersistenceTest::SetUp chooses the paths; a
// test then seeds the file if it needs to, calls play, and reads the result as rows or as raw
// bytes. Seeding must be finished and its connection closed before the run, or the game meets a
// locked file. Three parameterised suites cover runs that must not save, bad assets and memory
// limits. Expected statuses are 0 for a normal end, 3 for a bad asset and 1 for too little memory.
std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stream is a temporary, so it is flushed and closed at the end of the statement and the game
// can read the bytes at once. Existing content is replaced.
void writeFile(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// A final newline adds no empty line: "a\nb\n" gives two lines and an empty text none. The size
// therefore equals the number of messages when each takes one line.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

/// Runs the game headless and quiet on `script` with the given data and asset directories;
/// its output and errors go to files in `scratch`.
e2e::BinaryRun runGame(const fs::path& dataDir, const fs::path& assetDir, const std::string& script,
                       const fs::path& scratch) {
    return e2e::BinaryRun::start(
        scratch, {"--headless", "--quiet", "--seed", "3", "--data-dir", dataDir.string(),
                  "--assets", assetDir.string(), "--script", e2e::script(script).string()});
}

/// A small sqlite3 connection for setting up and reading database files.
class Db {
  public:
    // Opening does not fail merely because the file is missing, so a test that wants proof of the
    // file must check fs::exists before it makes a Db.
    explicit Db(const fs::path& file) {
        if (sqlite3_open(file.c_str(), &db_) != SQLITE_OK)
            throw std::runtime_error("cannot open " + file.string());
    }
    ~Db() { sqlite3_close(db_); }
    // Runs one or more statements separated by semicolons and throws with SQLite's own message at
    // the first that fails.
    void exec(const std::string& sql) {
        char* error = nullptr;
        if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
            // The message belongs to SQLite, so it is copied before it is freed and the copy is
            // thrown.
            std::string why = error ? error : "?";
            sqlite3_free(error);
            throw std::runtime_error(why);
        }
    }
    /// Every column of every row of `sql`, as text.
    std::vector<std::vector<std::string>> rows(const std::string& sql) {
        sqlite3_stmt* statement = nullptr;
        std::vector<std::vector<std::string>> result;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db_));
        while (sqlite3_step(statement) == SQLITE_ROW) {
            std::vector<std::string> row;
            for (int i = 0; i < sqlite3_column_count(statement); ++i) {
                // SQLite returns a null pointer for an SQL NULL, shown here as "NULL". The text is
                // valid only until the next step, hence the copy. Floating-point values keep their
                // decimal point, which is why expected rows spell health "-1.0" but current "-1".
                const unsigned char* text = sqlite3_column_text(statement, i);
                row.emplace_back(text ? reinterpret_cast<const char*>(text) : "NULL");
            }
            result.push_back(row);
        }
        // A statement left open would make sqlite3_close refuse to close the connection.
        sqlite3_finalize(statement);
        return result;
    }

  private:
    sqlite3* db_ = nullptr;
};

using Rows = std::vector<std::vector<std::string>>;

using test::PRISONER_SCHEMA;
using test::SETTINGS_SCHEMA;

// The Db is a temporary that closes when the return statement ends, so no connection stays open
// into a later run of the game.
Rows settingsRows(const fs::path& file) {
    return Db(file).rows("SELECT id, sounds, screams, music FROM settings");
}

// Expected rows follow this column order: {"0", "2", "40.0", "1", "1700000012345.0"} is id 0,
// current 2, health 40, clothes 1 and then the time.
Rows prisonerRows(const fs::path& file) {
    return Db(file).rows("SELECT id, current, health, clothes, time FROM prisoner");
}

class PersistenceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto missing = AssetFiles(TANTRUM_ASSET_DIR).missing();
        if (!missing.empty())
            GTEST_SKIP() << "These runs need the full asset set in " << TANTRUM_ASSET_DIR
                         << ", which lacks " << missing.size() << " files (the first is "
                         << missing.front() << ").";
        // The directory is made but the database is not, so a test that stores nothing starts as a
        // first run.
        dataDir = scratch.path() / "data";
        fs::create_directories(dataDir);
        db = dataDir / SqlProxy::DATABASE_FILE;
    }

    // dataDir is read at the time of the call, so a test may point it elsewhere after SetUp.
    e2e::BinaryRun play(const std::string& script, const fs::path& assets = TANTRUM_ASSET_DIR) {
        return runGame(dataDir, assets, script, scratch.path());
    }
    /// A database with both tables holding the given settings and prisoner rows.
    void storeState(const std::string& settings, const std::string& prisoner) {
        // The arguments are pasted in as SQL value lists in column order, id first. The connection
        // closes on return, which leaves the file unlocked for the game.
        Db file(db);
        file.exec(PRISONER_SCHEMA + ";" + SETTINGS_SCHEMA + ";");
        file.exec("INSERT INTO settings VALUES (" + settings + ")");
        file.exec("INSERT INTO prisoner VALUES (" + prisoner + ")");
    }
    /// An asset directory of links to every file the game needs, with `file` (relative)
    /// replaced by `bytes`, or left out when `bytes` is empty.
    fs::path assetsWith(const fs::path& file, const std::string& bytes) {
        // Call this once per test, because create_symlink throws if the link already exists.
        const fs::path copy = scratch.path() / "assets";
        for (const auto& needed : AssetFiles(TANTRUM_ASSET_DIR).required()) {
            // Turns a full path into one below the asset directory, such as bitmaps/BloodST.png,
            // which can be compared with `file`.
            const fs::path relative = needed.lexically_relative(TANTRUM_ASSET_DIR);
            fs::create_directories((copy / relative).parent_path());
            // The replaced file must not be linked first: writing through the link would overwrite
            // the real asset. Its parent directory has been made all the same, so the replacement
            // has a place to go.
            if (relative != file)
                fs::create_symlink(needed, copy / relative);
        }
        if (!bytes.empty())
            writeFile(copy / file, bytes);
        return copy;
    }

    platform::TempPath scratch = platform::TempPath::directory("tantrum-persist-");
    fs::path dataDir;
    fs::path db;
};

TEST_F(PersistenceTest, TheFirstRunCreatesTheFileWithItsSchemaAndDefaultRows) {
    // This script stops without the exit path, so the file and its rows must already be written
    // while the game is running, not by a save at the end.
    const e2e::BinaryRun result = play("persist-kill.txt");

    EXPECT_EQ(result.status, 0) << result.errors;
    EXPECT_EQ(result.errors, "");
    ASSERT_TRUE(fs::exists(db));
    Db file(db);
    // sqlite_master keeps the text of each CREATE statement, so this compares the schemas word for
    // word. The ordering puts prisoner before settings whatever order they were created in.
    EXPECT_EQ(file.rows("SELECT name, sql FROM sqlite_master WHERE type = 'table' AND name IN "
                        "('prisoner', 'settings') ORDER BY name"),
              (Rows{{"prisoner", PRISONER_SCHEMA}, {"settings", SETTINGS_SCHEMA}}));
    EXPECT_EQ(settingsRows(db), (Rows{{"0", "1", "1", "1"}}));
    EXPECT_EQ(prisonerRows(db), (Rows{{"0", "-1", "-1.0", "-1", "-1.0"}}));
}

TEST_F(PersistenceTest, AStoredPrisonerAndHealthSurviveARunThatExitsThroughTheExitPath) {
    // Screams off and a stored prisoner both differ from a first run's rows, so a save that wrote
    // defaults would show.
    storeState("0, 1, 0, 1", "0, 2, 40.0, 1, 1700000012345.0");

    const e2e::BinaryRun result = play("persist-exit.txt");

    EXPECT_EQ(result.status, 0) << result.errors;
    EXPECT_EQ(result.errors, "");
    EXPECT_EQ(settingsRows(db), (Rows{{"0", "1", "0", "1"}}));
    EXPECT_EQ(prisonerRows(db), (Rows{{"0", "2", "40.0", "1", "1700000012345.0"}}));
}

/// A run that must not write the file: the script and why.
struct NoSave {
    // Becomes part of the test's name, so it must be unique in the suite and hold only letters,
    // digits and underscores.
    const char* label;
    const char* script;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of NoSave.
// Without it a failure would show the struct's raw bytes.
void PrintTo(const NoSave& run, std::ostream* out) {
    *out << run.label;
}

// PersistenceTest already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class NoSaveTest : public PersistenceTest, public ::testing::WithParamInterface<NoSave> {};

TEST_P(NoSaveTest, LeavesTheStoredFileUntouched) {
    storeState("0, 0, 1, 0", "0, 4, 75.5, 0, 1700000099999.0");
    const std::string before = readFile(db);

    const e2e::BinaryRun result = play(GetParam().script);

    EXPECT_EQ(result.status, 0) << result.errors;
    EXPECT_EQ(result.errors, "");
    // Comparing bytes is stricter than comparing rows: SQLite changes a counter in the file header
    // when it commits, so even saving equal values would be noticed. EXPECT_TRUE keeps the binary
    // content out of the failure message.
    EXPECT_TRUE(readFile(db) == before) << "the file was written";
}

INSTANTIATE_TEST_SUITE_P(
    Runs, NoSaveTest,
    ::testing::Values(
        // The script ends as if the process were killed.
        NoSave{"EndWithoutTheExitPath", "persist-kill.txt"},
        // The exit comes before the state was loaded: saving would wipe it with -1s.
        NoSave{"ExitDuringTheSplash", "persist-exit-during-splash.txt"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(PersistenceTest, AFileThatIsNoDatabaseIsKeptAsideAndTheGameStartsAfresh) {
    const std::string garbage(3000, '?');
    writeFile(db, garbage);

    const e2e::BinaryRun result = play("persist-exit.txt");

    EXPECT_EQ(result.status, 0) << result.errors;
    const auto lines = linesOf(result.errors);
    // The game plays on with status 0, yet it must say in one line which file it could not use.
    ASSERT_EQ(lines.size(), 1u) << result.errors;
    EXPECT_NE(lines[0].find(db.string()), std::string::npos) << lines[0];
    std::vector<fs::path> kept;
    // Only the ".broken-" part of the name is fixed here; whatever stands around it may vary.
    for (const auto& entry : fs::directory_iterator(dataDir))
        if (entry.path().filename().string().find(".broken-") != std::string::npos)
            kept.push_back(entry.path());
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_TRUE(readFile(kept[0]) == garbage) << "the kept file changed";
    EXPECT_EQ(settingsRows(db), (Rows{{"0", "1", "1", "1"}}));
    EXPECT_EQ(prisonerRows(db), (Rows{{"0", "-1", "-1.0", "-1", "-1.0"}}));
}

TEST_F(PersistenceTest, AFileWithoutItsPrisonerTableGetsOneAndKeepsItsSettings) {
    // Only the settings table is made, with values that differ from the defaults, so a game that
    // started afresh instead of repairing the file would give 1, 1, 1.
    Db(db).exec(SETTINGS_SCHEMA + "; INSERT INTO settings VALUES (0, 0, 1, 0);");

    const e2e::BinaryRun result = play("persist-exit.txt");

    EXPECT_EQ(result.status, 0) << result.errors;
    EXPECT_EQ(linesOf(result.errors).size(), 1u) << result.errors;
    EXPECT_EQ(settingsRows(db), (Rows{{"0", "0", "1", "0"}}));
    EXPECT_EQ(prisonerRows(db), (Rows{{"0", "-1", "-1.0", "-1", "-1.0"}}));
}

TEST_F(PersistenceTest, AFileLockedByAnotherProgramIsLeftAloneAndTheGameStillExits) {
    storeState("0, 1, 1, 0", "0, 1, 60.0, 0, 1700000000002.0");
    const std::string before = readFile(db);
    Db other(db);
    // Takes the lock at once, without waiting for a first write, and holds it for the whole run of
    // the game.
    other.exec("BEGIN EXCLUSIVE");

    const e2e::BinaryRun result = play("persist-exit.txt");

    // Nothing was changed inside the transaction, so rolling back only releases the lock and the
    // bytes can still be compared with `before`.
    other.exec("ROLLBACK");
    EXPECT_EQ(result.status, 0) << result.errors;
    EXPECT_EQ(linesOf(result.errors).size(), 2u) << result.errors;
    EXPECT_TRUE(readFile(db) == before) << "the file was written";
}

TEST_F(PersistenceTest, WithoutAUsableDataDirectoryTheGameRunsAndSaysItCannotSave) {
    writeFile(scratch.path() / "not-a-directory", "x");
    // The parent is an ordinary file, so the directory cannot be made by any user, even one whom
    // permission bits would not stop.
    dataDir = scratch.path() / "not-a-directory" / "data";

    const e2e::BinaryRun result = play("persist-exit.txt");

    EXPECT_EQ(result.status, 0) << result.errors;
    EXPECT_EQ(linesOf(result.errors).size(), 2u) << result.errors;
}

// One way to spoil one asset. `bytes` and `keep` are alternatives: with a non-zero `keep` the
// content comes from the real file and `bytes` is ignored.
struct BadAsset {
    const char* label;
    const char* file;      ///< relative to the asset directory
    std::string bytes;     ///< replacement; empty: the file is missing (or cut, below)
    std::size_t keep = 0;  ///< when not 0: the real file cut to its first `keep` bytes
    const char* why = "";  ///< what the line must say besides the file's name
};

/// The sock machine's atlas with every frame in its place but the last, which is moved to
/// `x`.
std::string socksAtlas(int x) {
    std::string frames;
    // All ten frames are listed, so the atlas lacks no sock frame and only the position is wrong.
    // With x = 100000, frames 1 to 9 lie at 0 and MechanismSocks10 at (100000, 0), 10 x 10, as the
    // expected message quotes it.
    for (int n = 1; n <= 10; ++n)
        frames += std::string(n > 1 ? "," : "") + R"({"name":"MechanismSocks)" + std::to_string(n) +
                  R"(","x":)" + std::to_string(n == 10 ? x : 0) + R"(,"y":0,"w":10,"h":10})";
    return R"({"frames":[)" + frames + "]}";
}

/// A 16-bit mono WAV header whose data chunk is empty: a recording of no samples.
std::string emptyWav() {
    const unsigned char header[44] = {'R', 'I', 'F',  'F',  36,  0,   0,    0,    'W', 'A', 'V',
                                      'E', 'f', 'm',  't',  ' ', 16,  0,    0,    0,   1,   0,
                                      1,   0,   0x22, 0x56, 0,   0,   0x44, 0xAC, 0,   0,   2,
                                      0,   16,  0,    'd',  'a', 't', 'a',  0,    0,   0,   0};
    // The length is given because the header contains zero bytes, and a plain C string would end
    // at the first of them.
    return {reinterpret_cast<const char*>(header), sizeof header};
}

/// The picture `file` with its PNG header's height bent to 1 pixel and its checksum left as
/// it was, as damage would leave it.
std::string bentHeader(const char* file) {
    std::string bytes = readFile(fs::path(TANTRUM_ASSET_DIR) / file);
    // In a PNG the height fills bytes 20 to 23, after the 8-byte signature, the chunk's length and
    // type, and the width. The parameter values are built before any SetUp can skip, so the
    // picture may be absent and read as empty; replace() would then throw without this check.
    if (bytes.size() > 24)
        bytes.replace(20, 4, std::string("\0\0\0\1", 4));
    return bytes;
}

void PrintTo(const BadAsset& bad, std::ostream* out) {
    *out << bad.label;
}

class BadAssetTest : public PersistenceTest, public ::testing::WithParamInterface<BadAsset> {};

TEST_P(BadAssetTest, StopsTheGameWithOneLineNamingTheFile) {
    const BadAsset& bad = GetParam();
    // For example, keep = 44 leaves the first 44 bytes of the real recording. A file shorter than
    // `keep` would be used whole.
    const std::string bytes =
        bad.keep ? readFile(fs::path(TANTRUM_ASSET_DIR) / bad.file).substr(0, bad.keep) : bad.bytes;
    const fs::path assets = assetsWith(bad.file, bytes);

    const e2e::BinaryRun result = play("persist-kill.txt", assets);

    EXPECT_EQ(result.status, 3) << result.errors;
    const auto lines = linesOf(result.errors);
    ASSERT_EQ(lines.size(), 1u) << result.errors;
    // The path must be the one in the temporary copy, which also shows that the game read its
    // assets from the directory it was given.
    EXPECT_NE(lines[0].find((assets / bad.file).string()), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find(bad.why), std::string::npos) << lines[0];
    // Assets must be checked before the saved state is opened, so a bad one leaves no database
    // behind.
    EXPECT_FALSE(fs::exists(db)) << "nothing was started, nothing saved";
}

// Where a case gives a `why`, the reason is pinned as well as the file, so a file refused on other
// grounds fails the test. Missing, undecodable and decodable but unusable files are kept as
// separate cases.
INSTANTIATE_TEST_SUITE_P(
    Assets, BadAssetTest,
    ::testing::Values(
        BadAsset{"MissingBitmap", "bitmaps/GameViewBack.png", ""},
        BadAsset{"MissingRecording", "sounds/BossFire01.wav", ""},
        BadAsset{"MissingAtlas", "atlases/DungeonGirl.json", ""},
        BadAsset{"UndecodableBitmap", "bitmaps/BloodST.png", "not a picture"},
        BadAsset{"UndecodableRecording", "sounds/musicSound.wav", "no sound"},
        BadAsset{"RecordingWithoutSamples", "sounds/btnWoodenSound.wav", emptyWav(), 0,
                 "holds no samples"},
        BadAsset{"MusicCutToItsHeader", "sounds/musicSound.wav", "", 44, "holds no samples"},
        BadAsset{"RecordingAtZeroHertz", "sounds/btnWoodenSound.wav",
                 audiotest::wavBytes({1, 1, 0, 0, 2, 16}), 0, "sample rate of 0 Hz"},
        BadAsset{"RecordingOfNoChannels", "sounds/BossFire01.wav",
                 audiotest::wavBytes({1, 0, 22050, 0, 0, 16}), 0, "0 channels"},
        BadAsset{"RecordingInAdpcm", "sounds/musicSound.wav",
                 audiotest::wavBytes({2, 1, 22050, 11155, 512, 4}), 0, "format tag 2"},
        BadAsset{"AtlasThatIsNoJson", "atlases/NaviLowerMenus.json", "{\"frames\":", 0,
                 "is not valid JSON"},
        BadAsset{"AtlasLackingAFrame", "atlases/DungeonBoss.json", R"({"frames":[]})", 0,
                 "does not name the frame \"ActorDressedDamage0ArmBottomL\""},
        BadAsset{"AtlasFrameOutsideItsSheet", "atlases/GameViewMechanismsSocksSpriteSheet.json",
                 socksAtlas(100000), 0, "\"MechanismSocks10\" (100000, 0, 10 x 10)"},
        BadAsset{"DamagedPicture", "bitmaps/BloodST.png", "", 300, "cannot be decoded"},
        BadAsset{"SheetWithABentHeader", "bitmaps/GameViewMechanismsSocksSpriteSheet.png",
                 bentHeader("bitmaps/GameViewMechanismsSocksSpriteSheet.png"), 0,
                 "has a damaged PNG header"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(PersistenceTest, AStageWhoseArtworkDoesNotFitInMemoryStopsWithOneSentence) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer needs more address space than the limit leaves";
#endif
    // Started directly because runGame takes neither a stage size nor a memory limit. At four
    // bytes a pixel, one picture of 8192 x 8192 takes 256 MiB, so eight of them would already fill
    // the limit of 2048.
    const auto result = e2e::BinaryRun::start(
        scratch.path(),
        {"--headless", "--quiet", "--size", "8192x8192", "--data-dir", dataDir.string(), "--assets",
         TANTRUM_ASSET_DIR, "--script", e2e::script("persist-kill.txt").string()},
        2048);

    EXPECT_EQ(result.status, 1) << result.errors;
    // The whole error output is compared, final newline included, so no second message may come
    // with it.
    EXPECT_EQ(result.errors,
              "Tantrum stopped: the artwork for a stage of 8192 x 8192 pixels does not fit in "
              "memory.\n");
}

TEST_F(PersistenceTest, ADataFolderItMakesAndTheSaveAreThePlayersAlone) {
    const fs::path made = scratch.path() / "new" / "data";
    fs::create_directories(scratch.path() / "kept");
    // The mode is set explicitly because create_directories is subject to the umask, and the later
    // check needs exactly 0755.
    fs::permissions(scratch.path() / "kept", fs::perms(0755), fs::perm_options::replace);
    const fs::path inKept = scratch.path() / "kept" / "data";

    for (const fs::path& dir : {made, inKept})
        ASSERT_EQ(runGame(dir, TANTRUM_ASSET_DIR, "persist-exit.txt", scratch.path()).status, 0);

    const auto mode = [](const fs::path& p) {
        // The mask keeps the set-id and sticky bits as well as the nine permission bits, so an
        // unexpected one of those would also fail the comparison.
        return fs::status(p).permissions() & fs::perms::all;
    };
    // Both missing levels were made by the game, so the parent has to be as private as the data
    // folder inside it.
    EXPECT_EQ(mode(scratch.path() / "new"), fs::perms(0700));
    EXPECT_EQ(mode(made), fs::perms(0700));
    EXPECT_EQ(mode(made / SqlProxy::DATABASE_FILE), fs::perms(0600));
    EXPECT_EQ(mode(scratch.path() / "kept"), fs::perms(0755)) << "a folder that was there stays";
    EXPECT_EQ(mode(inKept), fs::perms(0700));
}

/// An address-space limit at which a run either plays or stops for memory, never anything
/// else: stage size and limit.
struct MemoryStep {
    const char* size;
    std::size_t limitMb;
};

void PrintTo(const MemoryStep& m, std::ostream* out) {
    *out << m.size << "@" << m.limitMb;
}

class MemoryLimitTest : public PersistenceTest, public ::testing::WithParamInterface<MemoryStep> {};

TEST_P(MemoryLimitTest, PlaysOrStopsWithOneSentenceAndLeavesTheSaveAlone) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer needs more address space than the limits leave";
#endif
    // These rows differ from the defaults, so a run that ran out of memory and then saved a fresh
    // state would be noticed.
    storeState("0, 0, 1, 0", "0, 2, 61.5, 1, 1700000000000");
    const std::string before = readFile(db);
    const auto result = e2e::BinaryRun::start(
        scratch.path(),
        {"--headless", "--quiet", "--size", GetParam().size, "--data-dir", dataDir.string(),
         "--assets", TANTRUM_ASSET_DIR, "--script", e2e::script("persist-kill.txt").string()},
        GetParam().limitMb);

    // Either outcome passes, because the limit at which a run begins to fit depends on the system
    // and its libraries. A crash, a silent stop or extra output does not pass.
    if (result.status == 0) {
        EXPECT_EQ(result.errors, "");
    } else {
        EXPECT_EQ(result.status, 1) << result.errors;
        const auto lines = linesOf(result.errors);
        ASSERT_EQ(lines.size(), 1u) << result.errors;
        // rfind with position 0 can match only at the start, so this tests for a prefix.
        EXPECT_EQ(lines[0].rfind("Tantrum stopped: ", 0), 0u) << lines[0];
        EXPECT_NE(lines[0].find("memory"), std::string::npos) << lines[0];
    }
    // Checked after both outcomes, since the script ends without the exit path even when the game
    // plays.
    EXPECT_EQ(readFile(db), before) << "the saved state is untouched";
}

// Each stage size is tried at several limits, so that memory can run out at different points of
// the run.
INSTANTIATE_TEST_SUITE_P(
    Limits, MemoryLimitTest,
    ::testing::Values(MemoryStep{"400x640", 64}, MemoryStep{"400x640", 256},
                      MemoryStep{"400x640", 600}, MemoryStep{"400x640", 640},
                      MemoryStep{"400x640", 680}, MemoryStep{"400x640", 1024},
                      MemoryStep{"1600x2560", 64}, MemoryStep{"1600x2560", 512},
                      MemoryStep{"1600x2560", 760}, MemoryStep{"1600x2560", 900},
                      MemoryStep{"1600x2560", 1400}),
    [](const auto& info) {
        // Gives names such as 400x640_64MiB. The "@" that PrintTo uses is not allowed in a test
        // name, so an underscore stands in its place.
        return std::string(info.param.size) + "_" + std::to_string(info.param.limitMb) + "MiB";
    });

}  // namespace
}  // namespace tantrum
