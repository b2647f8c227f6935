// The real binary, headless: command line, script errors, exit statuses and screenshots.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "TestDirectory.hpp"
#include "platform/display/BitmapData.hpp"

using namespace platform;

namespace {

const std::filesystem::path SCRIPTS = std::filesystem::path(TANTRUM_SOURCE_DIR) / "tests/scripts";

// The status stays -1 for a run that did not exit by itself, such as one killed by a signal.
struct RunResult {
    int status = -1;
    std::string out, err;
    // The text must run up to the end of a line, but anything may stand before it, such as the
    // time that --log-time puts there.
    bool says(const std::string& line) const { return out.find(line + "\n") != std::string::npos; }
};

// A file that cannot be opened gives an empty string, the same as an empty file.
std::string slurp(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

/// `s` in single quotes for the shell.
std::string quoted(const std::string& s) {
    std::string q = "'";
    for (char c : s) {
        // Nothing can be escaped inside single quotes, so a quote closes the string, adds an
        // escaped quote and opens the string again: it's becomes 'it'\''s'.
        if (c == '\'')
            q.append("'\\''");
        else
            q.push_back(c);
    }
    q.push_back('\'');
    return q;
}

/// Runs the game binary with `args` (and `input` on standard input) in `dir`.
/// `shell` runs first, in the same shell (limits the run inherits).
RunResult run(const std::filesystem::path& dir, const std::vector<std::string>& args,
              const std::string& input = "", const std::string& shell = "") {
    std::filesystem::create_directories(dir);
    // The temporary stream closes at the end of this statement, so the input is on disk before the
    // shell opens it.
    std::ofstream(dir / "stdin") << input;
    std::ostringstream cmd;
    // With exec the game replaces the shell, so the status read below is its own. The text in
    // `shell` is pasted in front as it is and must end with its own separator. SDL's dummy driver
    // needs no sound device.
    cmd << shell << "SDL_AUDIODRIVER=dummy exec " << quoted(TANTRUM_BINARY);
    for (const auto& a : args)
        cmd << ' ' << quoted(a);
    cmd << " <" << quoted((dir / "stdin").string()) << " >" << quoted((dir / "stdout").string())
        << " 2>" << quoted((dir / "stderr").string());
    int raw = std::system(cmd.str().c_str());
    RunResult r;
    // std::system() returns a wait status, not the exit code: an exit with 2 is unpacked to 2, a
    // death by signal becomes -1.
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.out = slurp(dir / "stdout");
    r.err = slurp(dir / "stderr");
    return r;
}

}  // namespace

TEST(HeadlessBinaryTest, PlatformCheckScriptWritesItsShotsAndEndsWithStatusZero) {
    auto dir = testfiles::freshDir("e2e-platform-check");
    RunResult r =
        run(dir, {"--headless", "--platform-check", "--seed", "1", "--script",
                  (SCRIPTS / "platform-check.txt").string(), "--shots", (dir / "shots").string()});
    // Stops here on failure, since the pictures loaded below exist only after a good run.
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    for (const char* line :
         {"Check click tile-plain", "Check click tile-rotated", "Check click tile-mirrored",
          "Check click tile-masked", "Check click stage", "Check click tile-faded",
          "Check click beep", "Check click drag-box", "Check swipe left", "Check swipe right",
          "Check key a", "Check deactivate", "Check activate"})
        EXPECT_TRUE(r.says(line)) << line << "\n" << r.out;
    auto start = BitmapData::loadPng(dir / "shots/check-start.png");
    auto end = BitmapData::loadPng(dir / "shots/check-end.png");
    EXPECT_EQ(start->width(), 800);
    EXPECT_EQ(start->height(), 1280);
    // The drag box was pulled from (160, 346) to (400, 700).
    const std::uint32_t box = 0xFFE88A2E;
    // Each shot is probed at both places: the box colour has to be gone from the old one as well
    // as present at the new one, so a box drawn twice would fail.
    EXPECT_EQ(start->getPixel(160, 346), box);
    EXPECT_NE(start->getPixel(400, 700), box);
    EXPECT_EQ(end->getPixel(400, 700), box);
    EXPECT_NE(end->getPixel(160, 346), box);
}

TEST(HeadlessBinaryTest, BackKeyEndsTheRunAndLaterCommandsDoNothing) {
    auto dir = testfiles::freshDir("e2e-back-key");
    RunResult r = run(dir, {"--headless", "--platform-check", "--log-time", "--script",
                            (SCRIPTS / "back-key-exit.txt").string(), "--shots",
                            (dir / "shots").string(), "--size", "400x640"});
    EXPECT_EQ(r.status, 0) << r.err;
    // Both lines carry the time 200: the exit request follows the key without any time passing on
    // the log's clock.
    EXPECT_TRUE(r.says("200 Check key back")) << r.out;
    EXPECT_TRUE(r.says("200 Check exit request")) << r.out;
    EXPECT_FALSE(std::filesystem::exists(dir / "shots/never-written.png"));
}

TEST(HeadlessBinaryTest, ScriptFromStandardInputAndQuietLog) {
    auto dir = testfiles::freshDir("e2e-stdin");
    RunResult r = run(dir,
                      {"--headless", "--platform-check", "--quiet", "--script", "-", "--shots",
                       (dir / "shots").string(), "--size", "400x640"},
                      "tap 48 64\nshot small\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "");
    // The name in the shot command becomes the file name, with .png added, in the directory given
    // by --shots.
    auto png = BitmapData::loadPng(dir / "shots/small.png");
    EXPECT_EQ(png->width(), 400);
    EXPECT_EQ(png->height(), 640);
}

TEST(HeadlessBinaryTest, AScreenshotThatCannotBeWrittenWholeStopsTheRunAndLeavesNoPart) {
    // An ignored signal stays ignored across exec, so with XFSZ ignored a write past the limit
    // returns an error to the game instead of killing it. The limit counts blocks of 512 bytes: 32
    // x 512 = 16 KiB.
    auto dir = testfiles::freshDir("e2e-shot-full");
    // A file size limit stands in for a full disk: the writes fail past 16 KiB.
    const RunResult r =
        run(dir, {"--headless", "--quiet", "--script", "-", "--shots", (dir / "shots").string()},
            "wait 3000\nshot first\nwait 100\nshot second\n", "trap '' XFSZ; ulimit -f 32; ");
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_NE(r.err.find((dir / "shots" / "first.png").string()), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("cannot be written"), std::string::npos) << r.err;
    // One line break means one message: the second shot must not add its own.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_FALSE(std::filesystem::exists(dir / "shots" / "first.png")) << "no cut picture";
    EXPECT_FALSE(std::filesystem::exists(dir / "shots" / "second.png")) << "the run ended there";
}

/// Whether `dir` holds anything.
bool holdsAnything(const std::filesystem::path& dir) {
    // A fresh iterator equals the end iterator only for an empty directory. The directory must
    // exist, as the constructor throws otherwise.
    return std::filesystem::directory_iterator(dir) != std::filesystem::directory_iterator();
}

// The parameter is the number of the signal sent to the game.
class HeadlessStopSignalTest : public ::testing::TestWithParam<int> {};

// Forks by itself instead of calling run(), which returns only once the game has ended: here the
// process id is needed while the game still runs.
TEST_P(HeadlessStopSignalTest, RemovesTheTemporaryDirectoryAndEndsByTheSignal) {
    const int stop = GetParam();
    const auto dir = testfiles::freshDir("e2e-stop-signal");
    const auto tmp = dir / "tmp";
    std::filesystem::create_directories(tmp);
    {
        std::ofstream script(dir / "long.txt");
        // A hundred long drags keep the game busy in its script until the signal arrives.
        for (int i = 0; i < 100; ++i)
            script << "drag 100 100 700 1200 3600000\n";
    }
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Points the game's temporary files at a directory that belongs to this test alone, so
        // whatever shows up in it was made by this run.
        setenv("TMPDIR", tmp.c_str(), 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        execl(TANTRUM_BINARY, TANTRUM_BINARY, "--headless", "--quiet", "--script",
              (dir / "long.txt").c_str(), static_cast<char*>(nullptr));
        // Reached only if execl() failed. _exit() skips the exit handlers and stream buffers
        // copied from the test process. No directory appears then, and the wait below gives up.
        _exit(127);
    }
    // Wait for the run's directory, then for the game to be well inside its script.
    for (int i = 0; i < 200 && !holdsAnything(tmp); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    // The loop above ends after 200 x 25 ms, about 5 seconds, even if nothing appeared, so the
    // result is checked again.
    ASSERT_TRUE(holdsAnything(tmp)) << "the run made no temporary directory";
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    kill(child, stop);
    int raw = 0;
    ASSERT_EQ(waitpid(child, &raw, 0), child);
    // True only if the signal itself ended the process. A game that cleans up in a handler and
    // then exits normally, with whatever status, fails here.
    ASSERT_TRUE(WIFSIGNALED(raw)) << "status " << raw;
    EXPECT_EQ(WTERMSIG(raw), stop);
    EXPECT_FALSE(holdsAnything(tmp)) << "the temporary directory stayed";
}

INSTANTIATE_TEST_SUITE_P(Signals, HeadlessStopSignalTest, ::testing::Values(SIGTERM, SIGINT),
                         [](const auto& info) {
                             return std::string(info.param == SIGTERM ? "SIGTERM" : "SIGINT");
                         });

TEST(HeadlessBinaryTest, BadInputGivesOneSentenceAndItsStatus) {
    // The script goes to standard input, and `says` must occur in the error output. Status 2 goes
    // with a bad option, path or script line, status 1 with a shot that cannot be written: no
    // directory can be created under /proc.
    struct Case {
        std::vector<std::string> args;
        std::string script;
        int status;
        std::string says;
    } cases[] = {
        {{"--size", "400"}, "", 2, "--size"},
        {{"--size", "10x10"}, "", 2, "--size"},
        {{"--seed", "soon"}, "", 2, "--seed"},
        {{"--bogus"}, "", 2, "--bogus"},
        {{"--headless", "--quiet=yes"}, "", 2, "--quiet takes no value"},
        {{"--headless", "--log-time=true"}, "", 2, "--log-time takes no value"},
        {{"--script", "-"}, "", 2, "--headless"},  // a script needs --headless
        {{"--headless", "--script", "/no/such/script.txt"}, "", 2, "script.txt"},
        {{"--headless", "--assets", "/no/such/dir"}, "", 2, "/no/such/dir"},
        {{"--headless", "--script", "-"}, "wait 10\ntap 1\n", 2, "Script line 2"},
        {{"--headless", "--script", "-"}, "shot a\n", 2, "--shots"},
        {{"--headless", "--script", "-", "--shots", "/proc/no-such-place"}, "shot a\n", 1, ""},
    };
    auto dir = testfiles::freshDir("e2e-bad-input");
    int i = 0;
    for (const auto& c : cases) {
        // Each case runs in its own numbered directory, so the output files of one are not
        // overwritten by the next.
        RunResult r = run(dir / std::to_string(i++), c.args, c.script);
        std::string shown = c.args.empty() ? "" : c.args[0];
        EXPECT_EQ(r.status, c.status) << shown << "\n" << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
}
