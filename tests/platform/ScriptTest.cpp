// The headless script language: parsing, errors naming the line, and shots.

#include <gtest/gtest.h>

#include <cstring>

#include <sstream>

#include "TestDirectory.hpp"
#include "platform/Errors.hpp"
#include "platform/app/Application.hpp"
#include "platform/app/HeadlessRunner.hpp"
#include "platform/app/ScriptRunner.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/display/Shape.hpp"
#include "platform/display/Stage.hpp"
#include "platform/time/Clock.hpp"

using namespace platform;

namespace {

// Lets a ScriptError pass through to the caller, which is what the tests of bad lines catch.
std::vector<ScriptCommand> parse(const std::string& text) {
    std::istringstream in(text);
    return parseScript(in);
}

}  // namespace

TEST(ScriptParseTest, ReadsEveryCommandWithItsLine) {
    auto commands = parse(
        "# a comment line\n"
        "\n"
        "wait 500   # half a second\r\n"
        "tap 10 20.5\n"
        "drag 1 2 3 4 250\n"
        "swipe left\n"
        "key back\n"
        "key space\n"
        "tilt -0.25 0 1\n"
        "  deactivate\n"
        "activate\n"
        "exit-request\n"
        "shot menu-1.final\n");
    ASSERT_EQ(commands.size(), 11u);
    EXPECT_EQ(commands[0].line, 3);
    EXPECT_EQ(commands[0].verb, "wait");
    EXPECT_EQ(commands[0].numbers, std::vector<double>{500});
    EXPECT_EQ(commands[1].numbers, (std::vector<double>{10, 20.5}));
    EXPECT_EQ(commands[2].numbers, (std::vector<double>{1, 2, 3, 4, 250}));
    EXPECT_EQ(commands[3].word, "left");
    EXPECT_EQ(commands[5].word, "space");
    EXPECT_EQ(commands[6].numbers, (std::vector<double>{-0.25, 0, 1}));
    EXPECT_EQ(commands[7].verb, "deactivate");
    EXPECT_EQ(commands[10].word, "menu-1.final");
    EXPECT_EQ(commands[10].line, 13);
}

TEST(ScriptParseTest, AByteOrderMarkBeforeTheFirstLineIsNoPartOfIt) {
    const auto commands = parse("\xEF\xBB\xBFwait 10\ntap 1 2\n");
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].verb, "wait");
    EXPECT_EQ(commands[0].numbers, std::vector<double>{10});
    // The comment sign must still be recognised as the first character once the mark is skipped;
    // otherwise this line would be an unknown command.
    EXPECT_EQ(parse("\xEF\xBB\xBF# only a comment\n").size(), 0u);
}

// Each case pairs one bad line with a part of the message it must produce. The times just outside
// the range, -5 and 3600001, pin both ends of the limit, and the shot names cover separators, a
// parent path and a leading dot.
TEST(ScriptParseTest, BadLinesAreNamedBeforeAnythingRuns) {
    struct Case {
        const char* line;
        const char* says;
    } cases[] = {
        {"jump 1 2", "unknown command \"jump\""},
        {"wait", "expected \"wait MS\""},
        {"wait 1 2", "expected \"wait MS\""},
        {"wait -5", "takes a time from 0 to 3600000 ms"},
        {"wait 3600001", "takes a time from 0 to 3600000 ms"},
        {"wait soon", "\"soon\" is not a number"},
        {"wait 1e999", "is not a number"},
        {"wait nan", "is not a number"},
        {"tap 10", "expected \"tap X Y\""},
        {"tap 10 20px", "\"20px\" is not a number"},
        {"drag 1 2 3 4", "expected \"drag X1 Y1 X2 Y2 MS\""},
        {"drag 1 2 3 4 -1", "takes a time from 0"},
        {"swipe up", "swipe goes left or right"},
        {"swipe", "expected \"swipe left|right\""},
        {"key", "expected \"key NAME\""},
        {"tilt 1 2", "expected \"tilt X Y Z\""},
        {"activate now", "expected \"activate\""},
        {"shot", "expected \"shot NAME\""},
        {"shot ../escape", "plain file name"},
        {"shot sub/dir", "plain file name"},
        {"shot /etc/passwd", "plain file name"},
        {"shot .hidden", "plain file name"},
        {"shot a\\b", "plain file name"},
    };
    for (const auto& c : cases) {
        // The bad line stands third, after a valid command and a comment, so the reported line
        // must count both. The valid line after it must not hide the error.
        std::string script = "wait 10\n# fine so far\n" + std::string(c.line) + "\nwait 10\n";
        try {
            parse(script);
            ADD_FAILURE() << "accepted: " << c.line;
        } catch (const ScriptError& e) {
            EXPECT_EQ(e.line(), 3) << c.line;
            std::string what = e.what();
            EXPECT_NE(what.find("line 3"), std::string::npos) << what;
            EXPECT_NE(what.find(c.says), std::string::npos) << c.line << " -> " << what;
        }
    }
}

// Readable UTF-8 stays as it is, while control characters and broken bytes appear as \x escapes,
// and quotes and backslashes gain a backslash. The last case is 8 << 20 = 8388608 bytes long and
// may show only its first 40.
TEST(ScriptParseTest, BadTextIsShownEscapedAndCutToAReadableLength) {
    using namespace std::string_literals;
    struct Case {
        // Held as std::string because one case contains a NUL: the s suffix keeps the literal's
        // full length, where a plain literal would end at the NUL.
        std::string line;
        std::string says;
    } cases[] = {
        {"wa\0it 10"s, "unknown command \"wa\\x00it\""},
        {"\x1b[2J\x1b]0;gone\x07 1"s, "unknown command \"\\x1b[2J\\x1b]0;gone\\x07\""},
        {"swipe t\xc3\xbcr", "not \"t\xc3\xbcr\""},
        {"swipe \xff\xc2\x9b\xc3", "not \"\\xff\\xc2\\x9b\\xc3\""},
        {"swipe a\"b\\c", "not \"a\\\"b\\\\c\""},
        {"tap 1 2\x7f", "\"2\\x7f\" is not a number"},
        {"wait 99999999999", "not \"99999999999\""},
        {std::string(8 << 20, 'x'),
         "unknown command \"" + std::string(40, 'x') + "\" (cut; 8388608 bytes in all)"},
    };
    for (const auto& c : cases) {
        try {
            parse("wait 10\n" + c.line + "\n");
            // Cut here too, so that a failure with the 8 MB line does not flood the test output.
            ADD_FAILURE() << "accepted: " << c.line.substr(0, 40);
        } catch (const ScriptError& e) {
            const std::string what = e.what();
            EXPECT_EQ(what.size(), std::strlen(e.what())) << "a NUL cuts the message";
            EXPECT_NE(what.find(c.says), std::string::npos) << what;
            EXPECT_LT(what.size(), 200u);
            // The cast matters where char is signed: the bytes of a kept UTF-8 letter would
            // otherwise be negative and count as control characters below 0x20.
            for (char ch : what)
                EXPECT_FALSE(static_cast<unsigned char>(ch) < 0x20 || ch == 0x7f) << what;
        }
    }
}

TEST(ScriptRunTest, ShotsWithoutADirectoryAreRefusedUpFront) {
    auto commands = parse("wait 10\nshot a\n");
    try {
        checkShots(commands, std::nullopt);
        FAIL();
    } catch (const ScriptError& e) {
        EXPECT_EQ(e.line(), 2);
    }
    RunOptions options;
    HeadlessRunner runner(options);
    // The wait of 10 ms comes before the shot, so a clock still at 0 afterwards proves that the
    // shots are checked before the first command runs.
    EXPECT_THROW(runScript(runner, commands, std::nullopt), ScriptError);
    EXPECT_EQ(runner.clock().now(), 0);  // nothing ran
}

TEST(ScriptRunTest, ShotsAreWrittenIntoTheDirectory) {
    RunOptions options;
    options.width = 120;
    options.height = 192;
    HeadlessRunner runner(options);
    auto box = std::make_shared<Shape>();
    box->fillRect({10, 20, 30, 40}, 0xFFFF0000);
    runner.stage().addChild(box);
    auto dir = testfiles::freshDir("script-shots") / "made";  // made by the run
    runScript(runner, parse("shot first\nwait 100\nshot second\n"), dir);
    for (const char* name : {"first.png", "second.png"}) {
        auto png = BitmapData::loadPng(dir / name);
        EXPECT_EQ(png->width(), 120);
        EXPECT_EQ(png->height(), 192);
        // The box covers x 10..40 and y 20..60, so (25, 40) lies inside it and (5, 5) outside.
        // Outside, only the colour channels are compared and alpha is left open.
        EXPECT_EQ(png->getPixel(25, 40), 0xFFFF0000u);
        EXPECT_EQ(png->getPixel(5, 5) & 0x00FFFFFF, 0u);
    }
    // Only the wait moves the clock; taking the two shots adds no time.
    EXPECT_EQ(runner.clock().now(), 100);
}

// Listeners note what reaches the application, so the list shows both the order of the commands
// and where the run ended.
TEST(ScriptRunTest, CommandsDriveTheRunnerAndStopAtTheGamesExit) {
    RunOptions options;
    HeadlessRunner runner(options);
    std::vector<std::string> seen;
    runner.app()
        .addListener(ev::KEY_DOWN,
                     [&](Event& e) {
                         seen.push_back("key " + asText(e.value()));
                         e.preventDefault();
                         // The key arrives at 50 ms, after the first wait, and the exit follows
                         // 100 ms later. That falls inside the wait of 1000, which ends at 150,
                         // and the command after it never runs.
                         if (asText(e.value()) == "q")
                             runner.clock().after(100, [&] { runner.app().exit(7); }).release();
                     })
        .release();
    runner.app()
        .addListener(ev::DEACTIVATE, [&](Event&) { seen.push_back("deactivate"); })
        .release();
    runner.app()
        .addListener(ev::EXITING,
                     [&](Event& e) {
                         // The request is cancelled here and the run goes on: the later key q is
                         // still seen, and the exit status is the 7 given to exit.
                         seen.push_back("exit request");
                         e.preventDefault();
                     })
        .release();
    runScript(runner,
              parse("key back\ndeactivate\nexit-request\nwait 50\nkey q\nwait 1000\nkey late\n"),
              std::nullopt);
    EXPECT_EQ(seen, (std::vector<std::string>{"key back", "deactivate", "exit request", "key q"}));
    EXPECT_TRUE(runner.exited());
    EXPECT_EQ(runner.exitStatus(), 7);
    EXPECT_EQ(runner.clock().now(), 150);  // the wait stopped at the exit
}
