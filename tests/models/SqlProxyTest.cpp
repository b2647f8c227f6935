// The saved state: first run, load, update, save, and every kind of bad file.

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <gtest/gtest.h>

#include <sstream>

#include "ModelFixtures.hpp"
#include "StoredSchema.hpp"
#include "action/ApplicationFacade.hpp"
#include "action/events/SoundEvent.hpp"
#include "action/model/SqlProxy.hpp"

namespace tantrum {
namespace {

using test::NoteRecorder;

using test::PRISONER_SCHEMA;
using test::SETTINGS_SCHEMA;

/// The values of one row of `sql`, as numbers.
std::vector<double> row(const std::filesystem::path& file, const std::string& sql) {
    // Opens its own read-only connection, closed again on return, so the tests see what is in the
    // file and not what a proxy holds in memory.
    SQLite::Database db(file.string());
    SQLite::Statement query(db, sql);
    std::vector<double> values;
    // Only the first row is read. Without a row the result is empty, which differs from every row
    // the tests expect. SQLite turns NULL into 0 here.
    if (query.executeStep())
        for (int i = 0; i < query.getColumnCount(); ++i)
            values.push_back(query.getColumn(i).getDouble());
    return values;
}

std::vector<double> settingsRow(const std::filesystem::path& file) {
    // The id comes first, so the three switches are at positions 1 to 3.
    return row(file, "SELECT id, sounds, screams, music FROM settings");
}

std::vector<double> prisonerRow(const std::filesystem::path& file) {
    // The column current holds what the record calls prisoner. It is at position 1 and health at
    // position 2, which the tests use as indices.
    return row(file, "SELECT id, current, health, clothes, time FROM prisoner");
}

/// Makes a database file by running `sql` (several statements).
void makeDatabase(const std::filesystem::path& file, const std::string& sql) {
    // The flags are needed because SQLiteCpp opens read-only by default and would not create the
    // file. The connection closes on return, before a proxy opens the same path.
    SQLite::Database db(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    db.exec(sql);
}

// Ends with a semicolon so that a test can append its INSERT statements directly.
const std::string BOTH_TABLES = PRISONER_SCHEMA + ";" + SETTINGS_SCHEMA + ";";

/// The lines written to an error stream.
std::vector<std::string> lines(const std::ostringstream& errors) {
    std::vector<std::string> result;
    std::istringstream in(errors.str());
    // A last line without a line break still counts, and an empty stream gives no lines at all, so
    // the size is the number of reports.
    for (std::string line; std::getline(in, line);)
        result.push_back(line);
    return result;
}

/// Files in `dir` whose name starts with `prefix`.
std::vector<std::filesystem::path> filesStartingWith(const std::filesystem::path& dir,
                                                     const std::string& prefix) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        if (entry.path().filename().string().rfind(prefix, 0) == 0)
            found.push_back(entry.path());
    // A directory is listed in no particular order; sorting makes the result repeatable.
    std::sort(found.begin(), found.end());
    return found;
}

// Gives each test a directory, a database path, an error stream and a recorder of its own. Proxies
// made in one test share the path and the stream, so a second proxy reads what the first one
// saved, and the error lines add up.
class SqlProxyTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Only the path is set; no file exists yet. A test that loads without making one therefore
        // goes through the first run.
        file = dir.path() / SqlProxy::DATABASE_FILE;
        // The recorder is attached before any proxy exists, so it also hears the switches
        // announced while the settings load.
        recorder = NoteRecorder::attach(
            {SoundEvent::ALLOW_SOUNDS, SoundEvent::ALLOW_SCREAMS, SoundEvent::ALLOW_MUSIC});
    }
    void TearDown() override { ApplicationFacade::resetInstances(); }

    std::unique_ptr<SqlProxy> proxy() { return std::make_unique<SqlProxy>(file, errors); }
    /// A proxy that loaded as at start-up.
    std::unique_ptr<SqlProxy> loaded() {
        // Later calls depend on this loading step: a proxy that has not loaded writes nothing when
        // asked to save.
        auto p = proxy();
        p->loadSettings();
        p->loadPrisoner();
        return p;
    }
    std::vector<double> announced() const {
        std::vector<double> values;
        // A body that is no number appears as -99, a value no expected list contains, so it cannot
        // pass for a real setting.
        for (const auto& note : recorder->notes)
            values.push_back(platform::asNumber(note.body, -99));
        return values;
    }

    platform::TempPath dir = test::tempDir();
    std::filesystem::path file;
    std::ostringstream errors;
    std::shared_ptr<NoteRecorder> recorder;
};

TEST_F(SqlProxyTest, FirstRunCreatesBothTablesWithTheirDefaultRows) {
    auto p = loaded();

    SQLite::Database db(file.string());
    // SQLite keeps the text of the CREATE statement, so this compares the table definition word
    // for word and not just the column names.
    EXPECT_EQ(db.execAndGet("SELECT sql FROM sqlite_master WHERE name = 'prisoner'").getString(),
              PRISONER_SCHEMA);
    EXPECT_EQ(db.execAndGet("SELECT sql FROM sqlite_master WHERE name = 'settings'").getString(),
              SETTINGS_SCHEMA);
    EXPECT_EQ(db.execAndGet("SELECT count(*) FROM prisoner").getInt(), 1);
    EXPECT_EQ(db.execAndGet("SELECT count(*) FROM settings").getInt(), 1);
    // A new file has all switches on, and -1 in each prisoner field for a value not set.
    EXPECT_EQ(settingsRow(file), (std::vector<double>{0, 1, 1, 1}));
    EXPECT_EQ(prisonerRow(file), (std::vector<double>{0, -1, -1, -1, -1}));

    EXPECT_EQ(recorder->names(),
              (std::vector<std::string>{"AllowSounds", "AllowScreams", "AllowMusic"}));
    EXPECT_EQ(announced(), (std::vector<double>{1, 1, 1}));
    const SqlVO& vo = p->sqlVO();
    EXPECT_EQ(std::vector<double>(
                  {vo.sounds, vo.screams, vo.music, vo.prisoner, vo.health, vo.clothes, vo.time}),
              (std::vector<double>{1, 1, 1, -1, -1, -1, -1}));
    // A missing file is the normal first run and is not reported, unlike an existing file without
    // content, which gives one line.
    EXPECT_EQ(errors.str(), "");
}

TEST_F(SqlProxyTest, SavedRecordIsWhatTheNextRunLoads) {
    {
        // The block destroys the first proxy before the file is read and a second one loads it, so
        // nothing can be carried over in memory.
        auto p = loaded();
        p->updateSettings({{"sounds", 1.0}, {"screams", 0.0}, {"music", 1.0}});
        // The prisoner has to be set before health and clothes, because choosing one puts both
        // back to -1.
        p->updatePrisoner({{"prisoner", 2.0}});
        // Too large for a 32-bit integer, so this also shows that the time is stored and read back
        // at full size.
        p->updateTime({{"time", 1700000012345.0}});
        p->updateHealth({{"health", 40.5}});
        p->updateClothes({{"clothes", 1.0}});
        p->saveAllData();
    }
    EXPECT_EQ(settingsRow(file), (std::vector<double>{0, 1, 0, 1}));
    EXPECT_EQ(prisonerRow(file), (std::vector<double>{0, 2, 40.5, 1, 1700000012345.0}));

    // The first proxy's announcements are dropped, so the check below sees only those of the
    // second load.
    recorder->notes.clear();
    auto next = loaded();
    const SqlVO& vo = next->sqlVO();
    EXPECT_EQ(std::vector<double>(
                  {vo.sounds, vo.screams, vo.music, vo.prisoner, vo.health, vo.clothes, vo.time}),
              (std::vector<double>{1, 0, 1, 2, 40.5, 1, 1700000012345.0}));
    EXPECT_EQ(announced(), (std::vector<double>{1, 0, 1}));
    EXPECT_EQ(errors.str(), "");
}

TEST_F(SqlProxyTest, ChangesWithoutASaveLeaveTheFileAsItWas) {
    // The file is created and saved once first, so the bytes compared are those of a finished
    // database.
    loaded()->saveAllData();
    const std::string before = test::readBytes(file);
    {
        auto p = loaded();
        p->updateSettings({{"sounds", 0.0}, {"screams", 0.0}, {"music", 0.0}});
        p->updatePrisoner({{"prisoner", 3.0}});
    }
    // Comparing bytes also shows that loading an intact file does not write to it.
    EXPECT_EQ(test::readBytes(file), before);
    EXPECT_EQ(loaded()->sqlVO().sounds, 1);
}

TEST_F(SqlProxyTest, ChoosingAPrisonerAgainResetsHealthAndClothesButKeepsTheTime) {
    auto p = loaded();
    p->updatePrisoner({{"prisoner", 2.0}});
    p->updateTime({{"time", 1234.0}});
    p->updateHealth({{"health", 40.0}});
    p->updateClothes({{"clothes", 0.0}});

    // The number is the same as before, yet it counts as a new choice: health goes from 40 to -1
    // and clothes from 0 to -1.
    p->updatePrisoner({{"prisoner", 2.0}});

    EXPECT_EQ(p->sqlVO().prisoner, 2);
    EXPECT_EQ(p->sqlVO().health, -1);
    EXPECT_EQ(p->sqlVO().clothes, -1);
    EXPECT_EQ(p->sqlVO().time, 1234);
}

TEST_F(SqlProxyTest, SettingsAreConvertedToNumbersAndAnnouncedInOrder) {
    auto p = loaded();
    recorder->notes.clear();
    // The text "0" becomes the number 0, and -1 is kept as it is instead of being forced to 0 or
    // 1. The music switch is left out on purpose.
    p->updateSettings({{"sounds", std::string("0")}, {"screams", -1.0}});

    EXPECT_EQ(p->sqlVO().sounds, 0);
    EXPECT_EQ(p->sqlVO().screams, -1);
    EXPECT_EQ(p->sqlVO().music, -1) << "an absent switch is unknown";
    EXPECT_EQ(recorder->names(),
              (std::vector<std::string>{"AllowSounds", "AllowScreams", "AllowMusic"}));
    EXPECT_EQ(announced(), (std::vector<double>{0, -1, -1}));
}

TEST_F(SqlProxyTest, AnExitBeforeLoadingWritesNothing) {
    makeDatabase(file, BOTH_TABLES +
                           "INSERT INTO settings VALUES (0, 0, 1, 0);"
                           "INSERT INTO prisoner VALUES (0, 4, 30, 1, 99);");
    const std::string before = test::readBytes(file);

    // This proxy never loaded, so its record does not come from the file. Saving it would replace
    // the stored prisoner 4 and the switched-off sounds.
    proxy()->saveAllData();

    EXPECT_EQ(test::readBytes(file), before);
    EXPECT_EQ(errors.str(), "");
}

/// A file that cannot be read: made by `make`, and how the error line names the cause.
struct UnreadableFile {
    const char* label;
    std::function<void(const std::filesystem::path&)> make;
};

// GoogleTest finds this function by the argument's type and prints the label in its messages
// instead of the raw bytes of the struct.
void PrintTo(const UnreadableFile& c, std::ostream* out) {
    *out << c.label;
}

// Adds a parameter to the fixture above, so each case runs with a fresh directory, stream and
// recorder.
class UnreadableFileTest : public SqlProxyTest,
                           public ::testing::WithParamInterface<UnreadableFile> {};

TEST_P(UnreadableFileTest, IsKeptAsideAndTheGameStartsWithANewFile) {
    GetParam().make(file);

    auto p = loaded();

    EXPECT_EQ(announced(), (std::vector<double>{1, 1, 1}));
    EXPECT_EQ(p->sqlVO().prisoner, -1);
    const auto report = lines(errors);
    // Both load calls meet the bad file's path but only one line appears, as the file has already
    // been replaced when the second one runs.
    ASSERT_EQ(report.size(), 1u) << errors.str();
    EXPECT_NE(report[0].find(file.string()), std::string::npos) << report[0];
    const auto kept =
        filesStartingWith(dir.path(), std::string(SqlProxy::DATABASE_FILE) + ".broken-");
    ASSERT_EQ(kept.size(), 1u);
    // The report names both the original path and the kept file, so a player can find the old
    // data.
    EXPECT_NE(report[0].find(kept[0].string()), std::string::npos) << report[0];
    EXPECT_EQ(settingsRow(file), (std::vector<double>{0, 1, 1, 1}));
    EXPECT_EQ(prisonerRow(file), (std::vector<double>{0, -1, -1, -1, -1}));

    // The new file takes the saves.
    p->updateHealth({{"health", 12.0}});
    p->saveAllData();
    EXPECT_EQ(prisonerRow(file)[2], 12);
}

INSTANTIATE_TEST_SUITE_P(
    BadFiles, UnreadableFileTest,
    ::testing::Values(UnreadableFile{"NotADatabase",
                                     [](const std::filesystem::path& f) {
                                         // Long enough to be read as a database, but without the
                                         // header SQLite expects at the start.
                                         test::writeBytes(f, std::string(4096, 'x'));
                                     }},
                      UnreadableFile{"Directory",
                                     [](const std::filesystem::path& f) {
                                         // The directory has something in it, so it cannot be
                                         // removed like a plain file or an empty directory; it has
                                         // to be moved with its contents.
                                         std::filesystem::create_directories(f / "inside");
                                     }},
                      UnreadableFile{"Truncated",
                                     [](const std::filesystem::path& f) {
                                         makeDatabase(f,
                                                      BOTH_TABLES +
                                                          "INSERT INTO settings VALUES (0,1,1,1);"
                                                          "INSERT INTO prisoner VALUES "
                                                          "(0,1,2,3,4);");
                                         std::string bytes = test::readBytes(f);
                                         // The first 1024 bytes still begin with a valid header,
                                         // so the damage shows only when the missing content is
                                         // needed.
                                         test::writeBytes(f, bytes.substr(0, 1024));
                                     }},
                      UnreadableFile{"TableWithOtherColumns",
                                     [](const std::filesystem::path& f) {
                                         // A sound database whose settings table lacks the three
                                         // switch columns. The table exists, so it is not filled
                                         // in as a missing one, and the whole file is set aside
                                         // along with its good prisoner table.
                                         makeDatabase(
                                             f, PRISONER_SCHEMA +
                                                    ";CREATE TABLE settings (id int, volume int);"
                                                    "INSERT INTO settings VALUES (0, 5);");
                                     }}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(SqlProxyTest, TheUnreadableFileKeepsItsBytesAndEarlierKeptFilesStay) {
    test::writeBytes(file, "first broken file, long enough to be no database at all........");
    // The proxy is a temporary and is gone at the end of this line, so the new database is closed
    // before the next line overwrites it.
    loaded();
    test::writeBytes(file, "second broken file, just as unreadable as the first one.........");
    loaded();

    const auto kept =
        filesStartingWith(dir.path(), std::string(SqlProxy::DATABASE_FILE) + ".broken-");
    // The two files are kept within moments of each other and still need different names, or the
    // second would replace the first.
    ASSERT_EQ(kept.size(), 2u);
    // A set, because the order of the kept names need not be the order in which the files were
    // kept.
    std::set<std::string> contents = {test::readBytes(kept[0]), test::readBytes(kept[1])};
    EXPECT_TRUE(contents.count("first broken file, long enough to be no database at all........"));
    EXPECT_TRUE(contents.count("second broken file, just as unreadable as the first one........."));
}

/// A valid file that lacks a table or a row, and what the other table holds.
struct IncompleteFile {
    const char* label;
    std::string sql;
    std::vector<double> settings;  ///< expected settings row after loading
    std::vector<double> prisoner;  ///< expected prisoner row after loading
};

void PrintTo(const IncompleteFile& c, std::ostream* out) {
    *out << c.label;
}

class IncompleteFileTest : public SqlProxyTest,
                           public ::testing::WithParamInterface<IncompleteFile> {};

TEST_P(IncompleteFileTest, GetsTheMissingPartWithDefaultsAndKeepsTheRest) {
    // A case without statements gets a file of no bytes, which SQLite accepts as a database
    // without tables.
    if (GetParam().sql.empty())
        test::writeBytes(file, "");
    else
        makeDatabase(file, GetParam().sql);

    auto p = loaded();

    EXPECT_EQ(settingsRow(file), GetParam().settings);
    EXPECT_EQ(prisonerRow(file), GetParam().prisoner);
    // The first value is the id, which is not announced; the rest are the three switches in the
    // order they are sent.
    EXPECT_EQ(announced(),
              std::vector<double>(GetParam().settings.begin() + 1, GetParam().settings.end()));
    EXPECT_EQ(p->sqlVO().prisoner, GetParam().prisoner[1]);
    EXPECT_EQ(p->sqlVO().health, GetParam().prisoner[2]);
    // One line for the one missing part: a repair is reported, but the intact table causes no
    // message.
    EXPECT_EQ(lines(errors).size(), 1u) << errors.str();
    // The file is completed in place, so no copy is set aside.
    EXPECT_TRUE(
        filesStartingWith(dir.path(), std::string(SqlProxy::DATABASE_FILE) + ".broken").empty());
}

// In each case the part that is present holds values other than the defaults where it can, such as
// 0, 3, 55, 1, 77, so a repair that overwrote the good table would be noticed. The label becomes
// part of the test's name, which allows only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Repairs, IncompleteFileTest,
    ::testing::Values(IncompleteFile{"EmptyFile", "", {0, 1, 1, 1}, {0, -1, -1, -1, -1}},
                      IncompleteFile{"NoPrisonerTable",
                                     SETTINGS_SCHEMA + ";INSERT INTO settings VALUES (0, 0, 1, 0);",
                                     {0, 0, 1, 0},
                                     {0, -1, -1, -1, -1}},
                      IncompleteFile{
                          "NoSettingsTable",
                          PRISONER_SCHEMA + ";INSERT INTO prisoner VALUES (0, 3, 55, 1, 77);",
                          {0, 1, 1, 1},
                          {0, 3, 55, 1, 77}},
                      IncompleteFile{"NoSettingsRow",
                                     BOTH_TABLES + "INSERT INTO prisoner VALUES (0, 1, 20, 0, 5);",
                                     {0, 1, 1, 1},
                                     {0, 1, 20, 0, 5}},
                      IncompleteFile{"NoPrisonerRow",
                                     BOTH_TABLES + "INSERT INTO settings VALUES (0, 1, 0, 0);",
                                     {0, 1, 0, 0},
                                     {0, -1, -1, -1, -1}}),
    [](const auto& info) { return std::string(info.param.label); });

/// A stored row with fields that are no numbers, and what loads.
struct NonNumericFields {
    const char* label;
    // Inserted unchanged between the brackets of VALUES, so text needs its SQL quotes and NULL is
    // written as a word.
    std::string settings;  ///< the values of the settings row (id first)
    std::string prisoner;  ///< the values of the prisoner row (id first)
    std::vector<double> loadedSettings;
    std::vector<double> loadedPrisoner;
    std::vector<std::string> named;  ///< the columns the error lines name, in order
};

void PrintTo(const NonNumericFields& c, std::ostream* out) {
    *out << c.label;
}

class NonNumericFieldTest : public SqlProxyTest,
                            public ::testing::WithParamInterface<NonNumericFields> {};

TEST_P(NonNumericFieldTest, LoadsAsInANewFileWithOneLineEachAndTheRestOfTheRowStays) {
    const NonNumericFields& c = GetParam();
    // The whole file is valid and both rows exist; only single values are unusable, which must
    // cost neither the row nor the file.
    makeDatabase(file, BOTH_TABLES + "INSERT INTO settings VALUES (" + c.settings +
                           "); INSERT INTO prisoner VALUES (" + c.prisoner + ");");

    auto p = loaded();

    const SqlVO& vo = p->sqlVO();
    EXPECT_EQ((std::vector<double>{vo.sounds, vo.screams, vo.music}), c.loadedSettings);
    EXPECT_EQ((std::vector<double>{vo.prisoner, vo.health, vo.clothes, vo.time}), c.loadedPrisoner);
    EXPECT_EQ(announced(), c.loadedSettings);
    const auto said = lines(errors);
    // Stops the test if the counts differ, since the loop below uses one index for both lists.
    ASSERT_EQ(said.size(), c.named.size()) << errors.str();
    for (std::size_t i = 0; i < said.size(); ++i) {
        EXPECT_NE(said[i].find(c.named[i]), std::string::npos) << said[i];
        EXPECT_NE(said[i].find(file.string()), std::string::npos) << said[i];
    }
    EXPECT_TRUE(
        filesStartingWith(dir.path(), std::string(SqlProxy::DATABASE_FILE) + ".broken").empty());
    // The next save writes what was loaded.
    p->saveAllData();
    // The replacement values reach the file, so the same fields are plain numbers at the next
    // start.
    EXPECT_EQ(settingsRow(file), (std::vector<double>{0, c.loadedSettings[0], c.loadedSettings[1],
                                                      c.loadedSettings[2]}));
    EXPECT_EQ(prisonerRow(file)[1], c.loadedPrisoner[0]);
}

// An unusable switch loads as 1 and an unusable prisoner field as -1. Reading 'off' or NULL
// directly as a number would give 0, so the proxy has to look at what is stored first. Text that
// is a number counts as one: '0' keeps a switch off and '12.5' loads as 12.5, with no error line.
INSTANTIATE_TEST_SUITE_P(
    Fields, NonNumericFieldTest,
    ::testing::Values(NonNumericFields{"NoPrisonerStoredAsNull",
                                       "0, 1, 0, 1",
                                       "0, NULL, 40.5, 1, 1700000000000",
                                       {1, 0, 1},
                                       {-1, 40.5, 1, 1700000000000},
                                       {"prisoner.current"}},
                      NonNumericFields{"TextAndBlobInThePrisonerRow",
                                       "0, 0, 0, 0",
                                       "0, 2, 'lots', x'00ff', NULL",
                                       {0, 0, 0},
                                       {2, -1, -1, -1},
                                       {"prisoner.health", "prisoner.clothes", "prisoner.time"}},
                      NonNumericFields{"SwitchesThatAreNoNumbersAreOn",
                                       "0, NULL, 'off', 0",
                                       "0, 4, 75, 0, 5",
                                       {1, 1, 0},
                                       {4, 75, 0, 5},
                                       {"settings.sounds", "settings.screams"}},
                      NonNumericFields{"NumbersStoredAsTextAreNumbers",
                                       "0, '0', '1', '0'",
                                       "0, '3', '12.5', '1', '99'",
                                       {0, 1, 0},
                                       {3, 12.5, 1, 99},
                                       {}}),
    [](const auto& info) { return std::string(info.param.label); });

/// A stored prisoner number, and the prisoner it loads as.
struct StoredPrisonerNumber {
    const char* label;
    const char* stored;  ///< the `current` column's value, as SQL
    double loaded;
};

void PrintTo(const StoredPrisonerNumber& c, std::ostream* out) {
    *out << c.label;
}

class StoredPrisonerNumberTest : public SqlProxyTest,
                                 public ::testing::WithParamInterface<StoredPrisonerNumber> {};

TEST_P(StoredPrisonerNumberTest, OnlyTheFivePrisonersAndNoneLoadAsTheyAreAndTheRestOfTheRowStays) {
    const StoredPrisonerNumber& c = GetParam();
    makeDatabase(file, BOTH_TABLES + "INSERT INTO settings VALUES (0, 1, 1, 1);" +
                           "INSERT INTO prisoner VALUES (0, " + c.stored + ", 30, 1, 5);");

    auto p = loaded();

    const SqlVO& vo = p->sqlVO();
    EXPECT_EQ((std::vector<double>{vo.prisoner, vo.health, vo.clothes, vo.time}),
              (std::vector<double>{c.loaded, 30, 1, 5}));
    const auto said = lines(errors);
    const bool repaired = c.loaded == -1 && std::string(c.stored) != "-1";
    ASSERT_EQ(said.size(), repaired ? 1u : 0u) << errors.str();
    if (repaired) {
        EXPECT_NE(said[0].find("prisoner.current"), std::string::npos) << said[0];
        EXPECT_NE(said[0].find(file.string()), std::string::npos) << said[0];
    }
    p->saveAllData();
    EXPECT_EQ(prisonerRow(file), (std::vector<double>{0, c.loaded, 30, 1, 5}));
}

INSTANTIATE_TEST_SUITE_P(Numbers, StoredPrisonerNumberTest,
                         ::testing::Values(StoredPrisonerNumber{"TheBoss", "0", 0},
                                           StoredPrisonerNumber{"TheMother", "4", 4},
                                           StoredPrisonerNumber{"None", "-1", -1},
                                           StoredPrisonerNumber{"OnePastTheLast", "5", -1},
                                           StoredPrisonerNumber{"FarOut", "1000000", -1},
                                           StoredPrisonerNumber{"BelowNone", "-2", -1},
                                           StoredPrisonerNumber{"NotWhole", "2.5", -1},
                                           StoredPrisonerNumber{"Infinite", "9e999", -1}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(SqlProxyTest, ASaveThatFindsTheFileLockedChangesNothingAndSaysSo) {
    auto p = loaded();
    p->updateSettings({{"sounds", 0.0}, {"screams", 0.0}, {"music", 0.0}});
    {
        SQLite::Database other(file.string(), SQLite::OPEN_READWRITE);
        // An exclusive transaction on a second connection keeps the proxy from writing, as another
        // program using the file would.
        other.exec("BEGIN EXCLUSIVE");
        EXPECT_NO_THROW(p->saveAllData());
        // Nothing was changed under the lock, so the row checked below is exactly the one the
        // proxy created when it loaded.
        other.exec("ROLLBACK");
    }
    EXPECT_EQ(settingsRow(file), (std::vector<double>{0, 1, 1, 1}));
    const auto report = lines(errors);
    ASSERT_EQ(report.size(), 1u) << errors.str();
    EXPECT_NE(report[0].find("could not be saved"), std::string::npos) << report[0];

    // Once the other program lets go, the next save goes through.
    p->saveAllData();
    EXPECT_EQ(settingsRow(file), (std::vector<double>{0, 0, 0, 0}));
}

/// A good save that cannot be written at start: how the way is blocked, held while the
/// game loads; the release comes when the returned object goes.
struct BlockedFile {
    const char* label;
    std::function<std::shared_ptr<void>(const std::filesystem::path&)> block;
    const char* why;  ///< what the line must say of the cause
};

void PrintTo(const BlockedFile& c, std::ostream* out) {
    *out << c.label;
}

class BlockedFileTest : public SqlProxyTest, public ::testing::WithParamInterface<BlockedFile> {};

TEST_P(BlockedFileTest, StaysWhereItIsAndItsStatePlaysOnUnsaved) {
    makeDatabase(file, BOTH_TABLES +
                           "INSERT INTO settings VALUES (0, 0, 0, 1);"
                           "INSERT INTO prisoner VALUES (0, 4, 30, 1, 99);");
    const std::string before = test::readBytes(file);
    std::unique_ptr<SqlProxy> p;
    {
        const auto held = GetParam().block(file);
        p = loaded();
    }
    EXPECT_EQ(announced(), (std::vector<double>{0, 0, 1})) << "the state it holds is read";
    EXPECT_EQ(p->sqlVO().prisoner, 4);
    EXPECT_EQ(p->sqlVO().health, 30);
    const auto report = lines(errors);
    ASSERT_EQ(report.size(), 1u) << errors.str();
    EXPECT_NE(report[0].find(file.string()), std::string::npos) << report[0];
    EXPECT_NE(report[0].find(GetParam().why), std::string::npos) << report[0];
    EXPECT_NE(report[0].find("will not save this run"), std::string::npos) << report[0];

    p->updateSettings({{"sounds", 1.0}, {"screams", 1.0}, {"music", 0.0}});
    p->saveAllData();
    EXPECT_EQ(test::readBytes(file), before) << "byte for byte as it was";
    EXPECT_TRUE(
        filesStartingWith(dir.path(), std::string(SqlProxy::DATABASE_FILE) + ".broken").empty());
}

INSTANTIATE_TEST_SUITE_P(
    GoodFiles, BlockedFileTest,
    ::testing::Values(BlockedFile{"LockedByAnotherProgram",
                                  [](const std::filesystem::path& f) -> std::shared_ptr<void> {
                                      auto other = std::make_shared<SQLite::Database>(
                                          f.string(), SQLite::OPEN_READWRITE);
                                      other->exec("BEGIN EXCLUSIVE");
                                      return other;
                                  },
                                  "locked by another program"},
                      BlockedFile{"DirectoryWhereItsJournalGoes",
                                  [](const std::filesystem::path& f) -> std::shared_ptr<void> {
                                      std::filesystem::create_directory(f.string() + "-journal");
                                      return nullptr;
                                  },
                                  "cannot be written"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(SqlProxyTest, WithNoPlaceForTheFileTheGameRunsOnDefaultsAndSaysSo) {
    // A plain file in the place of the parent directory makes the path impossible to create,
    // whatever rights the user running the tests has.
    test::writeBytes(dir.path() / "plain-file", "a file where the directory should be");
    SqlProxy p(dir.path() / "plain-file" / SqlProxy::DATABASE_FILE, errors);
    p.loadSettings();
    p.loadPrisoner();
    EXPECT_EQ(announced(), (std::vector<double>{1, 1, 1}));

    EXPECT_NO_THROW(p.saveAllData());
    const auto report = lines(errors);
    // The first line comes from loading, where both calls together report once, and the second
    // from the save.
    ASSERT_EQ(report.size(), 2u) << errors.str();
    EXPECT_NE(report[1].find("not saved"), std::string::npos) << report[1];
}

TEST_F(SqlProxyTest, ARowThatVanishedDuringTheRunIsWrittenAnew) {
    auto p = loaded();
    {
        SQLite::Database other(file.string(), SQLite::OPEN_READWRITE);
        // The row disappears behind the proxy's back, after it was loaded. An UPDATE alone would
        // then match no row and report no error, so the save has to insert one.
        other.exec("DELETE FROM prisoner");
    }
    p->updatePrisoner({{"prisoner", 1.0}});
    p->saveAllData();
    // The new row has the chosen prisoner and -1 in the fields that choosing one resets; the time
    // was never set and is -1 too.
    EXPECT_EQ(prisonerRow(file), (std::vector<double>{0, 1, -1, -1, -1}));
}

}  // namespace
}  // namespace tantrum
