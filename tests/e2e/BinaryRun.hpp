#pragma once
// Runs the real game binary headless for the end-to-end tests and keeps what it wrote.

#include <filesystem>
#include <string>
#include <vector>

namespace tantrum::e2e {

/// One finished run of the binary.
struct BinaryRun {
    int status = -1;                 ///< exit status (-1: killed or not started)
    std::vector<std::string> lines;  ///< standard output, line by line
    std::string errors;              ///< standard error

    /// Runs TANTRUM_BINARY with `args` (the audio device left out), its standard output and
    /// error written to files in `dir`, which must exist; with `memoryLimitMb`, in that much
    /// address space at most.
    static BinaryRun start(const std::filesystem::path& dir, const std::vector<std::string>& args,
                           std::size_t memoryLimitMb = 0);
    /// The same with the environment changed first: `unset` names variables taken away,
    /// `set` holds NAME=value words added.
    static BinaryRun startIn(const std::vector<std::string>& unset,
                             const std::vector<std::string>& set, const std::filesystem::path& dir,
                             const std::vector<std::string>& args);
    /// The same for another copy of the program (an installed one).
    static BinaryRun startProgram(const std::filesystem::path& program,
                                  const std::filesystem::path& dir,
                                  const std::vector<std::string>& args,
                                  std::size_t memoryLimitMb = 0);
};

/// A fresh, empty directory for one test's files under the test output directory.
std::filesystem::path outputDir(const std::string& name);
/// The end-to-end scripts.
std::filesystem::path script(const std::string& name);
/// The built assets, when every file the game needs is there; empty otherwise.
std::filesystem::path fullAssets();

}  // namespace tantrum::e2e
