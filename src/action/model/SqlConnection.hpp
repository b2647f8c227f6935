#pragma once
// The game-state database file: opened once, repaired when it lacks a table or a row,
// set aside when it cannot be read, and written in one transaction per save.

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "action/model/vo/SqlVO.hpp"

namespace SQLite {
class Database;
class Exception;
}  // namespace SQLite

namespace tantrum {

struct SqlTable;

/// One open database file. Whatever goes wrong is said in one line on `errors`. A file
/// whose content cannot be read (not a database, damaged, another schema) is renamed with
/// a ".broken-<UTC time>" suffix, never deleted, and the game goes on with a new file; a
/// file that is only out of reach for writing (a lock, permissions, a full disk, a name in
/// the way of its journal) stays byte for byte where it is, its state is read where it can
/// be, and nothing is saved that run. Every statement binds its values by position.
class SqlConnection {
  public:
    /// Opens the file `locate` names (creating it with its two default rows when it does
    /// not exist). `locate` may throw when there is no place for the file.
    SqlConnection(const std::function<std::filesystem::path()>& locate, std::ostream& errors);
    ~SqlConnection();
    SqlConnection(const SqlConnection&) = delete;
    SqlConnection& operator=(const SqlConnection&) = delete;

    /// The values of a new file: every switch on, no prisoner.
    static SqlVO newFileValues();
    /// The values read at opening; those of a new file where none could be read.
    const SqlVO& stored() const { return stored_; }
    /// True when saves can go to the file.
    bool usable() const { return db_ != nullptr; }
    /// Writes the settings row and/or the prisoner row of `record` in one transaction.
    /// On failure says so on `errors`, leaves the file as it was and returns false.
    bool save(const SqlVO& record, bool settings, bool prisoner);

  private:
    void open(const std::function<std::filesystem::path()>& locate);
    void openExisting();
    void repair(const std::vector<const SqlTable*>& newTables,
                const std::vector<const SqlTable*>& newRows);
    void createNew();
    bool setAside(const SQLite::Exception& why);
    void readInPlace(const SQLite::Exception& why);
    bool readRow(const SqlTable& table);
    void keepPrisonerKnown();
    void insertRow(const SqlTable& table, const SqlVO& values);
    void writeRow(const SqlTable& table, const SqlVO& values);
    bool hasTable(const SqlTable& table);
    void report(const std::string& line);

    std::ostream& errors_;
    std::filesystem::path file_;
    std::unique_ptr<SQLite::Database> db_;
    SqlVO stored_;
};

}  // namespace tantrum
