// The main menu: where its buttons sit, where they lead with which sound, when they count,
// and the music it asks for.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenusFixture.hpp"
#include "action/view/components/menuview/MenuView.hpp"
#include "action/view/components/menuview/menu/MenuViewMenu.hpp"
#include "action/view/components/menuview/menu/MenuViewMenuBtn.hpp"
#include "platform/audio/FakeAudio.hpp"
#include "platform/display/Bitmap.hpp"

namespace tantrum::testing {
namespace {

using Lines = std::vector<std::string>;

class MenuTest : public MenusFixture {
  protected:
    // Looks the button up through the current MenuView on every call, so nothing is kept from one
    // run to the next. The menu must have been built by then, because it is dereferenced straight
    // away.
    static MenuViewMenuBtn& button(std::size_t place) {
        return *MenuView::getInstance()->menu()->button(place);
    }
    /// Taps the button at `place` and returns the debug log it caused.
    Lines press(std::size_t place) {
        // Marked before the tap, so an empty result means that the tap caused no log line at all,
        // which is how a dropped press is recognised.
        const std::size_t mark = logSize();
        tapOn(button(place));
        return logFrom(mark);
    }
};

struct ButtonPlace {
    int stageW, stageH;
    std::size_t place;
    const char* label;
    double x, y;  // the button's origin (its pictures' centre) on the stage
};

class MenuLayoutTest : public MenuTest, public ::testing::WithParamInterface<ButtonPlace> {};

TEST_P(MenuLayoutTest, EachButtonIsCentredAtItsOffsetFromTheStageCentreScaledByTheHeight) {
    const ButtonPlace& c = GetParam();
    startToMenu(c.stageW, c.stageH);
    const MenuViewMenuBtn& btn = button(c.place);
    // Ties the index to the button, so a changed order fails here and not just as a puzzling
    // position.
    EXPECT_EQ(btn.label(), c.label);
    // Exact comparison works because offsets are cut to whole pixels. On 500 x 800 the centre is
    // (250, 400) and the scale 800 / 1280 = 0.625, so "character" at (10, 100) from the centre
    // lands on (250 + 6, 400 + 62) = (256, 462).
    EXPECT_EQ(btn.x(), c.x);
    EXPECT_EQ(btn.y(), c.y);
    // The pictures themselves, centred on the origin.
    const auto& face = btn.outFace()->childAt(0);
    // One pixel of slack, since a picture with an odd width or height has its middle on a half
    // pixel.
    EXPECT_NEAR(face->x() + face->width() / 2, 0, 1);
    EXPECT_NEAR(face->y() + face->height() / 2, 0, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Places, MenuLayoutTest,
    ::testing::Values(ButtonPlace{800, 1280, 0, "character", 410, 740},
                      ButtonPlace{800, 1280, 1, "prison", 420, 841},
                      ButtonPlace{800, 1280, 2, "settings", 360, 942},
                      ButtonPlace{800, 1280, 3, "help", 430, 1040},
                      ButtonPlace{800, 1280, 4, "credits", 395, 1140},
                      // 0.625 of the design: 10 -> 6, 100 -> 62, -40 -> -25, 302 -> 188,
                      // -5 -> -3 (truncated toward zero), 500 -> 312.
                      ButtonPlace{500, 800, 0, "character", 256, 462},
                      ButtonPlace{500, 800, 2, "settings", 225, 588},
                      ButtonPlace{500, 800, 4, "credits", 247, 712}),
    [](const auto& info) {
        // Label and stage size together keep the names unique, as in "characterOn800x1280"; the
        // label alone occurs on both stages.
        return std::string(info.param.label) + "On" + std::to_string(info.param.stageW) + "x" +
               std::to_string(info.param.stageH);
    });

struct MenuRoute {
    std::size_t place;
    const char* view;
    const char* sound;
};

class MenuRouteTest : public MenuTest, public ::testing::WithParamInterface<MenuRoute> {};

TEST_P(MenuRouteTest, ButtonPlaysItsSoundThenLeadsToItsScreen) {
    const MenuRoute& c = GetParam();
    auto& game = startToMenu();
    // Counted before the press, so the check below can demand exactly one more sound request.
    const std::size_t sounds = notes("PlaySound").size();

    const Lines sent = press(c.place);
    // Guards the two index reads below. Further lines may follow, but the sound has to come first
    // and the switch right after it.
    ASSERT_GE(sent.size(), 2u);
    EXPECT_EQ(sent[0], "Sent PlaySound");
    EXPECT_EQ(sent[1], "Sent SwitchView");
    ASSERT_EQ(notes("PlaySound").size(), sounds + 1);
    EXPECT_EQ(platform::asText(notes("PlaySound").back().body), c.sound);
    // The start-up has already published switches of its own, so only the latest one belongs to
    // this press.
    EXPECT_EQ(platform::textField(platform::asRecord(notes("SwitchView").back().body), "view"),
              c.view);
    game.advance(SLIDE_MS);
    EXPECT_EQ(currentView(), c.view);
}

// Only the button to "ViewGame" has a sound of its own; the other four share one. The view names
// are all different, so they can serve as test names.
INSTANTIATE_TEST_SUITE_P(Routes, MenuRouteTest,
                         ::testing::Values(MenuRoute{0, "ViewCharacter", "TablePressSound"},
                                           MenuRoute{1, "ViewGame", "TableSelectedSound"},
                                           MenuRoute{2, "ViewSettings", "TablePressSound"},
                                           MenuRoute{3, "ViewHelp", "TablePressSound"},
                                           MenuRoute{4, "ViewCredits", "TablePressSound"}),
                         [](const auto& info) { return std::string(info.param.view); });

TEST_F(MenuTest, PressesCountOnlyFromTheEndOfTheSlideInToTheNextSlide) {
    auto& game = start();
    // Stops 300 ms into the menu's slide, when the buttons are on their way in but must not react
    // yet.
    game.advance(MENU_SWITCH_MS + 300);
    auto menu = MenuView::getInstance();
    // Without this, an empty log below could not be put down to the slide.
    ASSERT_TRUE(menu->sliding());
    EXPECT_TRUE(press(2).empty());

    // A whole slide's time on top of the 300 ms already spent, so the slide is certainly over.
    game.advance(SLIDE_MS);
    EXPECT_FALSE(menu->sliding());
    // first() turns an empty log into an empty text, so a dropped press fails the comparison
    // instead of reading a missing line.
    EXPECT_EQ(first(press(2)), "Sent PlaySound");
    // The menu is sliding out now: a second press is dropped as well.
    ASSERT_TRUE(menu->sliding());
    // A different button from the one just pressed, so the block is shown to cover the menu and
    // not just the button already used.
    EXPECT_TRUE(press(3).empty());
}

TEST_F(MenuTest, EveryShowAsksForTheMusicWhichPlaysOnceAndOnlyWhenAllowed) {
    auto& game = startToMenu();
    EXPECT_EQ(notes("PlayMusic").size(), 1u);
    // switchTo() waits for the slide each time, so the menu has fully left before it is asked
    // back.
    switchTo("ViewHelp");
    switchTo("ViewMenu");
    EXPECT_EQ(notes("PlayMusic").size(), 2u);
    // Counts only the music among everything played, so other sounds cannot disturb the result.
    auto playedMusic = [&game] {
        int n = 0;
        for (const auto& name : game.audio().played())
            n += name == "musicSound";
        return n;
    };
    // Two requests by now but a single start: the second must leave the music that is already
    // playing alone.
    EXPECT_EQ(playedMusic(), 1);
}

}  // namespace
}  // namespace tantrum::testing
