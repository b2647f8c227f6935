// The settings screen: its rows and their faces, what each switch publishes and changes at
// once, and what reaches the saved state.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "MenusFixture.hpp"
#include "action/ApplicationFacade.hpp"
#include "action/model/vo/SqlVO.hpp"
#include "action/view/components/menuview/ExitDialog.hpp"
#include "action/view/components/menuview/MenuView.hpp"
#include "action/view/components/navigation/TopBar.hpp"
#include "action/view/components/settingsview/SettingsMusicBtns.hpp"
#include "action/view/components/settingsview/SettingsOffBtn.hpp"
#include "action/view/components/settingsview/SettingsOnBtn.hpp"
#include "action/view/components/settingsview/SettingsScreamsBtns.hpp"
#include "action/view/components/settingsview/SettingsSoundBtns.hpp"
#include "action/view/components/settingsview/SettingsView.hpp"
#include "platform/app/TempPath.hpp"
#include "platform/audio/FakeAudio.hpp"
#include "platform/display/Bitmap.hpp"

namespace tantrum::testing {
namespace {

using Lines = std::vector<std::string>;

// Drives the running game through taps on the settings screen and compares the button faces, the
// logged notifications, the stored record and the audio that result. A test starts a run to the
// main menu and switches to the screen; press() then taps one button and hands back the log lines
// that tap added. The parameterised suite checks one switch per run against a table of expected
// values. The storage suite repeats runs on a single data directory to see which changes outlive a
// run.
enum class Row { Sounds, Screams, Music };

class SettingsTest : public MenusFixture {
  protected:
    static SettingsView& screen() { return *SettingsView::getInstance(); }
    // Music is the default branch, so every path returns a row; a row added to the enum needs a
    // case of its own, or it would get the music buttons.
    static SettingsBtns& row(Row r) {
        switch (r) {
            case Row::Sounds:
                return *screen().soundBtns();
            case Row::Screams:
                return *screen().screamsBtns();
            default:
                return *screen().musicBtns();
        }
    }
    /// Taps a row's on (true) or off button and returns the debug log it caused.
    Lines press(Row r, bool on) {
        // The mark is taken before the tap, so the lines returned are those logged from the tap
        // onwards and none from the start of the run.
        const std::size_t mark = logSize();
        if (on)
            tapOn(*row(r).onBtn());
        else
            tapOn(*row(r).offBtn());
        return logFrom(mark);
    }
    /// The identity of the picture a button shows now.
    static std::string shownFace(const AbstractBtn& btn, const char* out, const char* over) {
        // A button is readable only when exactly one of its two faces is visible. Both or neither
        // gives "?", which matches no expected face and so fails the comparison.
        const auto* ownOut = btn.outFace()->visible() ? btn.outFace().get() : nullptr;
        const auto* ownOver = btn.overFace()->visible() ? btn.overFace().get() : nullptr;
        if (ownOut && !ownOver)
            return out;
        if (ownOver && !ownOut)
            return over;
        return "?";
    }
    static std::string onFace(Row r) {
        return shownFace(*row(r).onBtn(), SettingsOnBtn::OUT_FACE, SettingsOnBtn::OVER_FACE);
    }
    static std::string offFace(Row r) {
        return shownFace(*row(r).offBtn(), SettingsOffBtn::OUT_FACE, SettingsOffBtn::OVER_FACE);
    }
    // Counts starts of the music, not whether it sounds now; tests compare the count before and
    // after a switch to see a restart.
    int musicPlays() const {
        int n = 0;
        for (const auto& name : runner().audio().played())
            n += name == "musicSound";
        return n;
    }
    // Joins the channels still playing to the recorded calls by channel number. The call that
    // started the music must still be in that list, so the calls must not be cleared before
    // asking.
    bool musicPlaying() const {
        for (int channel : runner().audio().playingChannels())
            for (const auto& call : runner().audio().calls())
                if (call.channel == channel && call.name == "musicSound")
                    return true;
        return false;
    }
    // run() is not const, so the cast lets the const audio helpers above reach the runner.
    platform::HeadlessRunner& runner() const { return const_cast<SettingsTest*>(this)->run(); }
    static const Lines SET_AND_ALLOW;
};

// The lines are compared as a whole vector, so their order counts: the settings go out first, then
// the three permissions in row order.
const Lines SettingsTest::SET_AND_ALLOW = {"Sent SettingsViewSetSettings", "Sent AllowSounds",
                                           "Sent AllowScreams", "Sent AllowMusic"};

TEST_F(SettingsTest, RowsStackUnderTheTopBarWithTheirButtonsBesideTheLabels) {
    startToMenu();
    switchTo("ViewSettings");
    const double bar = screen().topBar()->barHeight();
    double bottom = bar;
    for (Row r : {Row::Sounds, Row::Screams, Row::Music}) {
        SettingsBtns& btns = row(r);
        EXPECT_EQ(btns.x(), 400);
        // Each y is cut to whole pixels. With a bar 100 px high the first row would stand at
        // trunc(125.6) = 125.
        EXPECT_EQ(btns.y(), std::trunc(bottom + 25.6));  // 0.02 x 1280 below the one above
        EXPECT_EQ(btns.onBtn()->x(), 80);                // 0.1 x 800
        EXPECT_EQ(btns.onBtn()->y(), 32);                // 0.025 x 1280
        // The off button follows the on button's picture width with a gap of 8 px, so new artwork
        // moves it.
        EXPECT_EQ(btns.offBtn()->x(), 80 + btns.onBtn()->width() + 8);
        EXPECT_EQ(btns.offBtn()->y(), 32);
        // The next row is measured from this row's truncated y, so the dropped fractions do not
        // add up separately.
        bottom = btns.y() + btns.height();
    }
    EXPECT_LT(bottom, 1280);
}

TEST_F(SettingsTest, RowsShowTheStoredStatesThroughTheButtonFaceRule) {
    startToMenu();
    switchTo("ViewSettings");
    for (Row r : {Row::Sounds, Row::Screams, Row::Music}) {
        // The button in force shows its out face and the other one its over face, for both states.
        EXPECT_EQ(row(r).state(), "StateOn");
        EXPECT_EQ(onFace(r), "SettingsViewOnBtnOut");
        EXPECT_EQ(offFace(r), "SettingsViewOffBtnOver");
    }
    press(Row::Screams, false);
    EXPECT_EQ(row(Row::Screams).state(), "StateOff");
    EXPECT_EQ(onFace(Row::Screams), "SettingsViewOnBtnOver");
    EXPECT_EQ(offFace(Row::Screams), "SettingsViewOffBtnOut");
    // Held down, a selected button shows its resting face.
    const auto p = middleOf(*row(Row::Screams).onBtn());
    // The face changes on the press alone, before the release has switched the row.
    run().down(p.x, p.y);
    EXPECT_EQ(onFace(Row::Screams), "SettingsViewOnBtnOut");
    run().up(p.x, p.y);
    EXPECT_EQ(onFace(Row::Screams), "SettingsViewOnBtnOut");
    EXPECT_EQ(row(Row::Screams).state(), "StateOn");

    // Every show takes the values from the record again.
    row(Row::Music).setState("StateOff");
    // setState above went round the tap, so the record still holds music as 1 and showing the
    // screen again must undo it.
    switchTo("ViewMenu");
    switchTo("ViewSettings");
    EXPECT_EQ(row(Row::Music).state(), "StateOn");
    EXPECT_EQ(offFace(Row::Music), "SettingsViewOffBtnOver");
}

// One tap and the three stored values expected after it.
struct SwitchCase {
    const char* name;
    Row row;
    bool on;
    double sounds, screams, music;
    // False for SoundsOff alone: its click is still published, but by then sounds is 0 and nothing
    // is heard.
    bool click;  // "BtnSettingsSound" plays
};

class SettingsSwitchTest : public SettingsTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(SettingsSwitchTest, PublishesTheRowsThenTheAllowsThenTheClickAfterTheyApply) {
    const SwitchCase& c = GetParam();
    auto& game = startToMenu();
    switchTo("ViewSettings");
    // Drops what was played on the way here, so the count at the end covers this tap.
    game.audio().clearCalls();

    Lines expected = SET_AND_ALLOW;
    expected.push_back("Sent PlaySound");
    // Comparing the whole list also proves that the tap logged nothing else.
    EXPECT_EQ(press(c.row, c.on), expected);
    const platform::Record values{{"sounds", c.sounds}, {"screams", c.screams}, {"music", c.music}};
    ASSERT_EQ(notes("SettingsViewSetSettings").size(), 1u);
    // A single row was tapped, yet the body carries all three values.
    EXPECT_EQ(platform::asRecord(notes("SettingsViewSetSettings")[0].body), values);
    EXPECT_EQ(platform::asNumber(notes("AllowSounds").back().body), c.sounds);
    EXPECT_EQ(platform::asNumber(notes("AllowScreams").back().body), c.screams);
    EXPECT_EQ(platform::asNumber(notes("AllowMusic").back().body), c.music);
    // The notification's text starts with a capital B, while the name the audio plays starts with
    // a small one.
    EXPECT_EQ(platform::asText(notes("PlaySound").back().body), "BtnSettingsSound");
    EXPECT_EQ(record().sounds, c.sounds);
    EXPECT_EQ(record().screams, c.screams);
    EXPECT_EQ(record().music, c.music);
    const Lines played = game.audio().played();
    EXPECT_EQ(std::count(played.begin(), played.end(), "btnSettingsSound"), c.click ? 1 : 0);
}

// A run begins with all three values at 1, so the "Again" cases tap a button already in force: the
// values stay, but the notifications and the click still go out. The names become part of the test
// names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Switches, SettingsSwitchTest,
    ::testing::Values(SwitchCase{"SoundsOff", Row::Sounds, false, 0, 1, 1, false},
                      SwitchCase{"ScreamsOff", Row::Screams, false, 1, 0, 1, true},
                      SwitchCase{"MusicOff", Row::Music, false, 1, 1, 0, true},
                      SwitchCase{"SoundsOnAgain", Row::Sounds, true, 1, 1, 1, true},
                      SwitchCase{"MusicOnAgain", Row::Music, true, 1, 1, 1, true}),
    [](const ::testing::TestParamInfo<SwitchCase>& info) { return info.param.name; });

TEST_F(SettingsTest, SoundsBackOnClicksAndTheClickOfTheSwitchOffStaysSilent) {
    auto& game = startToMenu();
    switchTo("ViewSettings");
    press(Row::Sounds, false);
    // Cleared between the two taps, so the list below holds what the second one plays and nothing
    // earlier.
    game.audio().clearCalls();
    press(Row::Sounds, true);
    EXPECT_EQ(game.audio().played(), Lines{"btnSettingsSound"});
}

TEST_F(SettingsTest, MusicStopsAndStartsAgainAtOnce) {
    startToMenu();
    switchTo("ViewSettings");
    ASSERT_TRUE(musicPlaying());
    press(Row::Music, false);
    EXPECT_FALSE(musicPlaying());
    // Counted after the stop; switching on must then add exactly one play, which shows the music
    // is started afresh.
    const int plays = musicPlays();
    press(Row::Music, true);
    EXPECT_TRUE(musicPlaying());
    EXPECT_EQ(musicPlays(), plays + 1);
}

TEST_F(SettingsTest, SwitchesWorkWhileTheScreenSlidesIn) {
    auto& game = startToMenu();
    // Publishes the switch directly and advances 300 ms, so that the tap comes before the slide
    // has ended.
    ApplicationFacade::getInstance().publish(
        "SwitchView", platform::Record{{"view", std::string("ViewSettings")}});
    game.advance(300);
    ASSERT_TRUE(screen().sliding());
    EXPECT_EQ(first(press(Row::Screams, false)), "Sent SettingsViewSetSettings");
    EXPECT_EQ(record().screams, 0);
}

// Holds one directory for the whole test, so that a later run finds what an earlier one saved.
class SettingsStorageTest : public SettingsTest {
  protected:
    void SetUp() override { dataDir_ = platform::TempPath::directory("tantrum-menus-settings-"); }
    std::filesystem::path dir() const { return dataDir_->path(); }
    /// Starts a run on the shared data directory up to the settings screen.
    void startToSettings() {
        startToMenu(0, 0, dir());
        switchTo("ViewSettings");
    }
    // Optional because SetUp creates it; dir() must not be called before that.
    std::optional<platform::TempPath> dataDir_;
};

TEST_F(SettingsStorageTest, AChangeIsLostWhenKilledKeptThroughTheExitDialogAndAppliedNextRun) {
    startToSettings();
    press(Row::Music, false);
    // Ends the run without the exit dialog, so the music change just made must not reach the next
    // run.
    kill();

    startToSettings();
    EXPECT_EQ(record().music, 1);
    EXPECT_EQ(row(Row::Music).state(), "StateOn");
    press(Row::Music, false);
    press(Row::Screams, false);
    switchTo("ViewMenu");
    run().key("back");
    run().advance(100);
    tapOn(*MenuView::getInstance()->dialog()->exitBtn());
    run().advance(200);
    // The exit has to have gone through before kill(), or the run would end as the first one did
    // and save nothing.
    ASSERT_TRUE(run().exited());
    kill();

    startToMenu(0, 0, dir());
    EXPECT_EQ(record().sounds, 1);
    EXPECT_EQ(record().screams, 0);
    EXPECT_EQ(record().music, 0);
    // The stored 0 applies from the start: the music is not even begun and then stopped on the way
    // to the menu.
    EXPECT_EQ(musicPlays(), 0);
    switchTo("ViewSettings");
    EXPECT_EQ(row(Row::Music).state(), "StateOff");
    EXPECT_EQ(row(Row::Screams).state(), "StateOff");
    EXPECT_EQ(row(Row::Sounds).state(), "StateOn");
}

}  // namespace
}  // namespace tantrum::testing
