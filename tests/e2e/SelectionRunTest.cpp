// The prisoner selection through the real binary, headless, from a fresh data directory:
// menu, prisoner button, swipes to the girlfriend, select, start; what the exit saves; and
// a second run that opens the selection on her again, selected.

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "ScriptedRunTest.hpp"
#include "action/model/SqlProxy.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/display/Geometry.hpp"

namespace tantrum {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

/// The stored current prisoner of a database file, or "no row".
std::string storedPrisoner(const fs::path& file) {
    return e2e::storedRow(file, "SELECT current FROM prisoner WHERE id = 0");
}

/// The share of pixels in `r` that differ between two pictures.
double differing(const platform::BitmapData& a, const platform::BitmapData& b,
                 const platform::Rect& r) {
    int differ = 0, all = 0;
    for (int y = static_cast<int>(r.y); y < r.y + r.h; ++y)
        for (int x = static_cast<int>(r.x); x < r.x + r.w; ++x, ++all)
            differ += a.getPixel(x, y) != b.getPixel(x, y);
    return all ? static_cast<double>(differ) / all : 0;
}

/// Where `line` first appears in `lines` at or after `from`, or lines.size().
std::size_t find(const Lines& lines, const std::string& line, std::size_t from = 0) {
    const auto it = std::find(lines.begin() + static_cast<std::ptrdiff_t>(from), lines.end(), line);
    return static_cast<std::size_t>(it - lines.begin());
}

class SelectionRunTest : public e2e::ScriptedRunTest {
  protected:
    e2e::BinaryRun play(const std::string& script, const std::string& runName) const {
        return ScriptedRunTest::play(script, {"--log-bodies", "--seed", "5"}, runName);
    }
    std::shared_ptr<platform::BitmapData> picture(const std::string& name) const {
        return platform::BitmapData::loadPng(shot(name));
    }
};

TEST_F(SelectionRunTest, GirlfriendChosenByTapsIsPlayedSavedAndFoundAgainSelected) {
    const e2e::BinaryRun first = play("selection-girlfriend.txt", "first");
    ASSERT_EQ(first.status, 0) << first.errors;
    EXPECT_EQ(first.errors, "");
    const Lines& log = first.lines;
    const std::size_t shown =
        find(log, R"(Sent CharacterViewShow {"transition":"transitionLeft"})");
    ASSERT_LT(shown, log.size()) << "the prisoner button did not lead to the selection";
    EXPECT_EQ(log[shown + 1], R"(Sent CharacterViewSetPrisoner {"prisoner":-1})");
    // Select publishes the girlfriend and stamps the time; start stamps it again and
    // switches to the dungeon, which is shown.
    const std::size_t chosen = find(log, R"(Sent CharacterViewSetPrisoner {"prisoner":2})", shown);
    ASSERT_LT(chosen + 1, log.size());
    EXPECT_EQ(log[chosen + 1].rfind("Sent SetTime {", 0), 0u);
    std::size_t toGame = chosen + 2;
    while (toGame < log.size() && log[toGame].rfind("Sent SetTime {", 0) != 0)
        ++toGame;
    ASSERT_LT(toGame + 1, log.size());
    EXPECT_EQ(log[toGame + 1], R"(Sent SwitchView {"view":"ViewGame"})");
    EXPECT_LT(find(log, R"(Sent GameViewShow {"transition":"transitionLeft"})", chosen),
              log.size());
    EXPECT_EQ(storedPrisoner(database()), "2");

    const e2e::BinaryRun second = play("selection-reopen.txt", "second");
    ASSERT_EQ(second.status, 0) << second.errors;
    const std::size_t reshown =
        find(second.lines, R"(Sent CharacterViewShow {"transition":"transitionLeft"})");
    ASSERT_LT(reshown + 1, second.lines.size());
    // Shown with her stored, the screen publishes her again, selected.
    EXPECT_EQ(second.lines[reshown + 1], R"(Sent CharacterViewSetPrisoner {"prisoner":2})");
    const auto browsing = picture("selection-first");
    const auto girlfriend = picture("selection-girlfriend");
    const auto selected = picture("selection-selected");
    const auto reopened = picture("selection-reopened");
    // The buttons' row and the question show the selected state, as after the select...
    const platform::Rect buttons{60, 1040, 680, 104}, question{80, 170, 640, 86};
    EXPECT_LT(differing(*reopened, *selected, buttons), 0.01);
    EXPECT_LT(differing(*reopened, *selected, question), 0.01);
    EXPECT_GT(differing(*reopened, *browsing, buttons), 0.2);
    // ... and the name plate is the girlfriend's, grown with her table.
    const platform::Rect plate{260, 420, 280, 40};
    EXPECT_LT(differing(*reopened, *selected, plate), 0.01);
    EXPECT_GT(differing(*girlfriend, *browsing, {250, 440, 300, 30}), 0.05);
}

}  // namespace
}  // namespace tantrum
