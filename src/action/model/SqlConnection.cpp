#include "action/model/SqlConnection.hpp"

#include <sqlite3.h>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include <array>
#include <chrono>
#include <ctime>
#include <ostream>
#include <sstream>
#include <vector>

namespace tantrum {

/// One of the two tables: its statements and the record fields of its columns, in order.
struct SqlTable {
    const char* name;
    std::vector<const char*> columns;  ///< the fields' column names, in order
    const char* create;
    const char* insert;  ///< id, then the fields
    const char* select;  ///< the fields of the row with the id bound
    const char* update;  ///< the fields, then the id
    // Entry i belongs to columns[i] and to the i-th field in each statement. A new field must take
    // the same place in all of them, because values are bound and read by position alone.
    std::vector<double SqlVO::*> fields;
};

namespace {

// Each table is used for a single row, the one with this id.
constexpr int ROW_ID = 0;
/// How long a statement waits for another program's lock before it gives up.
constexpr int BUSY_TIMEOUT_MS = 1000;
constexpr const char* BROKEN_SUFFIX = ".broken-";
/// Files SQLite may keep beside the database; they travel with it when it is set aside.
constexpr std::array<const char*, 3> COMPANION_SUFFIXES = {"-journal", "-wal", "-shm"};

// The column "current" holds SqlVO::prisoner; the other names match their fields. The id is no key
// here, so the schema itself would accept a second row with id 0.
const SqlTable PRISONER_TABLE = {
    "prisoner",
    {"current", "health", "clothes", "time"},
    "CREATE TABLE IF NOT EXISTS prisoner (id int(1), current int(1), health float(20), "
    "clothes int(1), time float(20))",
    "INSERT INTO prisoner (id, current, health, clothes, time) VALUES (?, ?, ?, ?, ?)",
    "SELECT current, health, clothes, time FROM prisoner WHERE id = ?",
    "UPDATE prisoner SET current = ?, health = ?, clothes = ?, time = ? WHERE id = ?",
    {&SqlVO::prisoner, &SqlVO::health, &SqlVO::clothes, &SqlVO::time},
};

// The id is the primary key here, so inserting row 0 a second time fails instead of adding a
// duplicate.
const SqlTable SETTINGS_TABLE = {
    "settings",
    {"sounds", "screams", "music"},
    "CREATE TABLE IF NOT EXISTS settings (id INTEGER PRIMARY KEY AUTOINCREMENT, sounds int(1), "
    "screams int(1), music int(1))",
    "INSERT INTO settings (id, sounds, screams, music) VALUES (?, ?, ?, ?)",
    "SELECT sounds, screams, music FROM settings WHERE id = ?",
    "UPDATE settings SET sounds = ?, screams = ?, music = ? WHERE id = ?",
    {&SqlVO::sounds, &SqlVO::screams, &SqlVO::music},
};

/// Set-up order of a new file.
const std::array<const SqlTable*, 2> TABLES = {&PRISONER_TABLE, &SETTINGS_TABLE};

/// Another program holds the file: it is not broken, only busy.
bool isLock(const SQLite::Exception& e) {
    // An extended result code keeps its primary code in the low byte: 517 (SQLITE_BUSY_SNAPSHOT) &
    // 0xff is 5, SQLITE_BUSY.
    const int code = e.getErrorCode() & 0xff;
    return code == SQLITE_BUSY || code == SQLITE_LOCKED;
}

/// The file holds something other than our database: not a database at all, damaged, or
/// tables of another shape. Only such a file is moved aside; any other failure (a lock,
/// permissions, a full disk, a name in the way of SQLite's own files) is no fault of it.
bool isContentFault(const SQLite::Exception& e) {
    switch (e.getErrorCode() & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
        case SQLITE_FORMAT:
        case SQLITE_SCHEMA:
        case SQLITE_ERROR:  // a statement that does not fit the tables it finds
        case SQLITE_MISMATCH:
        case SQLITE_TOOBIG:
            return true;
        default:
            return false;
    }
}

/// An SQLite URI that opens `file` as immutable: read without locks and without looking
/// at the files SQLite keeps beside it, so a file whose journal cannot be made still reads.
std::string immutableUri(const std::filesystem::path& file) {
    std::string uri = "file:";
    for (const char c : file.string()) {
        if (c == '%' || c == '?' || c == '#') {
            static const char* const HEX = "0123456789ABCDEF";
            const auto byte = static_cast<unsigned char>(c);
            uri += {'%', HEX[byte >> 4], HEX[byte & 0xF]};
        } else {
            uri += c;
        }
    }
    return uri + "?immutable=1";
}

/// The current UTC time as 20241223-071200.
std::string utcStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &parts);
    return text;
}

/// What a stored value that is no number is, for the message that says so.
const char* kindOf(const SQLite::Column& column) {
    if (column.isNull())
        return "empty (NULL)";
    if (column.isText())
        return "a text";
    // readRow asks only about values that are neither integer nor float, so a blob is all that
    // remains.
    return "a blob";
}

/// `base` + suffix, with "-2", "-3", ... added until no such file exists.
std::filesystem::path freeName(const std::filesystem::path& base, const std::string& suffix) {
    std::error_code ec;
    std::filesystem::path name = base.string() + suffix;
    // An existence check that fails counts as "no such file" and ends the loop; the rename in
    // setAside then shows whether the name works.
    for (int n = 2; std::filesystem::exists(name, ec); ++n)
        name = base.string() + suffix + "-" + std::to_string(n);
    return name;
}

}  // namespace

// stored_ gets its defaults before open runs, so stored() is valid on every path where opening
// fails.
SqlConnection::SqlConnection(const std::function<std::filesystem::path()>& locate,
                             std::ostream& errors)
    : errors_(errors), stored_(newFileValues()) {
    open(locate);
}

// Defined here because the header only forward-declares SQLite::Database, and unique_ptr needs the
// complete type to delete it.
SqlConnection::~SqlConnection() = default;

SqlVO SqlConnection::newFileValues() {
    SqlVO values;
    values.sounds = values.screams = values.music = 1;
    return values;
}

void SqlConnection::open(const std::function<std::filesystem::path()>& locate) {
    try {
        file_ = locate();
    } catch (const std::exception& e) {
        report(std::string("There is no place for the saved game state (") + e.what() +
               "); the game starts with default settings and will not save them.");
        return;
    }
    std::error_code ec;
    if (std::filesystem::exists(file_, ec)) {
        try {
            openExisting();
            return;
        } catch (const SQLite::Exception& e) {
            db_.reset();
            stored_ = newFileValues();
            if (!isContentFault(e) && !std::filesystem::is_directory(file_, ec)) {
                readInPlace(e);
                return;
            }
            if (!setAside(e))
                return;
        }
    }
    createNew();
}

// Leaves SQLite exceptions to open, which decides between a lock and a broken file. SQLite does
// not read the file's content on opening, so a file that is no database usually fails at the first
// query, in hasTable.
void SqlConnection::openExisting() {
    db_ = std::make_unique<SQLite::Database>(file_.string(), SQLite::OPEN_READWRITE);
    db_->setBusyTimeout(BUSY_TIMEOUT_MS);
    std::vector<const SqlTable*> newTables, newRows;
    // The table check must come first: preparing a SELECT on a missing table throws, and open
    // would then set aside a file that merely needs a table.
    for (const SqlTable* table : TABLES) {
        if (!hasTable(*table))
            newTables.push_back(table);
        else if (!readRow(*table))
            newRows.push_back(table);
    }
    if (!newTables.empty() || !newRows.empty())
        repair(newTables, newRows);
}

void SqlConnection::readInPlace(const SQLite::Exception& why) {
    const std::string cause = isLock(why) ? "is locked by another program"
                                          : std::string("cannot be written (") + why.what() + ")";
    try {
        db_ = std::make_unique<SQLite::Database>(immutableUri(file_),
                                                 SQLite::OPEN_READONLY | SQLITE_OPEN_URI);
        for (const SqlTable* table : TABLES)
            if (hasTable(*table))
                readRow(*table);
        db_.reset();
        report("The saved game state " + file_.string() + " " + cause +
               "; the game plays on with the state it holds, leaves the file as it is and "
               "will not save this run.");
    } catch (const SQLite::Exception& e) {
        db_.reset();
        stored_ = newFileValues();
        report("The saved game state " + file_.string() + " " + cause + " nor read (" + e.what() +
               "); the game starts with default settings, leaves the file as it is and will "
               "not save this run.");
    }
}

// Catches its own errors, because one reaching open would get a readable file set aside. The
// inserts can take stored_ as it is: whatever the file lacks was never read and still has its
// default there.
void SqlConnection::repair(const std::vector<const SqlTable*>& newTables,
                           const std::vector<const SqlTable*>& newRows) {
    // Builds, for example, "the table prisoner and the row of the table settings".
    std::string missing;
    for (const SqlTable* table : newTables)
        missing += std::string(missing.empty() ? "" : " and ") + "the table " + table->name;
    for (const SqlTable* table : newRows)
        missing +=
            std::string(missing.empty() ? "" : " and ") + "the row of the table " + table->name;
    try {
        SQLite::Transaction transaction(*db_);
        for (const SqlTable* table : newTables)
            db_->exec(table->create);
        // A table just created is empty, so it needs its row as much as a table that only lacked
        // one.
        for (const auto* list : {&newTables, &newRows})
            for (const SqlTable* table : *list)
                insertRow(*table, stored_);
        transaction.commit();
        const bool several = newTables.size() + newRows.size() > 1;
        report("The saved game state " + file_.string() + " lacked " + missing + "; " +
               (several ? "they were" : "it was") + " added with default values.");
    } catch (const SQLite::Exception& e) {
        // The transaction has already rolled back on leaving the try block, while the database was
        // open. Values read from the intact part stay in stored_.
        db_.reset();
        report("The saved game state " + file_.string() + " lacks " + missing +
               ", which cannot be added (" + e.what() +
               "); the game starts with default values for it and will not save.");
    }
}

void SqlConnection::createNew() {
    std::error_code ec;
    std::filesystem::create_directories(file_.parent_path(), ec);
    try {
        db_ = std::make_unique<SQLite::Database>(file_.string(),
                                                 SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        // The player's state is theirs alone; SQLite gives its journal the same mode.
        std::filesystem::permissions(
            file_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
            std::filesystem::perm_options::replace, ec);
        db_->setBusyTimeout(BUSY_TIMEOUT_MS);
        SQLite::Transaction transaction(*db_);
        for (const SqlTable* table : TABLES) {
            db_->exec(table->create);
            insertRow(*table, stored_);
        }
        transaction.commit();
    } catch (const SQLite::Exception& e) {
        db_.reset();
        report("The saved game state cannot be created as " + file_.string() + " (" + e.what() +
               "); the game starts with default settings and will not save them.");
    }
}

// Expects the database to be closed already. Returns true when the original name is free for
// createNew.
bool SqlConnection::setAside(const SQLite::Exception& why) {
    const std::filesystem::path kept = freeName(file_, BROKEN_SUFFIX + utcStamp());
    std::error_code ec;
    std::filesystem::rename(file_, kept, ec);
    if (ec) {
        report("The saved game state " + file_.string() + " cannot be read (" + why.what() +
               ") nor moved aside (" + ec.message() +
               "); the game starts with default settings and will not save them.");
        return false;
    }
    // The suffix follows the new name, so a "-wal" file still matches its database. Left behind,
    // an old journal would lie beside the new file under the name SQLite looks for.
    for (const char* suffix : COMPANION_SUFFIXES) {
        const std::filesystem::path companion = file_.string() + suffix;
        if (std::filesystem::exists(companion, ec))
            std::filesystem::rename(companion, kept.string() + suffix, ec);
    }
    report("The saved game state " + file_.string() + " cannot be read (" + why.what() +
           "); it was kept as " + kept.string() + " and the game starts with default settings.");
    return true;
}

bool SqlConnection::save(const SqlVO& record, bool settings, bool prisoner) {
    if (!db_) {
        report("The game state was not saved: its file could not be used when the game started.");
        return false;
    }
    try {
        // Leaving the block without a commit rolls back, so the two rows are never saved one
        // without the other. db_ stays open after a failure, and a later save can still succeed.
        SQLite::Transaction transaction(*db_);
        if (settings)
            writeRow(SETTINGS_TABLE, record);
        if (prisoner)
            writeRow(PRISONER_TABLE, record);
        transaction.commit();
        return true;
    } catch (const SQLite::Exception& e) {
        report("The game state could not be saved to " + file_.string() + " (" + e.what() +
               "); the file keeps its earlier state.");
        return false;
    }
}

bool SqlConnection::hasTable(const SqlTable& table) {
    SQLite::Statement query(*db_, "SELECT count(*) FROM sqlite_master WHERE type = ? AND name = ?");
    query.bind(1, "table");
    query.bind(2, table.name);
    return query.executeStep() && query.getColumn(0).getInt() > 0;
}

bool SqlConnection::readRow(const SqlTable& table) {
    SQLite::Statement query(*db_, table.select);
    query.bind(1, ROW_ID);
    if (!query.executeStep())
        return false;
    const SqlVO fresh = newFileValues();
    for (std::size_t i = 0; i < table.fields.size(); ++i) {
        const SQLite::Column column = query.getColumn(static_cast<int>(i));
        if (column.isInteger() || column.isFloat()) {
            stored_.*table.fields[i] = column.getDouble();
            continue;
        }
        // Read as a number it would be 0: the boss for "no prisoner", a switch turned off.
        stored_.*table.fields[i] = fresh.*table.fields[i];
        report("The saved game state " + file_.string() + " holds " + kindOf(column) + " for " +
               table.name + "." + table.columns[i] + "; it loads as in a new file (" +
               std::to_string(static_cast<int>(fresh.*table.fields[i])) + ").");
    }
    if (&table == &PRISONER_TABLE)
        keepPrisonerKnown();
    return true;
}

void SqlConnection::keepPrisonerKnown() {
    const double current = stored_.prisoner;
    if (current == SqlVO::UNSET || SqlVO::namesPrisoner(current))
        return;
    // The game has no such prisoner: playing on would give a dungeon with nobody in it.
    stored_.prisoner = SqlVO::UNSET;
    std::ostringstream value;
    value << current;
    report("The saved game state " + file_.string() + " holds " + value.str() +
           " for prisoner.current, which names no prisoner; it loads as none (-1).");
}

void SqlConnection::insertRow(const SqlTable& table, const SqlVO& values) {
    SQLite::Statement insert(*db_, table.insert);
    insert.bind(1, ROW_ID);
    // Parameter 1 is the id, so field i goes to i + 2: for settings, sounds 2, screams 3, music 4.
    for (std::size_t i = 0; i < table.fields.size(); ++i)
        insert.bind(static_cast<int>(i) + 2, values.*table.fields[i]);
    insert.exec();
}

void SqlConnection::writeRow(const SqlTable& table, const SqlVO& values) {
    SQLite::Statement update(*db_, table.update);
    const int count = static_cast<int>(table.fields.size());
    // Here the fields come first and the id last: for settings, parameters 1 to 3 and then 4.
    for (int i = 0; i < count; ++i)
        update.bind(i + 1, values.*table.fields[static_cast<std::size_t>(i)]);
    update.bind(count + 1, ROW_ID);
    // A row that vanished since the start is written anew rather than lost.
    if (update.exec() == 0)
        insertRow(table, values);
}

void SqlConnection::report(const std::string& line) {
    errors_ << line << '\n';
    // Flushed at once, so the line is out even if the program ends abruptly.
    errors_.flush();
}

}  // namespace tantrum
