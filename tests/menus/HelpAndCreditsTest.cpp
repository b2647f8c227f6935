// The help and credits screens in a running game: where the page sits, when it scrolls,
// that each show starts at the top, and the credits link.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenusFixture.hpp"
#include "action/ApplicationFacade.hpp"
#include "action/view/components/abstract/AbstractScroller.hpp"
#include "action/view/components/creditsview/CreditsContent.hpp"
#include "action/view/components/creditsview/CreditsView.hpp"
#include "action/view/components/helpview/HelpView.hpp"
#include "action/view/components/navigation/TopBar.hpp"
#include "action/view/components/navigation/TopBarHomeBtn.hpp"
#include "platform/app/DebugLog.hpp"
#include "platform/app/Storage.hpp"

namespace tantrum::testing {
namespace {

using Lines = std::vector<std::string>;

// One row for each screen under test. `screen` is a function rather than a reference, because the
// rows are built before any game runs and the screen must be looked up anew in each test.
struct PageScreen {
    const char* name;
    const char* view;
    ScrollerView& (*screen)();
};

ScrollerView& helpScreen() {
    return *HelpView::getInstance();
}
ScrollerView& creditsScreen() {
    return *CreditsView::getInstance();
}

class PageScreenTest : public MenusFixture, public ::testing::WithParamInterface<PageScreen> {
  protected:
    ScrollerView& screen() const { return GetParam().screen(); }
    // Both screens hand out their page as the same scroller base, which lets one set of tests
    // serve them both.
    AbstractScroller& page() const { return *screen().content(); }
    /// Drags the page up by 400 px from the middle of the stage.
    void dragUp() { run().drag(400, 900, 400, 500, 300); }
};

TEST_P(PageScreenTest, PageHangsUnderTheTopBarAndScrollsOnlyOnceTheScreenIsFullyShown) {
    auto& game = startToMenu();
    // Published directly instead of through switchTo(), which would wait out the slide: the checks
    // below need the screen while it is still moving in.
    ApplicationFacade::getInstance().publish(
        "SwitchView", platform::Record{{"view", std::string(GetParam().view)}});
    EXPECT_EQ(page().y(), screen().topBar()->barHeight());
    EXPECT_EQ(page().masker().h, 1280 - page().y());
    // The page is tall enough to scroll from the start, so the drag that fails below fails because
    // of the slide and not because of the page's height.
    EXPECT_TRUE(page().allowY());
    game.advance(200);
    dragUp();
    EXPECT_EQ(page().target()->y(), 0);

    game.advance(SLIDE_MS);
    dragUp();
    // The finger travels 400 px, so passing -300 shows that the page followed it, with some slack.
    // Passing -400 afterwards can only come from the glide.
    EXPECT_LT(page().target()->y(), -300);
    game.advance(500);
    EXPECT_LT(page().target()->y(), -400);  // glides on after the release
}

TEST_P(PageScreenTest, EveryShowStartsAtTheTopAndLeavingStopsTheScrolling) {
    auto& game = startToMenu();
    switchTo(GetParam().view);
    dragUp();
    ASSERT_LT(page().target()->y(), -300);

    tapOn(*screen().topBar()->btnHome());
    // Checked before the slide is waited out: the page has to let go when the leaving begins, not
    // when the menu has arrived.
    EXPECT_FALSE(page().driving());
    game.advance(SLIDE_MS);
    EXPECT_EQ(currentView(), "ViewMenu");

    ApplicationFacade::getInstance().publish(
        "SwitchView", platform::Record{{"view", std::string(GetParam().view)}});
    // The page was left more than 300 px up, so 0 here means that the new show put it back, before
    // the slide in has run.
    EXPECT_EQ(page().target()->y(), 0);
    EXPECT_EQ(page().velocityY(), 0);
    game.advance(SLIDE_MS);
    // Checked again after the slide, since speed left over from the earlier drag would have moved
    // the page by now.
    EXPECT_EQ(page().target()->y(), 0);
    EXPECT_TRUE(page().driving());
}

TEST_P(PageScreenTest, PageStillScrollsAfterEveryOtherScreenHadItsTurn) {
    startToMenu();
    // One scroller drives a stage at a time, so a screen that kept hold of it would leave this
    // page dead. The screen under test comes up twice, once among the others and once at the end.
    for (const char* view : {"ViewCharacter", "ViewGame", "ViewSettings", "ViewHelp", "ViewCredits",
                             "ViewMenu", GetParam().view})
        switchTo(view);
    EXPECT_TRUE(page().driving());
    dragUp();
    EXPECT_LT(page().target()->y(), -300);
}

INSTANTIATE_TEST_SUITE_P(Screens, PageScreenTest,
                         ::testing::Values(PageScreen{"Help", "ViewHelp", &helpScreen},
                                           PageScreen{"Credits", "ViewCredits", &creditsScreen}),
                         [](const ::testing::TestParamInfo<PageScreen>& info) {
                             // The name ends the test's name in the report, so it has to be unique
                             // and made of letters and digits.
                             return info.param.name;
                         });

class CreditsTest : public MenusFixture {};

TEST_F(CreditsTest, LinkOpensTheSiteTheCreditsShowAndTheScreenStays) {
    auto& game = startToMenu();
    switchTo("ViewCredits");
    auto& credits = static_cast<CreditsContent&>(*CreditsView::getInstance()->content());
    // Taken after the switch, so that the log compared below holds nothing but what the tap
    // caused.
    const std::size_t mark = logSize();
    tapOn(*credits.link());
    EXPECT_EQ(game.storage().openedUrls(), Lines{"https://tantrum.example.org"});
    EXPECT_EQ(logFrom(mark), Lines{"Open URL https://tantrum.example.org"});
    // A whole slide goes by first, so that a switch set off by the tap would have shown in
    // currentView().
    game.advance(SLIDE_MS);
    EXPECT_EQ(currentView(), "ViewCredits");
}

}  // namespace
}  // namespace tantrum::testing
