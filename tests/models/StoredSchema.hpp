#pragma once
// The schema text SQLite keeps for the two tables of the saved state, as the tests expect it.

#include <string>

namespace tantrum::test {

inline const std::string PRISONER_SCHEMA =
    "CREATE TABLE prisoner (id int(1), current int(1), health float(20), clothes int(1), "
    "time float(20))";
inline const std::string SETTINGS_SCHEMA =
    "CREATE TABLE settings (id INTEGER PRIMARY KEY AUTOINCREMENT, sounds int(1), screams "
    "int(1), music int(1))";

}  // namespace tantrum::test
