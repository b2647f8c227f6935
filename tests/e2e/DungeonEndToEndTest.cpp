// The dungeon through the real binary, headless, reached by the main menu's dungeon button
// from a seeded saved state: the select dialog without a prisoner, the prisoner hanging,
// and a held tool ending in a faint or a death at its frame.

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "ScriptedRunTest.hpp"
#include "action/model/SqlProxy.hpp"
#include "models/StoredSchema.hpp"
#include "platform/display/BitmapData.hpp"

namespace tantrum::e2e {
namespace {

namespace fs = std::filesystem;

/// A log line "<ms> Sent <name>" split into its time and its text.
struct TimedLine {
    double ms;
    std::string text;
};

std::vector<TimedLine> timed(const BinaryRun& run) {
    std::vector<TimedLine> lines;
    for (const std::string& line : run.lines) {
        std::istringstream in(line);
        TimedLine t;
        in >> t.ms;
        std::getline(in >> std::ws, t.text);
        lines.push_back(t);
    }
    return lines;
}

/// The time of the first line reading `text` at or after `fromMs`, or -1.
double firstAt(const std::vector<TimedLine>& lines, const std::string& text, double fromMs) {
    for (const TimedLine& l : lines)
        if (l.ms >= fromMs && l.text == text)
            return l.ms;
    return -1;
}

/// Whether a line is the held fire's own treatment: its loop sound commands and the screams.
bool treatmentLine(const std::string& text) {
    return text.rfind(R"(Sent PlaySound "EffectsFireSound)", 0) == 0 ||
           text.rfind("Sent PlayScream", 0) == 0;
}

class DungeonEndToEndTest : public ScriptedRunTest {
  protected:
    /// When the finger goes down in dungeon-hold-fire.txt, and the frame 153 frames later.
    static constexpr double PRESS_MS = 4000;
    static constexpr double END_MS = PRESS_MS + 153 * 1000.0 / 30;

    /// A saved state with every switch on and `prisoner` stored (-1: none) with its health
    /// and clothes.
    void storePrisoner(int prisoner, double health, int clothes) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(database().c_str(), &db), SQLITE_OK);
        const std::string sql = test::PRISONER_SCHEMA + ";" + test::SETTINGS_SCHEMA +
                                ";INSERT INTO settings VALUES (0, 1, 1, 1);"
                                "INSERT INTO prisoner VALUES (0, " +
                                std::to_string(prisoner) + ", " + std::to_string(health) + ", " +
                                std::to_string(clothes) + ", 1700000000000.0);";
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    }

    BinaryRun play(const std::string& scriptName, int seed) const {
        return ScriptedRunTest::play(
            scriptName, {"--log-time", "--log-bodies", "--seed", std::to_string(seed)});
    }
};

TEST_F(DungeonEndToEndTest, WithNoPrisonerTheSelectDialogsOkLeadsToTheSelection) {
    storePrisoner(-1, -1, -1);
    const BinaryRun run = play("dungeon-select-first.txt", 3);
    ASSERT_EQ(run.status, 0) << run.errors;
    const auto lines = timed(run);
    EXPECT_EQ(firstAt(lines, R"(Sent SwitchView {"view":"ViewGame"})", 3000), 3000);
    // OK (at 3900) switches to the selection screen with the wooden sound.
    EXPECT_EQ(firstAt(lines, R"(Sent SwitchView {"view":"ViewCharacter"})", 3001), 3900);
    EXPECT_EQ(firstAt(lines, R"(Sent CharacterViewShow {"transition":"transitionRight"})", 3001),
              3900);
    EXPECT_EQ(firstAt(lines, R"(Sent PlaySound "BtnWoodenSound")", 3001), 3900);
    expectShots({"dungeon-select-dialog", "selection-after-ok"});
    EXPECT_NE(bytesOf(shot("dungeon-select-dialog")), bytesOf(shot("selection-after-ok")));
}

TEST_F(DungeonEndToEndTest, WithAPrisonerStoredItHangsAndCanBeFlungAndTilted) {
    storePrisoner(3, 70, 1);
    const BinaryRun run = play("dungeon-hang.txt", 3);
    ASSERT_EQ(run.status, 0) << run.errors;
    const auto lines = timed(run);
    EXPECT_EQ(firstAt(lines, R"(Sent GameViewShow {"transition":"transitionLeft"})", 3000), 3000);
    // No dialog and no end: no sound after the menu's button.
    for (const TimedLine& l : lines) {
        if (l.ms > 3000) {
            EXPECT_EQ(l.text.rfind("Sent PlaySound", 0), std::string::npos) << l.text;
        }
    }
    expectShots({"dungeon-hanging", "dungeon-flung", "dungeon-tilted"});
    EXPECT_NE(bytesOf(shot("dungeon-hanging")), bytesOf(shot("dungeon-flung")));
    EXPECT_NE(bytesOf(shot("dungeon-flung")), bytesOf(shot("dungeon-tilted")));
}

TEST_F(DungeonEndToEndTest, LeftAloneForAMinuteTheDungeonAndTheCarouselStandStill) {
    storePrisoner(3, 70, 1);
    const BinaryRun run = play("still-screens.txt", 3);
    ASSERT_EQ(run.status, 0) << run.errors;
    expectShots({"dungeon-still-a", "dungeon-still-b", "selection-still-a", "selection-still-b"});
    EXPECT_EQ(bytesOf(shot("dungeon-still-a")), bytesOf(shot("dungeon-still-b")));
    EXPECT_EQ(bytesOf(shot("selection-still-a")), bytesOf(shot("selection-still-b")));
    EXPECT_NE(bytesOf(shot("dungeon-still-a")), bytesOf(shot("selection-still-a")));
}

TEST_F(DungeonEndToEndTest, HeldFireKillsAtFrame153AndClearsTheStoredPrisoner) {
    storePrisoner(0, -1, -1);
    const BinaryRun run = play("dungeon-hold-fire.txt", 1);
    ASSERT_EQ(run.status, 0) << run.errors;
    const auto lines = timed(run);
    const std::vector<std::string> kill = {R"(Sent CharacterViewSetPrisoner {"prisoner":-1})",
                                           R"(Sent SetClothes {"clothes":-1})",
                                           R"(Sent SetHealth {"health":-1})",
                                           R"(Sent SetTime {"time":-1})",
                                           R"(Sent PlaySound "DialogSound")",
                                           R"(Sent PlaySound "DeadSound")"};
    std::vector<std::string> afterPress;
    for (const TimedLine& l : lines)
        if (l.ms >= PRESS_MS && !treatmentLine(l.text)) {
            EXPECT_EQ(l.ms, END_MS) << l.text;
            afterPress.push_back(l.text);
        }
    EXPECT_EQ(afterPress, kill);
    expectShots({"dungeon-hanging", "dungeon-after-hold", "dungeon-end-dialog"});
}

TEST_F(DungeonEndToEndTest, HeldFireFaintsAtFrame153AndKeepsThePrisoner) {
    storePrisoner(0, -1, -1);
    // A seed whose draw at the end faints (the held fire's shaking and screams draw first).
    const BinaryRun run = play("dungeon-hold-fire.txt", 20);
    ASSERT_EQ(run.status, 0) << run.errors;
    const auto lines = timed(run);
    // The dialog's sound and the clock's tick, and nothing stored.
    std::vector<std::string> afterPress;
    for (const TimedLine& l : lines)
        if (l.ms >= PRESS_MS && !treatmentLine(l.text)) {
            EXPECT_EQ(l.ms, END_MS) << l.text;
            afterPress.push_back(l.text);
        }
    EXPECT_EQ(afterPress, (std::vector<std::string>{R"(Sent PlaySound "DialogSound")",
                                                    R"(Sent PlaySound "TicTacSound")"}));
    expectShots({"dungeon-hanging", "dungeon-after-hold", "dungeon-end-dialog"});
}

}  // namespace
}  // namespace tantrum::e2e
