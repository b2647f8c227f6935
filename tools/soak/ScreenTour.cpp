#include "ScreenTour.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "action/view/components/abstract/TitledView.hpp"
#include "action/view/components/characterview/CharacterContent.hpp"
#include "action/view/components/characterview/CharacterView.hpp"
#include "action/view/components/characterview/btnsbox/CharacterContentBtnsBox.hpp"
#include "action/view/components/characterview/btnsbox/CharacterContentSelectBtn.hpp"
#include "action/view/components/characterview/btnsbox/CharacterContentStartGameBtn.hpp"
#include "action/view/components/characterview/btnsbox/CharacterContentUnselectBtn.hpp"
#include "action/view/components/gameview/GameView.hpp"
#include "action/view/components/gameview/dialogs/DialogManager.hpp"
#include "action/view/components/gameview/dialogs/DialogOkBtn.hpp"
#include "action/view/components/menuview/MenuView.hpp"
#include "action/view/components/menuview/menu/MenuViewMenu.hpp"
#include "action/view/components/menuview/menu/MenuViewMenuBtn.hpp"
#include "action/view/components/navigation/LowerBar.hpp"
#include "action/view/components/navigation/LowerBarSelectorBtn.hpp"
#include "action/view/components/navigation/TopBar.hpp"
#include "action/view/components/navigation/TopBarHomeBtn.hpp"
#include "platform/app/HeadlessRunner.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Event.hpp"
#include "platform/display/Stage.hpp"

namespace tantrum::soak {
namespace {

/// Virtual ms from the start of a run until the splash is up, and until the menu has slid
/// in and its buttons work.
constexpr double TO_SPLASH_MS = 600;
constexpr double TO_MENU_MS = 3100;
/// Virtual ms for a screen switch to end, with frames to spare.
constexpr double SWITCH_MS = 900;
/// Virtual ms for the selection's state animations, and the panel's menus, to end.
constexpr double ANIMATION_MS = 700;
/// Virtual ms a new dungeon prisoner is given to settle in its shackles.
constexpr double SETTLE_MS = 2000;
/// Virtual ms a selector is held before its menu opens (with a frame to spare).
constexpr double HOLD_MS = 300;
/// Virtual ms for the fire machine to move in after its selector is tapped.
constexpr double MACHINE_MS = 1500;
/// How long fire is held at most per try (health runs from 50 to 0 in about 5.1 s), the
/// step at which the dialog is looked for, and the tries before giving up on a death.
constexpr double TREAT_MS = 8000;
constexpr double TREAT_STEP_MS = 100;
constexpr int TREAT_TRIES = 6;
/// Virtual ms until the lost and died dialogs have faded in and their OK works.
constexpr double LOST_SHOWN_MS = 1900;
constexpr double DIED_SHOWN_MS = 8400;
/// Virtual ms a faint lasts, with time to spare.
constexpr double FAINT_MS = 9500;
/// Where the fire is held: the stage's middle, as a share of its height (between the top
/// bar and the control panel at every stage size).
constexpr double TREAT_Y = 0.45;

void list(const platform::DisplayObject& object, int parent, bool visible,
          std::vector<ListedObject>& out) {
    ListedObject item;
    item.object = &object;
    item.id = static_cast<int>(out.size());
    item.parent = parent;
    item.className = className(object);
    item.visible = visible && object.visible();
    item.bounds = object.boundsIn(nullptr);
    out.push_back(item);
    if (const auto* c = dynamic_cast<const platform::DisplayObjectContainer*>(&object))
        for (std::size_t i = 0; i < c->numChildren(); ++i)
            list(*c->childAt(i), item.id, item.visible, out);
}

platform::Point middle(const platform::DisplayObject& object) {
    const platform::Rect r = object.boundsIn(nullptr);
    return {r.x + r.w / 2, r.y + r.h / 2};
}

/// The walk itself: each step acts as a player would and waits for the game to settle.
class Tour {
  public:
    Tour(platform::HeadlessRunner& run, const std::function<void(const std::string&)>& visit)
        : run_(run), visit_(visit) {}

    void play() {
        run_.advance(TO_SPLASH_MS);
        visit_("splash");
        run_.advance(TO_MENU_MS - TO_SPLASH_MS);
        visit_("menu");
        selection();
        for (auto [place, state] :
             {std::pair{2, "ViewSettings"}, {3, "ViewHelp"}, {4, "ViewCredits"}}) {
            fromMenu(place);
            visit_(state);
            home(*dynamic_cast<TitledView*>(current()));
        }
        dungeon();
        run_.key(platform::KEY_BACK);
        run_.advance(SWITCH_MS);
        visit_("ExitDialog");
    }

  private:
    void tap(const platform::DisplayObject& object, double waitMs) {
        const platform::Point p = middle(object);
        run_.tap(p.x, p.y);
        run_.advance(waitMs);
    }

    void fromMenu(std::size_t place) {
        tap(*MenuView::getInstance()->menu()->button(place), SWITCH_MS);
    }

    void home(const TitledView& view) { tap(*view.topBar()->btnHome(), SWITCH_MS); }

    /// The screen on show (the last child of the screens' container).
    platform::DisplayObject* current() const {
        const auto& main =
            *dynamic_cast<platform::DisplayObjectContainer*>(run_.stage().childAt(0).get());
        return main.childAt(main.numChildren() - 1).get();
    }

    /// Browsing, then selected, then browsing again (no prisoner stays chosen).
    void selection() {
        fromMenu(0);
        visit_("ViewCharacter");
        const auto& buttons = *CharacterView::getInstance()->content()->btnsBox();
        tap(*buttons.selectBtn(), ANIMATION_MS);
        visit_("ViewCharacterSelected");
        tap(*buttons.unselectBtn(), ANIMATION_MS);
        home(*CharacterView::getInstance());
    }

    void dungeon() {
        const auto game = GameView::getInstance();
        fromMenu(1);
        visit_("ViewGameEmpty");
        tap(*game->dialogManager()->okButton(), SWITCH_MS);
        const auto& buttons = *CharacterView::getInstance()->content()->btnsBox();
        tap(*buttons.selectBtn(), ANIMATION_MS);
        tap(*buttons.startGameBtn(), SWITCH_MS + SETTLE_MS);
        visit_("ViewGame");
        LowerBar& bar = *game->lowBar();
        for (auto [selector, state] : {std::pair{bar.selectorLeft.get(), "ViewGameMenuLeft"},
                                       {bar.selectorRight.get(), "ViewGameMenuRight"}}) {
            const platform::Point p = middle(*selector);
            run_.down(p.x, p.y);
            run_.advance(HOLD_MS + ANIMATION_MS);
            visit_(state);
            run_.up(p.x, p.y);
            // A tap closes both menus and turns the held selector off again.
            tap(*selector, ANIMATION_MS);
        }
        tap(*bar.selectorLeft, MACHINE_MS);
        treatUntilDeath(*game);
        tap(*game->dialogManager()->okButton(), SWITCH_MS);
        home(*CharacterView::getInstance());
    }

    /// Holds fire in the middle of the stage until the prisoner dies; a faint on the way
    /// is visited, confirmed and waited out.
    void treatUntilDeath(const GameView& game) {
        const DialogManager& dialog = *game.dialogManager();
        const double x = run_.stage().stageWidth() / 2.0;
        const double y = run_.stage().stageHeight() * TREAT_Y;
        for (int attempt = 0; attempt < TREAT_TRIES; ++attempt) {
            run_.down(x, y);
            for (double t = 0; t < TREAT_MS && !dialog.visible(); t += TREAT_STEP_MS)
                run_.advance(TREAT_STEP_MS);
            run_.up(x, y);
            if (!dialog.visible())
                continue;
            if (dialog.currentView() == DialogManager::VIEW_DIED) {
                run_.advance(DIED_SHOWN_MS);
                visit_("ViewGameDied");
                return;
            }
            run_.advance(LOST_SHOWN_MS);
            visit_("ViewGameLost");
            tap(*dialog.okButton(), FAINT_MS);
        }
    }

    platform::HeadlessRunner& run_;
    const std::function<void(const std::string&)>& visit_;
};

}  // namespace

std::string className(const platform::DisplayObject& object) {
    const char* mangled = typeid(object).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && readable ? readable.get() : mangled;
}

std::string shortClassName(const platform::DisplayObject& object) {
    const std::string name = className(object);
    const auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

std::vector<ListedObject> listStage(const platform::Stage& stage) {
    std::vector<ListedObject> out;
    for (std::size_t i = 0; i < stage.numChildren(); ++i)
        list(*stage.childAt(i), -1, true, out);
    return out;
}

void playTour(platform::HeadlessRunner& run, const std::function<void(const std::string&)>& visit) {
    Tour(run, visit).play();
}

}  // namespace tantrum::soak
