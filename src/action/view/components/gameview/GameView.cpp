/*
 * Runs the dungeon screen from the moment it is shown until it is left. showStarted() turns the
 * stored values into bar settings and a prisoner; frameLoop() then applies tilt, steps the
 * physics, moves the drag and lets treatment change the health. The health meter answers with
 * events, and reaching either end of its range leads to a faint or a death. Both set
 * blockMouseDown_, which stops new grabs and treatment until unblockMouseDown() clears it. Results
 * leave the screen as raised events.
 */
#include "action/view/components/gameview/GameView.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "action/ScreenParams.hpp"
#include "action/events/BtnsEvent.hpp"
#include "action/events/GameEvent.hpp"
#include "action/events/SoundEvent.hpp"
#include "action/view/components/abstract/SingleInstance.hpp"
#include "action/view/components/gameview/Accel.hpp"
#include "action/view/components/gameview/Engine.hpp"
#include "action/view/components/gameview/actors/DungeonBoss.hpp"
#include "action/view/components/gameview/actors/DungeonBoyfriend.hpp"
#include "action/view/components/gameview/actors/DungeonGirlfriend.hpp"
#include "action/view/components/gameview/actors/DungeonMother.hpp"
#include "action/view/components/gameview/actors/DungeonTeacher.hpp"
#include "action/view/components/gameview/blood/BloodManager.hpp"
#include "action/view/components/gameview/dialogs/DialogManager.hpp"
#include "action/view/components/gameview/effects/EffectsManager.hpp"
#include "action/view/components/gameview/emmiters/EmmitersManager.hpp"
#include "action/view/components/navigation/LowerBar.hpp"
#include "action/view/components/navigation/LowerBarHealthBar.hpp"
#include "action/view/components/navigation/LowerBarLeverage.hpp"
#include "action/view/components/navigation/LowerBarMenu.hpp"
#include "action/view/components/navigation/LowerBarSelectorBtn.hpp"
#include "action/view/components/navigation/TopBar.hpp"
#include "platform/app/Application.hpp"
#include "platform/app/Random.hpp"
#include "platform/app/Runtime.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/Stage.hpp"
#include "platform/input/PointerInput.hpp"
#include "platform/time/Clock.hpp"

namespace tantrum {

namespace {

/// The dungeon's physics scale is twice the screen ratio.
constexpr double SCALE_PER_RATIO = 2;

/// Health a wake treats as an end (under the first, over the second) and the line below
/// which it resets upwards.
constexpr double WAKE_LOW = 1;
constexpr double WAKE_HIGH = 99;
constexpr double WAKE_UPWARDS_BELOW = 10;

/// Clothes values: dressed and undressed.
constexpr double DRESSED = 0;
constexpr double UNDRESSED = 1;

/// The unconscious kinds the prisoner is given: fainted at full health, or at none.
constexpr int FAINT_AT_FULL = 0;
constexpr int FAINT_AT_NONE = 1;

using PrisonerBuilder = std::function<std::unique_ptr<AbstractActor>(PrisonerScreen&, double)>;

template <class Prisoner>
PrisonerBuilder builder() {
    return [](PrisonerScreen& screen, double scale) {
        return std::make_unique<Prisoner>(screen, scale);
    };
}

/// The prisoner classes by stored index.
const std::array<PrisonerBuilder, StoredPrisoner::COUNT>& prisonerBuilders() {
    // buildPrisoner() indexes this array directly with the stored prisoner number, so the order is
    // fixed: 0 makes DungeonBoss and 4 makes DungeonMother.
    static const std::array<PrisonerBuilder, StoredPrisoner::COUNT> builders = {
        builder<DungeonBoss>(), builder<DungeonTeacher>(), builder<DungeonGirlfriend>(),
        builder<DungeonBoyfriend>(), builder<DungeonMother>()};
    return builders;
}

/// The damage level shown in a health band: 2 up to 33, 1 up to 66, 0 above.
int damageForBand(int band) {
    constexpr int UP_TO_33 = 2, UP_TO_66 = 3;
    if (band <= UP_TO_33)
        return 2;
    return band == UP_TO_66 ? 1 : 0;
}

/// The damage level of a band's level text, or nothing for a text that names no band.
std::optional<int> damageForLevel(const std::string& level) {
    // The health event carries a band's text rather than its number, so the band is found by
    // comparing against the text of each one.
    for (int band = LowerBarHealthBar::FIRST_BAND; band <= LowerBarHealthBar::LAST_BAND; ++band)
        if (level == LowerBarHealthBar::levelText(band))
            return damageForBand(band);
    return std::nullopt;
}

/// Stored clothes as shown: 1 undressed, anything else (0, none, nonsense) dressed.
double clothesShown(double stored) {
    // NaN compares unequal to everything and so also ends up dressed, as does -1.
    return stored == UNDRESSED ? UNDRESSED : DRESSED;
}

}  // namespace

std::shared_ptr<GameView> GameView::getInstance() {
    return singleInstance<GameView>();
}

GameView::GameView() : TitledView(NAME) {}

GameView::~GameView() = default;

void GameView::update(double prisoner, double clothes, double health, double time) {
    // The clothes and health are kept raw here, -1 and NaN included; showStarted() works out what
    // to show, and the prisoner on screen is not replaced until then.
    given_ = StoredPrisoner::parse(prisoner, clothes, health, time);
    prisonerClothes_ = clothes;
    prisonerHealth_ = health;
}

std::shared_ptr<platform::Bitmap> GameView::makeBackground() {
    return TitledView::graphicsDataByName(BACK);
}

std::shared_ptr<platform::Bitmap> GameView::graphicsDataByName(const std::string& identity) const {
    return TitledView::graphicsDataByName(identity);
}

std::shared_ptr<const Atlas> GameView::atlasByName(const std::string& identity) const {
    return TitledView::atlasByName(identity);
}

void GameView::resize() {
    if (back())
        centreOnStage(*back());
}

void GameView::buildContent() {
    platform::Runtime& runtime = screenStage()->runtime();
    scale_ = SCALE_PER_RATIO * ScreenParams::ratio(*screenStage());

    lowBar_ = std::make_shared<LowerBar>();
    lowBar_->setGraphicsData(graphicsData());
    addChild(lowBar_);
    // The bar's bottom edge meets the stage's: on a stage 1280 high, a bar of 200 sits at y =
    // 1080.
    lowBar_->setPosition(0, stageH() - lowBar_->back->height());

    engine_ = std::make_shared<Engine>();
    addChild(engine_);
    accel_ = std::make_unique<Accel>(runtime.accelerometer, scale_);

    tortureTop_ = topBar()->barHeight();
    tortureBottom_ = stageH() - lowBar_->back->height() - lowBar_->leverage->y();

    dialogManager_ = std::make_shared<DialogManager>();
    addChild(dialogManager_);

    // This index is taken once and used for both insertions, so the emitters, inserted second,
    // push the effects up by one. The order from the back is background, emitters, effects.
    const std::size_t aboveBack = static_cast<std::size_t>(childIndex(back().get()) + 1);
    effectsManager_ = std::make_shared<EffectsManager>();
    addChildAt(effectsManager_, aboveBack);
    emmitersManager_ = std::make_shared<EmmitersManager>();
    emmitersManager_->setGraphicsData(graphicsData());
    addChildAt(emmitersManager_, aboveBack);

    bloodManager_ = std::make_shared<BloodManager>();
    addChildAt(bloodManager_, static_cast<std::size_t>(childIndex(lowBar_.get()) + 1));

    wakeTimer_ = std::make_unique<platform::Timer>(runtime.clock, PRISONER_BLOCK_BTNS_TIME, false,
                                                   [this] { unblockMouseDown(); });
}

std::size_t GameView::actorInsertIndex() const {
    // Looked up at each call because other insertions shift the indices. A child inserted here
    // lies above the emitters and below the effects.
    return static_cast<std::size_t>(childIndex(emmitersManager_.get()) + 1);
}

void GameView::showBlood(const std::vector<int>& parts) {
    bloodManager_->show(parts);
}

// Show, listeners and leave

void GameView::showStarted() {
    // With the listeners gone, a health or lever event raised while the bar is being set up below
    // cannot reach the handlers and start a faint or a death.
    removeListeners();
    down_ = false;

    lowBar_->selectorLeft->setSelected(false);
    lowBar_->selectorRight->setSelected(false);
    lowBar_->selectorLeft->setState(LowerBarMenu::ITEM0);
    lowBar_->selectorRight->setState(LowerBarMenu::ITEM0);
    lowBar_->menuLeft->hide();
    lowBar_->menuRight->hide();

    // NaN and -1 both mean that no health is stored. The NaN test has to be explicit, because NaN
    // != -1 is true.
    const bool healthStored = !std::isnan(prisonerHealth_) && prisonerHealth_ != -1;
    const double startHealth = healthStored ? prisonerHealth_ : START_HEALTH;
    lowBar_->healthBar->healthLevel(startHealth);

    prisonerClothes_ = clothesShown(prisonerClothes_);
    lowBar_->leverage->leverLevel(prisonerClothes_ == DRESSED ? LowerBarLeverage::STATE0
                                                              : LowerBarLeverage::STATE1);

    if (!given_.chosen()) {
        destroyPrisoner();
        dialogManager_->show(DialogManager::VIEW_SELECT);
    } else if (dialogManager_->visible() &&
               dialogManager_->currentView() == DialogManager::VIEW_SELECT) {
        // A prisoner was chosen since the request was shown: it is answered, and goes before
        // the screen slides in over the new prisoner.
        dialogManager_->hideNow();
    }
    // This comes after the dialog has been settled, because buildPrisoner() looks at the view
    // showing. It may leave actor_ empty, hence the checks that follow.
    buildPrisoner();
    if (actor_) {
        actor_->outfit(static_cast<int>(prisonerClothes_));
        actor_->damage(damageForBand(LowerBarHealthBar::bandOf(startHealth)));
    }

    // A faint still pending from an earlier visit must not jolt the new prisoner.
    wakeTimer_->stop();
    // A faint or a death may have left the block set. This is the way out after a death, since
    // killPrisoner() stops the timer that would otherwise lift it.
    if (blockMouseDown_)
        unblockMouseDown();
    resetEffects();
    if (actor_) {
        // unblockMouseDown() may just have started a shake on the new prisoner, so it is stopped
        // after that call.
        actor_->shakeStop();
        actor_->thunder("");
    }
    bloodManager_->hide();
}

void GameView::buildPrisoner() {
    // The old prisoner goes before the new one is made, so the two are never in the world
    // together, and it goes even when no new one follows.
    destroyPrisoner();
    const bool diedDialogShowing =
        dialogManager_->visible() && dialogManager_->currentView() == DialogManager::VIEW_DIED;
    if (diedDialogShowing || !given_.chosen())
        return;
    actor_ = prisonerBuilders()[*given_.index](*this, scale_);
}

void GameView::destroyPrisoner() {
    // The hold is let go while the prisoner still exists, since endDrag() calls
    // actor_->pressed(false).
    endDrag();
    actor_.reset();
}

void GameView::addListeners() {
    TitledView::addListeners();
    lowBar_->setActive(true);
    listening_.push_back(addListener(platform::ev::CLICK, [this](platform::Event&) {
        if (actor_)
            actor_->wake();
    }));
    // The returned handles are collected in listening_, so that removeListeners() can drop all of
    // them with one clear().
    listening_.push_back(screenStage()->runtime().clock.onFrame([this] { frameLoop(); }));
    listening_.push_back(
        addListener(platform::ev::POINTER_DOWN, [this](platform::Event&) { down_ = true; }));
    // Releases are heard on the stage rather than on this view, so a finger that slides off the
    // view before lifting still ends the press.
    listening_.push_back(screenStage()->addListener(platform::ev::POINTER_UP,
                                                    [this](platform::Event&) { onRelease(); }));
    listening_.push_back(screenStage()->runtime().app.addListener(
        platform::ev::DEACTIVATE, [this](platform::Event&) { onDeactivate(); }));
    listening_.push_back(
        addListener(GameEvent::HEALTH_UPDATED, [this](platform::Event& e) { onHealthUpdated(e); }));
    listening_.push_back(
        addListener(GameEvent::LEVER_UPDATED, [this](platform::Event& e) { onLeverUpdated(e); }));
}

void GameView::removeListeners() {
    TitledView::removeListeners();
    // The bar does not exist before buildContent() has run, so it is checked here.
    if (lowBar_)
        lowBar_->setActive(false);
    listening_.clear();
}

void GameView::hideStarted() {
    // Listeners go first, so that no frame or health event changes the state while it is being
    // wound down and stored.
    removeListeners();
    stopEmmitersNow(true);
    down_ = false;
    endDrag();
    allowTalkAngry_ = false;
    storeVisit();
    raise(SoundEvent::STOP_SCREAM);
}

void GameView::storeVisit() {
    // This record has just the health and clothes, while killPrisoner() raises the same event with
    // all four fields set to -1.
    raise(BtnsEvent::SETTINGS_BTN_CLICK,
          platform::Record{{"health", prisonerHealth_}, {"clothes", prisonerClothes_}});
}

// The frame loop

void GameView::frameLoop() {
    if (engine_ && engine_->ready()) {
        // Gravity is set before the step so that it acts in this frame, and the prisoner updates
        // after the step so that it works from the new body positions.
        applyTilt();
        engine_->update();
        if (actor_)
            actor_->update();
        // The pointer is stored just while pressed, so after a release the target keeps the last
        // pressed position.
        if (down_)
            storePointer();
        dragStep();
    }
    const bool menusClosed = lowBar_->menuLeft->mode() == 0 && lowBar_->menuRight->mode() == 0;
    // The pointer's place counts even without a press: the drift back to the starting health also
    // needs it inside the area, the menus closed and no block.
    if (menusClosed && inTortureArea(pointer()) && !blockMouseDown_) {
        doHealthUpdate();
        doEmmitersUpdate();
    }
}

void GameView::applyTilt() {
    // The sign is turned round: at scale 2, a reading of 0.1 g gives accX 4 and, if within the
    // limit, a sideways gravity of -4. Only accX is used; the downward pull stays GRAVITY_Y
    // whatever the tilt.
    const double sideways = std::clamp(accel_->accX(), -MAX_TILT_GRAVITY, MAX_TILT_GRAVITY);
    engine_->world()->SetGravity(
        b2Vec2(static_cast<float>(-sideways), static_cast<float>(GRAVITY_Y)));
}

void GameView::storePointer() {
    const platform::Point p = pointer();
    // Pixels become metres for the physics: x = 300 is stored as 10.
    mouseXWorldPhys_ = p.x / Engine::PIXELS_PER_METRE;
    mouseYWorldPhys_ = p.y / Engine::PIXELS_PER_METRE;
}

platform::Point GameView::pointer() const {
    return globalToLocal(screenStage()->runtime().pointer.position());
}

bool GameView::inTortureArea(platform::Point p) const {
    // The left and top edges are outside and the right and bottom edges inside, so a pointer
    // exactly on tortureTop_ does not count.
    return p.x > 0 && p.x <= stageW() && p.y > tortureTop_ && p.y <= tortureBottom_;
}

void GameView::doHealthUpdate() {
    if (!given_.chosen())
        return;
    LowerBarHealthBar& meter = *lowBar_->healthBar;
    // While pressed, the left selector lowers the health and the right one raises it, the left
    // winning if both are selected. With neither, the meter is left alone and merely read back.
    if (down_) {
        if (lowBar_->selectorLeft->selected())
            meter.healthUpdate(LowerBarHealthBar::HEALTH_DOWN);
        else if (lowBar_->selectorRight->selected())
            meter.healthUpdate(LowerBarHealthBar::HEALTH_UP);
        prisonerHealth_ = meter.health();
    } else if (prisonerHealth_ != START_HEALTH) {
        // prisonerHealth_ is not read back here; it follows when the meter reports through
        // onHealthUpdated().
        meter.healthLevelRemote(LowerBarHealthBar::HEALTH_UP, START_HEALTH);
    }
}

void GameView::onRelease() {
    // This is worked out first because endPress() clears allowTalkAngry_.
    const bool angry = allowTalkAngry_ && inTortureArea(pointer());
    endPress();
    if (angry)
        talkAngry();
}

void GameView::endPress() {
    down_ = false;
    doEmmitersStop();
    // Only the release that ends a treatment may speak its angry line.
    allowTalkAngry_ = false;
}

void GameView::onDeactivate() {
    // Going to the background lets go as a silent release would, and the drag goes at once
    // rather than on a frame that comes only once a second there.
    endPress();
    endDrag();
}

// Dragging

bool GameView::dragging() const {
    return engine_ && engine_->drag().held();
}

void GameView::dragStep() {
    const b2Vec2 target(static_cast<float>(mouseXWorldPhys_), static_cast<float>(mouseYWorldPhys_));
    // Tried again on each frame of a press until something is held, so a finger that goes down
    // beside a body and slides onto it still catches it.
    if (down_ && !dragging())
        startDrag(target);
    if (!down_ && dragging())
        endDrag();
    if (dragging())
        engine_->drag().moveTo(target);
}

void GameView::startDrag(const b2Vec2& target) {
    b2Body* body = engine_->dynamicBodyAt(target);
    // Nothing is grabbed during a faint or after a death, nor while a tool is in use, when the
    // press belongs to the treatment.
    if (!body || blockMouseDown_ || tool_)
        return;
    engine_->drag().grab(body, target);
    if (actor_)
        actor_->pressed(true);
    talkCalm(true);
}

void GameView::endDrag() {
    // Returning early without a hold lets this be called from anywhere, even before the engine
    // exists, and keeps pressed(false) and talkCalm(false) paired with a real hold.
    if (!dragging())
        return;
    engine_->drag().release();
    if (actor_)
        actor_->pressed(false);
    talkCalm(false);
}

// The band and the lever

void GameView::onHealthUpdated(platform::Event& e) {
    const platform::Record band = platform::asRecord(e.value());
    // A text that names no band gives no value, and the prisoner then keeps the damage already
    // shown.
    const auto damage = damageForLevel(platform::textField(band, "state"));
    if (actor_ && damage)
        actor_->damage(*damage);
    // An event without a usable number leaves the health as it was.
    prisonerHealth_ = platform::numberField(band, "value", prisonerHealth_);
    if (prisonerHealth_ < LowerBarHealthBar::MAX_HEALTH &&
        prisonerHealth_ > LowerBarHealthBar::MIN_HEALTH)
        return;
    // One outcome in FAINT_ODDS is a faint and the others are deaths. If FAINT_ODDS were 4, the
    // draw would be 0 to 3 and just 3 would mean a faint.
    if (randomWhole(0, FAINT_ODDS - 1) == FAINT_ODDS - 1)
        unconsciousPrisoner();
    else
        killPrisoner();
}

double GameView::randomWhole(int a, int b) const {
    const double r = screenStage()->runtime().random.random();
    // Both ends can come up, equally often, as long as random() stays below 1: for a = 0 and b =
    // 3, r = 0.2 gives floor(0.8) = 0 and r = 0.8 gives floor(3.2) = 3.
    return std::floor(r * (1 + b - a) + a);
}

void GameView::onLeverUpdated(platform::Event& e) {
    prisonerClothes_ =
        platform::asText(e.value()) == LowerBarLeverage::STATE1 ? UNDRESSED : DRESSED;
    if (actor_) {
        actor_->outfit(static_cast<int>(prisonerClothes_));
        actor_->wake();
    }
}

// Faint, wake and kill

void GameView::unconsciousPrisoner() {
    if (actor_) {
        // The kind of faint depends on which end of the range was reached, so prisonerHealth_ must
        // already hold the new value; onHealthUpdated() sets it before calling.
        if (prisonerHealth_ >= LowerBarHealthBar::MAX_HEALTH)
            actor_->unconscious(true, FAINT_AT_FULL);
        else if (prisonerHealth_ <= LowerBarHealthBar::MIN_HEALTH)
            actor_->unconscious(true, FAINT_AT_NONE);
    }
    dialogManager_->show(DialogManager::VIEW_LOST);
    stopEmmitersNow(true);
    showEffects(tools::NONE_INDEX);
    if (actor_)
        actor_->happy(true);
    closePanel();
    // The block holds until the timer calls unblockMouseDown(), or until the screen is shown
    // again.
    blockMouseDown_ = true;
    wakeTimer_->stop();
    wakeTimer_->start();
    tool_ = nullptr;
    allowTalkAngry_ = false;
    playSound(SoundEvent::TIC_TAC_SOUND);
}

void GameView::unblockMouseDown() {
    // Health at an end is sent back towards START_HEALTH, or the prisoner would wake still at the
    // limit: 0 goes up, 100 goes down, and 50 is left alone.
    if (prisonerHealth_ < WAKE_LOW || prisonerHealth_ > WAKE_HIGH) {
        const char* direction = prisonerHealth_ < WAKE_UPWARDS_BELOW
                                    ? LowerBarHealthBar::HEALTH_UP
                                    : LowerBarHealthBar::HEALTH_DOWN;
        lowBar_->healthBar->healthLevelRemote(direction, START_HEALTH);
    }
    blockMouseDown_ = false;
    if (actor_) {
        actor_->unconscious(false);
        actor_->doShake();
        actor_->pressed(false);
    }
}

void GameView::killPrisoner() {
    stopEmmitersNow(true);
    showEffects(tools::NONE_INDEX);
    closePanel();
    blockMouseDown_ = true;
    // A death has no waking, so a running timer must not lift the block; it stays until
    // showStarted() clears it.
    wakeTimer_->stop();
    tool_ = nullptr;
    allowTalkAngry_ = false;
    // The value -1 in every field clears the stored visit; showStarted() reads a health of -1 as
    // none stored.
    raise(
        BtnsEvent::SETTINGS_BTN_CLICK,
        platform::Record{{"prisoner", -1.0}, {"health", -1.0}, {"clothes", -1.0}, {"time", -1.0}});
    if (actor_) {
        actor_->happy(true);
        actor_->doKill();
    }
    // While this view is showing, buildPrisoner() makes no new prisoner.
    dialogManager_->show(DialogManager::VIEW_DIED);
    playSound(SoundEvent::DEAD_SOUND);
}

void GameView::closePanel() {
    // With both sides deselected, a later press changes no health until a side is picked again,
    // and the hidden menus no longer hold up treatment in frameLoop().
    lowBar_->selectorLeft->setSelected(false);
    lowBar_->selectorRight->setSelected(false);
    lowBar_->menuLeft->hide();
    lowBar_->menuRight->hide();
}

// Events raised for the controller

void GameView::raise(const char* name, const platform::Value& value) {
    // The event lives just for this call, so a listener that needs its value later has to copy it.
    platform::Event event(name, value, true, false);
    dispatch(event);
}

void GameView::playSound(const char* sound) {
    SoundEvent event(SoundEvent::PLAY_SOUND, std::string(sound));
    dispatch(event);
}

}  // namespace tantrum
