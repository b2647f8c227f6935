/*
 * Runs a program through the shell, waits for it to end and gathers its exit status and output
 * into one value. The public start functions differ only in the program, the environment and the
 * memory limit they pass on to one shared routine, which sends the output to two files and reads
 * them back. The path helpers supply the folders and scripts for such runs.
 */
#include "BinaryRun.hpp"

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "action/model/AssetFiles.hpp"

namespace tantrum::e2e {

namespace {

/// `text` in single quotes for the shell.
std::string shellWord(const std::string& text) {
    // Nothing can be escaped inside single quotes, so a quote in the text closes the word, adds an
    // escaped quote and opens it again: it's becomes 'it'\''s'.
    std::string word = "'";
    for (char c : text) {
        if (c == '\'')
            word.append("'\\''");
        else
            word.push_back(c);
    }
    word.push_back('\'');
    return word;
}

std::string readAll(const std::filesystem::path& file) {
    // A file that can't be opened reads as empty text, with no error raised.
    std::ifstream in(file);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

/// Runs `program` with `args` after the shell words of `prefix` (an env command or none).
BinaryRun runCommand(const std::string& prefix, const std::filesystem::path& program,
                     const std::filesystem::path& dir, const std::vector<std::string>& args,
                     std::size_t memoryLimitMb) {
    const auto out = dir / "stdout.txt", err = dir / "stderr.txt";
    // The shell counts this limit in units of 1024 bytes, so 512 becomes 524288. The && keeps the
    // program from starting if the limit can't be set.
    std::string command;
    if (memoryLimitMb)
        command = "ulimit -v " + std::to_string(memoryLimitMb * 1024) + " && ";
    command.append("SDL_AUDIODRIVER=dummy ").append(prefix);
    command.append(shellWord(program.string()));
    for (const auto& word : args)
        command.append(" ").append(shellWord(word));
    // Empty input keeps the program from waiting on a terminal. A second run in the same folder
    // overwrites both files.
    command.append(" </dev/null >").append(shellWord(out.string()));
    command.append(" 2>").append(shellWord(err.string()));
    const int raw = std::system(command.c_str());

    BinaryRun run;
    // The raw value packs more than the exit code, so it has to be decoded; an exit with 2 arrives
    // as 512 on Linux.
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::istringstream lines(readAll(out));
    // A final newline adds no empty line: "a\nb\n" gives two entries.
    for (std::string line; std::getline(lines, line);)
        run.lines.push_back(line);
    run.errors = readAll(err);
    return run;
}

}  // namespace

BinaryRun BinaryRun::start(const std::filesystem::path& dir, const std::vector<std::string>& args,
                           std::size_t memoryLimitMb) {
    return startProgram(TANTRUM_BINARY, dir, args, memoryLimitMb);
}

BinaryRun BinaryRun::startIn(const std::vector<std::string>& unset,
                             const std::vector<std::string>& set, const std::filesystem::path& dir,
                             const std::vector<std::string>& args) {
    // The env command wants its -u options before the NAME=value words, and the program after
    // both.
    std::string prefix = "env";
    for (const auto& name : unset)
        prefix.append(" -u ").append(shellWord(name));
    for (const auto& word : set)
        prefix.append(" ").append(shellWord(word));
    return runCommand(prefix + " ", TANTRUM_BINARY, dir, args, 0);
}

BinaryRun BinaryRun::startProgram(const std::filesystem::path& program,
                                  const std::filesystem::path& dir,
                                  const std::vector<std::string>& args, std::size_t memoryLimitMb) {
    return runCommand("", program, dir, args, memoryLimitMb);
}

std::filesystem::path outputDir(const std::string& name) {
    const auto dir = std::filesystem::path(TANTRUM_TEST_OUTPUT_DIR) / "e2e" / name;
    // Leftovers of an earlier run are deleted first, so two tests must not share a name.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

std::filesystem::path script(const std::string& name) {
    return std::filesystem::path(TANTRUM_SOURCE_DIR) / "tests" / "scripts" / name;
}

std::filesystem::path fullAssets() {
    const std::filesystem::path dir(TANTRUM_ASSET_DIR);
    // An empty path stands for an incomplete set, so callers must test for it before use.
    return AssetFiles(dir).missing().empty() ? dir : std::filesystem::path();
}

}  // namespace tantrum::e2e
