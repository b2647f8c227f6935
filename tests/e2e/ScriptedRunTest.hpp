#pragma once
// The shared fixture of the end-to-end runs: the real binary headless on a script, with a
// data directory and a shots directory of the test's own.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "BinaryRun.hpp"

namespace tantrum::e2e {

/// Skips without the full asset set; gives each test a fresh output directory holding
/// `data/` (the saved state) and `shots/` (the screenshots).
class ScriptedRunTest : public ::testing::Test {
  protected:
    void SetUp() override;

    /// Runs `scriptName` headless with `flags` added; standard output and error go to
    /// `runName`/ under the test's directory (the directory itself when empty).
    BinaryRun play(const std::string& scriptName, const std::vector<std::string>& flags = {},
                   const std::string& runName = "") const;
    /// The file `shot NAME` wrote.
    std::filesystem::path shot(const std::string& name) const;
    /// Every named shot exists and fills the 800 x 1280 stage.
    void expectShots(const std::vector<std::string>& names) const;
    /// The saved-state database file of the runs.
    std::filesystem::path database() const;

    std::filesystem::path assets_;
    std::filesystem::path dir_;
};

/// The whole content of a file.
std::string bytesOf(const std::filesystem::path& file);
/// The first row `sql` selects from the database file, its columns as text joined by
/// spaces; "no row" when there is none or the file cannot be read.
std::string storedRow(const std::filesystem::path& database, const std::string& sql);

}  // namespace tantrum::e2e
