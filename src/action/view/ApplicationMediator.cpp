/*
 * Drives the run from the request for artwork to the exit, turning notifications and application
 * events into screen switches, saves and timers. Attaching requests the artwork, adds the key and
 * application listeners and starts polling for the splash pictures; the two artwork notifications
 * then lead to the splash and, through a timer, to the menu. Switches meet in showView, which
 * works from the SCREENS table and is the one place that sets currentView_. The back key, the
 * choice of transition and the store before an exit all depend on that field.
 */
#include "action/view/ApplicationMediator.hpp"

#include <array>

#include "action/ApplicationFacade.hpp"
#include "action/events/BtnsEvent.hpp"
#include "action/events/CustomEvent.hpp"
#include "action/events/SoundEvent.hpp"
#include "action/events/ViewEvent.hpp"
#include "action/model/BitmapProxy.hpp"
#include "action/model/SqlProxy.hpp"
#include "action/view/CharacterViewMediator.hpp"
#include "action/view/CreditsViewMediator.hpp"
#include "action/view/GameViewMediator.hpp"
#include "action/view/HelpViewMediator.hpp"
#include "action/view/MenuViewMediator.hpp"
#include "action/view/SettingsViewMediator.hpp"
#include "action/view/SplashViewMediator.hpp"
#include "action/view/components/characterview/CharacterView.hpp"
#include "action/view/components/creditsview/CreditsView.hpp"
#include "action/view/components/gameview/GameView.hpp"
#include "action/view/components/helpview/HelpView.hpp"
#include "action/view/components/menuview/MenuView.hpp"
#include "action/view/components/settingsview/SettingsView.hpp"
#include "action/view/components/splashview/SplashView.hpp"
#include "action/view/components/tools/TransitionTypes.hpp"
#include "platform/app/Application.hpp"
#include "platform/app/Runtime.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/Stage.hpp"

namespace tantrum {

namespace {

using MakeController = std::shared_ptr<Mediator> (*)(platform::DisplayObjectContainer*);

// A plain function for each controller type, so that its address can stand in the constexpr
// SCREENS table and the controller itself is built only when a switch or prepareInstances needs
// it.
template <class M>
std::shared_ptr<Mediator> make(platform::DisplayObjectContainer* container) {
    return std::make_shared<M>(container);
}

/// One screen as a switch sees it.
struct Screen {
    const char* view;
    // Name the hub is asked for before a controller is built, so it has to match the one the
    // controller registers under.
    const char* controller;
    MakeController makeController;
    const char* show;
    const char* hide;
    // True for the dungeon and the prisoner selection; the other five screens ask for loud music.
    bool quietMusic;
};

/// Every screen, in the order their Hide notifications go out.
constexpr std::array<Screen, 7> SCREENS = {{
    {ViewEvent::VIEW_GAME, GameViewMediator::NAME, &make<GameViewMediator>, GameView::SHOW,
     GameView::HIDE, true},
    {ViewEvent::VIEW_MENU, MenuViewMediator::NAME, &make<MenuViewMediator>, MenuView::SHOW,
     MenuView::HIDE, false},
    {ViewEvent::VIEW_SPLASH, SplashViewMediator::NAME, &make<SplashViewMediator>, SplashView::SHOW,
     SplashView::HIDE, false},
    {ViewEvent::VIEW_SETTINGS, SettingsViewMediator::NAME, &make<SettingsViewMediator>,
     SettingsView::SHOW, SettingsView::HIDE, false},
    {ViewEvent::VIEW_CREDITS, CreditsViewMediator::NAME, &make<CreditsViewMediator>,
     CreditsView::SHOW, CreditsView::HIDE, false},
    {ViewEvent::VIEW_CHARACTER, CharacterViewMediator::NAME, &make<CharacterViewMediator>,
     CharacterView::SHOW, CharacterView::HIDE, true},
    {ViewEvent::VIEW_HELP, HelpViewMediator::NAME, &make<HelpViewMediator>, HelpView::SHOW,
     HelpView::HIDE, false},
}};

/// The screens whose controllers come once all artwork is prepared, in that order.
constexpr std::array<const char*, 6> PREPARED_SCREENS = {
    ViewEvent::VIEW_MENU,     ViewEvent::VIEW_CHARACTER, ViewEvent::VIEW_GAME,
    ViewEvent::VIEW_SETTINGS, ViewEvent::VIEW_CREDITS,   ViewEvent::VIEW_HELP,
};

// Compares text, not addresses, and returns a pointer into the static table, or null for a name no
// row has.
const Screen* findScreen(const std::string& view) {
    for (const auto& screen : SCREENS)
        if (view == screen.view)
            return &screen;
    return nullptr;
}

platform::Record transitionBody(const std::string& transition) {
    return {{"transition", transition}};
}

}  // namespace

// The container has to be on the stage already: the runtime is taken from its stage here and kept
// by reference.
ApplicationMediator::ApplicationMediator(platform::DisplayObjectContainer* container)
    : Mediator(NAME), container_(container), runtime_(container->stage()->runtime()) {}

std::vector<std::string> ApplicationMediator::interests() const {
    return {CustomEvent::RESIZE_BITMAPS_INPROGRESS, CustomEvent::RESIZE_BITMAPS_COMPLETED,
            ViewEvent::SWITCH_VIEW, BtnsEvent::EXIT_BTN_CLICK};
}

// The early splash pictures go before the switch is published, so that the splash screen does not
// come up over a second copy of them. The published SWITCH_VIEW is among this controller's own
// interests and comes back here to reach showView.
void ApplicationMediator::handle(const Notification& note) {
    if (note.name == CustomEvent::RESIZE_BITMAPS_INPROGRESS) {
        dropSplashAhead();
        publish(ViewEvent::SWITCH_VIEW,
                platform::Record{{"view", std::string(ViewEvent::VIEW_SPLASH)}});
    } else if (note.name == CustomEvent::RESIZE_BITMAPS_COMPLETED)
        prepareInstances();
    else if (note.name == ViewEvent::SWITCH_VIEW)
        showView(platform::textField(platform::asRecord(note.body), "view"));
    else if (note.name == BtnsEvent::EXIT_BTN_CLICK)
        onExitPressed();
}

void ApplicationMediator::onAttached() {
    publish(CustomEvent::RESIZE_BITMAPS);
    setupKeyControl();
    aheadCheck_ = later(SPLASH_AHEAD_CHECK_MS, &ApplicationMediator::showSplashAhead);
}

void ApplicationMediator::showSplashAhead() {
    auto* bitmaps = ApplicationFacade::getInstance().findModel<BitmapProxy>(BitmapProxy::NAME);
    const auto pictures =
        bitmaps ? bitmaps->splashAhead() : std::vector<std::shared_ptr<platform::Bitmap>>{};
    // Anything but the full set, a missing bitmap model included, counts as not ready: the check
    // is armed again and the stage stays untouched.
    if (pictures.size() != SPLASH_BITMAP_COUNT) {
        aheadCheck_ = later(SPLASH_AHEAD_CHECK_MS, &ApplicationMediator::showSplashAhead);
        return;
    }
    // The splash's own pictures at the splash's own places, under every screen, until the
    // splash screen itself shows them.
    splashAhead_ = std::make_shared<platform::Sprite>();
    for (const auto& picture : pictures)
        splashAhead_->addChild(picture);
    SplashView::place(pictures[0].get(), pictures[1].get(), pictures[2].get(),
                      runtime_.stage.stageWidth(), runtime_.stage.stageHeight());
    // Index 0 is the bottom of the container, so screens added later cover these pictures.
    container_->addChildAt(splashAhead_, 0);
    runtime_.stage.renderNow();  // on screen now, not at the next frame
}

// Cancelling stops a pending check, which could otherwise put the pictures back after the splash
// screen has taken over. The null test covers a splash that starts before they were ever shown.
void ApplicationMediator::dropSplashAhead() {
    aheadCheck_.cancel();
    if (splashAhead_)
        container_->removeChild(splashAhead_.get());
    splashAhead_.reset();
}

void ApplicationMediator::setupKeyControl() {
    // Until the first activation the application counts as active.
    runtime_.stage.setFrameRate(ACTIVE_FRAME_RATE);
    auto& app = runtime_.app;
    appEvents_.push_back(
        app.addListener(platform::ev::KEY_DOWN, [this](platform::Event& e) { onBackPressed(e); }));
    appEvents_.push_back(
        app.addListener(platform::ev::EXITING, [this](platform::Event& e) { onExitRequest(e); }));
    appEvents_.push_back(
        app.addListener(platform::ev::ACTIVATE, [this](platform::Event&) { onActivate(); }));
    appEvents_.push_back(
        app.addListener(platform::ev::DEACTIVATE, [this](platform::Event& e) { onDeactivate(e); }));
}

// The transition is worked out first, while currentView_ still names the screen being left (empty
// on the first switch), and hides go out before the show. From the splash to the menu, six hides
// carry the transition, the menu's show carries the same one, and LOUD_MUSIC follows. A name
// without a row in SCREENS gets the hides only.
void ApplicationMediator::showView(const std::string& view) {
    const std::string transition = TransitionTypes::findTransition(currentView_, view);
    hideAllViewsBut(view, transition);
    if (const Screen* target = findScreen(view)) {
        auto& hub = ApplicationFacade::getInstance();
        // Registration is what subscribes a controller to its notifications, so it has to come
        // before the show is published, or a first show would not reach it.
        if (!hub.hasController(target->controller))
            hub.registerController(target->makeController(container_));
        publish(target->show, transitionBody(transition));
        publish(target->quietMusic ? SoundEvent::QUIET_MUSIC : SoundEvent::LOUD_MUSIC);
    }
    currentView_ = view;
}

// Addresses every other screen, not just the one on show, whether or not its controller is
// registered yet.
void ApplicationMediator::hideAllViewsBut(const std::string& view, const std::string& transition) {
    for (const auto& screen : SCREENS)
        if (view != screen.view)
            publish(screen.hide, transitionBody(transition));
}

// Setting artworkReady_ also opens the back key, which onBackPressed ignores until then.
void ApplicationMediator::prepareInstances() {
    artworkReady_ = true;
    auto& hub = ApplicationFacade::getInstance();
    for (const char* view : PREPARED_SCREENS) {
        // Used without a null test, so each name in PREPARED_SCREENS needs a row in SCREENS.
        const Screen* screen = findScreen(view);
        if (!hub.hasController(screen->controller))
            hub.registerController(screen->makeController(container_));
    }
    lunchTimer_ = later(LUNCH_DELAY_MS, &ApplicationMediator::lunchGame);
}

void ApplicationMediator::lunchGame() {
    publish(ViewEvent::SWITCH_VIEW, platform::Record{{"view", std::string(ViewEvent::VIEW_MENU)}});
}

// The default action and propagation are stopped for every key, before the test for the back key.
// On the menu the exit dialog is requested and the view stays as it is; from any other screen the
// way leads to the menu. The pending timer has to be cancelled, or it would switch to the menu
// again later, even if the player had moved on by then.
void ApplicationMediator::onBackPressed(platform::Event& e) {
    e.preventDefault();
    e.stopPropagation();
    if (platform::asText(e.value()) != platform::KEY_BACK || !artworkReady_)
        return;
    publish(SoundEvent::PLAY_SOUND, std::string(SoundEvent::BTN_WOODEN_SOUND));
    if (currentView_ == ViewEvent::VIEW_MENU) {
        publish(ViewEvent::VIEW_EXIT);
        return;
    }
    // The back key on the splash does what the pending switch to the menu would do.
    lunchTimer_.cancel();
    showView(ViewEvent::VIEW_MENU);
}

// Preventing the default keeps the run going for the 100 ms between the save and doExitNow.
void ApplicationMediator::onExitRequest(platform::Event& e) {
    e.preventDefault();
    onExitPressed();
}

// The flag makes a second request within the delay do nothing, so there is one save and one timer.
// STORE has to precede SAVE_ALL_DATA, or the save would miss the dungeon's latest values.
void ApplicationMediator::onExitPressed() {
    if (exiting_)
        return;
    exiting_ = true;
    // The dungeon keeps its clothes and health to itself until it is left: an exit from
    // it (the system's request) has it store them first, as a leave would.
    if (currentView_ == ViewEvent::VIEW_GAME)
        publish(GameView::STORE);
    publish(SqlProxy::SAVE_ALL_DATA);
    exitTimer_ = later(EXIT_DELAY_MS, &ApplicationMediator::doExitNow);
}

void ApplicationMediator::doExitNow() {
    runtime_.app.exit(0);
}

void ApplicationMediator::onActivate() {
    publish(SoundEvent::PLAY_MUSIC);
    runtime_.stage.setFrameRate(ACTIVE_FRAME_RATE);
}

// Once exiting_ is set the save has already been requested, so it is not repeated here.
void ApplicationMediator::onDeactivate(const platform::Event& e) {
    publish(SoundEvent::STOP_MUSIC);
    runtime_.stage.setFrameRate(BACKGROUND_FRAME_RATE);
    // Where the background may end the run without an exit (a hidden web page), the state
    // is saved here as it is on the way out.
    if (platform::asNumber(e.value()) == platform::Application::MAY_END_UNSAVED && !exiting_)
        publish(SqlProxy::SAVE_ALL_DATA);
}

// The callback captures this, so callers keep the returned handle in a member, where a pending
// call can also be cancelled.
platform::Handle ApplicationMediator::later(double ms, void (ApplicationMediator::*fn)()) {
    return runtime_.clock.after(ms, [this, fn] { (this->*fn)(); });
}

}  // namespace tantrum
