#pragma once
// The headless script language: one command per line, '#' starts a comment.
//   wait MS | down X Y | move X Y | up X Y | tap X Y | drag X1 Y1 X2 Y2 MS |
//   swipe left|right | key back | key NAME | tilt X Y Z | deactivate | activate |
//   exit-request | shot NAME

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class HeadlessRunner;

/// One parsed line.
struct ScriptCommand {
    int line = 0;  ///< 1-based
    std::string verb;
    std::vector<double> numbers;
    std::string word;  ///< key name, swipe direction or shot name
};

/// Parses a whole script before anything runs. Throws ScriptError naming the first bad
/// line: unknown verbs, wrong argument counts, non-numbers, negative waits, shot names
/// that are not plain file names ([A-Za-z0-9_.-], no leading dot).
std::vector<ScriptCommand> parseScript(std::istream& in);

/// Throws ScriptError naming the first shot line when there are shots but no directory
/// for them (runHeadless checks this before the scene is built).
void checkShots(const std::vector<ScriptCommand>& commands,
                const std::optional<std::filesystem::path>& shotsDir);

/// Runs the commands in order on `runner`; `shot` writes NAME.png into `shotsDir`
/// (created when missing; a script with shots but no directory is a ScriptError).
/// Stops when the application exits.
void runScript(HeadlessRunner& runner, const std::vector<ScriptCommand>& commands,
               const std::optional<std::filesystem::path>& shotsDir);

}  // namespace platform
