// The real binary's command line for a Linux user: --version, --help with the controls and
// the save's place, and a window run where there is no display to open it on.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "BinaryRun.hpp"

namespace tantrum::e2e {
namespace {

namespace fs = std::filesystem;

std::string joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const auto& line : lines)
        all.append(line).append("\n");
    return all;
}

TEST(CommandLineTest, VersionPrintsTheVersionAndExitsZero) {
    const auto dir = outputDir("version");
    const BinaryRun run = BinaryRun::start(dir, {"--version"});
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.lines, std::vector<std::string>{"tantrum " TANTRUM_VERSION});
    EXPECT_EQ(run.errors, "");
}

TEST(CommandLineTest, HelpShowsTheControlsAndWhereTheSaveLivesAndMakesNothing) {
    const auto dir = outputDir("help");
    const fs::path data = dir / "data";
    const BinaryRun run =
        BinaryRun::startIn({}, {"XDG_DATA_HOME=" + data.string()}, dir, {"--help"});
    EXPECT_EQ(run.status, 0) << run.errors;
    const std::string shown = joined(run.lines);
    for (const std::string& words :
         {std::string("--fullscreen"), std::string("--version"), std::string("--headless"),
          std::string("Escape, Backspace"), std::string("Left, Right"), std::string("F11"),
          std::string("mouse button"), (data / "tantrum" / "org.tantrum.game.db").string()})
        EXPECT_NE(shown.find(words), std::string::npos) << words << " is not in\n" << shown;
    EXPECT_FALSE(fs::exists(data)) << "showing the help must create no directory";
}

TEST(CommandLineTest, FullscreenIsAWindowsFlagNotAHeadlessOne) {
    const auto dir = outputDir("fullscreen-headless");
    const BinaryRun run = BinaryRun::start(dir, {"--headless", "--fullscreen"});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.errors.find("--fullscreen"), std::string::npos) << run.errors;
}

/// The errors of a window run as lines.
std::vector<std::string> errorLines(const std::string& errors) {
    std::vector<std::string> lines;
    std::string line;
    for (char c : errors) {
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
        } else {
            line.push_back(c);
        }
    }
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

TEST(CommandLineTest, NoDisplayStopsAtOnceWithOneSentenceShowingTheHeadlessCommand) {
    struct Case {
        std::vector<std::string> set;  // the display variables the run has
        const char* names;             // what the sentence says of them
    } cases[] = {
        {{}, "neither DISPLAY nor WAYLAND_DISPLAY is set"},
        {{"DISPLAY=:9999"}, "DISPLAY=:9999"},  // a display that does not answer
    };
    for (const auto& c : cases) {
        const auto dir = outputDir("no-display");
        std::vector<std::string> set = c.set;
        set.push_back("XDG_DATA_HOME=" + (dir / "data").string());
        if (!c.set.empty()) {
            // SDL's failed look for the display leaves a block of the system's D-Bus library
            // behind, which LeakSanitizer (sanitizer builds) would turn into an abort.
            const char* asan = std::getenv("ASAN_OPTIONS");
            set.push_back(std::string("ASAN_OPTIONS=") + (asan ? asan : "") + ":detect_leaks=0");
        }
        const BinaryRun run = BinaryRun::startIn({"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"},
                                                 set, dir, {"--quiet"});
        EXPECT_EQ(run.status, 1) << c.names;
        EXPECT_TRUE(run.lines.empty()) << joined(run.lines);
        const auto lines = errorLines(run.errors);
        ASSERT_EQ(lines.size(), 1u) << run.errors;
        EXPECT_NE(lines[0].find("display"), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find(c.names), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find("tantrum --headless --script FILE"), std::string::npos) << lines[0];
        EXPECT_EQ(std::count(lines[0].begin(), lines[0].end(), '.'), 1)
            << "one sentence: " << lines[0];
    }
}

}  // namespace
}  // namespace tantrum::e2e
