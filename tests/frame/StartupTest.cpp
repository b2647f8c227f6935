// The start-up sequence of a whole headless run: its debug log, its times, the screens it
// builds and the music it starts.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "GameFixture.hpp"
#include "StartupLog.hpp"
#include "action/ApplicationFacade.hpp"
#include "action/Main.hpp"
#include "action/model/vo/BitmapCatalogue.hpp"
#include "action/view/ApplicationMediator.hpp"
#include "action/view/components/characterview/CharacterView.hpp"
#include "action/view/components/creditsview/CreditsView.hpp"
#include "action/view/components/gameview/GameView.hpp"
#include "action/view/components/helpview/HelpView.hpp"
#include "action/view/components/menuview/MenuView.hpp"
#include "action/view/components/settingsview/SettingsView.hpp"
#include "action/view/components/splashview/SplashView.hpp"
#include "platform/app/DebugLog.hpp"
#include "platform/audio/FakeAudio.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/display/Stage.hpp"

namespace tantrum::testing {
namespace {

// Each case picks the moment it examines by adding up its advance() calls on the virtual clock:
// the splash shows at 100 ms, the other screens are prepared at 1200 ms and the switch to the menu
// comes at 2200 ms. Moving one of those moments in the game shifts the numbers in several cases
// here, and in startupLog() too.
class StartupTest : public GameFixture {};

TEST_F(StartupTest, DebugLogOfARunUpToTheMainMenuWithItsTimes) {
    startToMenu();
    const auto lines = logFrom(0);
    // Read with the same index as the lines, so entry i of both lists has to belong to the same
    // log entry.
    const auto& times = logTimes();
    const auto& expected = startupLog();
    // Stops the test on a length mismatch, since the loop indexes the log up to the expected size
    // and a shorter one would be read past its end.
    ASSERT_EQ(lines.size(), expected.size()) << ::testing::PrintToString(lines);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(lines[i], expected[i].text) << "line " << i;
        EXPECT_DOUBLE_EQ(times[i], expected[i].ms) << lines[i];
    }
}

TEST_F(StartupTest, SplashIsPlacedAtOnceFromItsOwnArtworkAndTakesNoInput) {
    auto& game = start();
    // The log has the splash shown at 100 ms but the rest of the artwork completed only at 1200
    // ms, so whatever is placed here cannot have waited for the full set.
    game.advance(100);
    auto splash = SplashView::getInstance();
    ASSERT_TRUE(splash->main());
    EXPECT_EQ(splash->parent(), splash->main());
    EXPECT_TRUE(splash->visible());
    EXPECT_EQ(splash->x(), 0);
    // The splash is simply there, whereas the menu later starts at x = 800 and slides in.
    EXPECT_FALSE(splash->sliding());
    EXPECT_FALSE(splash->mouseEnabled());
    EXPECT_FALSE(splash->mouseChildren());
    // The prepared bitmaps themselves, laid out on the 800 x 1280 stage.
    EXPECT_EQ(splash->back(), splash->graphicsDataByName(SplashView::BACK));
    EXPECT_EQ(splash->back()->height(), 1280);
    EXPECT_EQ(splash->content()->x(), 200);
    EXPECT_EQ(splash->content()->y(), 362);  // 640 - 150 - 128
    EXPECT_EQ(splash->footer()->x(), 250);
    EXPECT_EQ(splash->footer()->y(), 1153);  // 1280 - 50 - 76.8, truncated
    // Only the splash has a controller yet.
    auto& hub = ApplicationFacade::getInstance();
    EXPECT_TRUE(hub.hasController("SplashViewMediator"));
    EXPECT_FALSE(hub.hasController("MenuViewMediator"));
}

/// Every pixel of a shot, row by row.
std::vector<std::uint32_t> shotPixels(platform::HeadlessRunner& game, const std::string& name) {
    const auto file = std::filesystem::path(TANTRUM_TEST_OUTPUT_DIR) / "startup" / name;
    std::filesystem::create_directories(file.parent_path());
    // The picture makes a round trip through a PNG file, so what gets compared is what was written
    // to disk, and the file stays behind to look at.
    game.shot(file);
    const auto picture = platform::BitmapData::loadPng(file);
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < picture->height(); ++y)
        for (int x = 0; x < picture->width(); ++x)
            pixels.push_back(picture->getPixel(x, y));
    // The list carries no width or height, so two of them are only comparable when the shots come
    // from a stage of the same size.
    return pixels;
}

TEST_F(StartupTest, TheSplashsPicturesShowBeforeTheSplashScreenAndLookTheSame) {
    auto& game = start();
    // The baseline at 0 ms: without it, a picture that never changed would also match the splash
    // later on.
    const auto blank = shotPixels(game, "at-start.png");
    // The artwork's workers are real threads: each step of the virtual clock leaves them
    // real time to prepare the splash's pixels in.
    for (int ms = 0; ms < 96; ms += 4) {
        // The loop makes 24 rounds, so at least 480 ms of real time pass while the virtual clock
        // only reaches 96 ms, 4 ms short of the splash screen's show.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        game.advance(4);
    }
    const auto ahead = shotPixels(game, "ahead-of-the-splash.png");
    EXPECT_EQ(currentView(), "") << "the splash screen is not shown yet";
    EXPECT_NE(ahead, blank);
    // This leads to 596 ms, well after the splash's show at 100 ms and well before the switch to
    // the menu at 2200 ms.
    game.advance(500);
    EXPECT_EQ(currentView(), "ViewSplash");
    // Compared inside EXPECT_TRUE so that a failure prints the message below and not a stretch of
    // raw pixel values.
    EXPECT_TRUE(ahead == shotPixels(game, "splash.png"))
        << "the pictures ahead differ from the splash screen's";
}

TEST_F(StartupTest, PreparedScreensAreBuiltInvisibleThenLeaveWithTheSlideToTheMenu) {
    auto& game = start();
    game.advance(1200);
    // The list shares ownership of the screens, so they can still be asked for their parent after
    // the slide has taken them off. The menu is among them, the splash is not.
    const std::vector<std::shared_ptr<AbstractView>> prepared = {
        MenuView::getInstance(),     CharacterView::getInstance(), GameView::getInstance(),
        SettingsView::getInstance(), CreditsView::getInstance(),   HelpView::getInstance()};
    for (const auto& screen : prepared) {
        EXPECT_TRUE(screen->built());
        EXPECT_FALSE(screen->visible());
        EXPECT_TRUE(screen->parent());
    }

    game.advance(1000);  // the switch to the menu
    auto menu = MenuView::getInstance();
    EXPECT_TRUE(menu->visible());
    // One stage width to the right: at 2200 ms the slide has begun but has not moved the menu yet.
    EXPECT_EQ(menu->x(), 800);
    EXPECT_TRUE(menu->sliding());
    game.advance(GameFixture::SLIDE_MS);
    EXPECT_EQ(menu->x(), 0);
    EXPECT_FALSE(menu->sliding());
    for (const auto& screen : prepared) {
        // The menu is in the list as well but has to keep its parent, which is checked at the end.
        if (screen != menu) {
            EXPECT_EQ(screen->parent(), nullptr);
        }
    }
    EXPECT_EQ(SplashView::getInstance()->parent(), nullptr);
    EXPECT_EQ(menu->parent(), menu->main());
}

TEST_F(StartupTest, MusicStartsLoudOnceTheMenuControllerExists) {
    auto& game = start();
    // One millisecond before the preparation completes. "LoudMusic" was already sent at 100 ms,
    // yet on its own it must not start a sound.
    game.advance(1199);
    EXPECT_TRUE(game.audio().played().empty());
    game.advance(1);
    // Ends the test here if the music did not start, before front() is called on the list of
    // calls.
    ASSERT_EQ(game.audio().played(), std::vector<std::string>{"musicSound"});
    EXPECT_DOUBLE_EQ(game.audio().calls().front().volume, 0.1);
    // The clock goes to 3200 ms, past the "PlayMusic" and the second "LoudMusic" at 2200 ms.
    game.advance(2000);  // the menu's "PlayMusic" does not start it twice
    EXPECT_EQ(game.audio().played(), std::vector<std::string>{"musicSound"});
}

TEST_F(StartupTest, DungeonHiddenBeforeItsFirstShowHasNoPrisonerValuesToStore) {
    // By the time the menu is up, "GameViewHide" has been sent twice, at 100 and 2200 ms, with no
    // show of the dungeon before either.
    startToMenu();
    auto dungeon = GameView::getInstance();
    // NaN stands for "no value yet". It compares unequal even to itself, so an equality check
    // could not be used.
    EXPECT_TRUE(std::isnan(dungeon->prisonerHealth()));
    EXPECT_TRUE(std::isnan(dungeon->prisonerClothes()));
}

TEST_F(StartupTest, SheetsCarryTheAtlasesReadAtTheStartAndNoFileIsReadAfterIt) {
    auto& game = start();
    // The atlas files are read once, at the boot: without them the run goes on.
    const auto atlases = FixtureAssets::dir() / "atlases";
    const auto away = FixtureAssets::dir() / "atlases-away";
    // Has to come after start(), which still needs the directory, and before the clock moves on to
    // the preparation of the screens.
    std::filesystem::rename(atlases, away);
    struct Restore {
        std::filesystem::path from, to;
        // The destructor also runs when an ASSERT below leaves the test early, so later tests find
        // the atlases back in place. It undoes the rename: "from" is the temporary path and "to"
        // the original one.
        ~Restore() { std::filesystem::rename(from, to); }
    } restore{away, atlases};
    game.advance(GameFixture::MENU_SWITCH_MS + GameFixture::SLIDE_MS);

    const auto menu = MenuView::getInstance();
    const auto& list = *menu->graphicsData();
    // Also keeps the loop below from passing without checking anything on an empty list.
    ASSERT_EQ(list.size(), BITMAP_IDENTITIES.size());
    for (const auto& entry : list) {
        // Checked both ways: a listed bitmap must carry an atlas, and one that is not listed must
        // have none.
        const bool sheet =
            std::find(BITMAPS_WITH_ATLAS_FILES.begin(), BITMAPS_WITH_ATLAS_FILES.end(),
                      entry.name) != BITMAPS_WITH_ATLAS_FILES.end();
        EXPECT_EQ(entry.atlas != nullptr, sheet) << entry.name;
        // Compares pointers, so the lookup must return the very atlas of the entry, or null where
        // the entry has none.
        EXPECT_EQ(menu->atlasByName(entry.name), entry.atlas) << entry.name;
    }
    EXPECT_EQ(menu->atlasByName("DungeonBoss")->size(), 120u);

    AtlasSheet panel = menu->sheetByName("NaviLowerMenus", 1.0);
    const auto cut = panel.cut("LeftMenu1BtnOut");
    ASSERT_NE(cut, nullptr);
    EXPECT_EQ(cut->width(), 16);
    // A pixel inside the frame, 8 in from its left and top edges, must have the colour the fixture
    // assigns to this sheet, which shows that the frame was cut from the right bitmap.
    EXPECT_EQ(cut->getPixel(8, 8), FixtureAssets::colourOf("NaviLowerMenus"));
    EXPECT_EQ(menu->sheetByName("GameViewBack", 1.0).cut("LeftMenu1BtnOut"), nullptr)
        << "a bitmap without an atlas has no frames";
}

TEST_F(StartupTest, StageIsSetUpForArtworkPreparedAtScreenSize) {
    auto& game = start();
    EXPECT_EQ(game.stage().quality(), platform::StageQuality::Low);
    // Unscaled and anchored at the top left, the stage keeps its coordinates equal to screen
    // pixels, which artwork already resized to the screen depends on.
    EXPECT_TRUE(game.stage().noScale());
    EXPECT_TRUE(game.stage().alignTopLeft());
    EXPECT_EQ(game.stage().frameRate(), 30);
}

}  // namespace
}  // namespace tantrum::testing
