#pragma once
// The dungeon screen: the prisoner in its physics world, the control panel, dragging,
// tilt, the hidden health, fainting and death.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <box2d/box2d.h>

#include "action/NotificationNames.hpp"
#include "action/view/components/abstract/TitledView.hpp"
#include "action/view/components/gameview/StoredPrisoner.hpp"
#include "action/view/components/gameview/Tools.hpp"
#include "action/view/components/gameview/actors/PrisonerScreen.hpp"
#include "action/view/components/navigation/LowerBarScreen.hpp"
#include "platform/Handle.hpp"
#include "platform/display/Geometry.hpp"
#include "platform/time/Timer.hpp"

namespace platform {
class Event;
class Sprite;
}  // namespace platform

namespace tantrum {

class AbstractActor;
class Accel;
class BloodManager;
class EffectsManager;
class DialogManager;
class EmmitersManager;
class LowerBar;

/// The play screen; titled "Dungeon". Its controller hands it the stored prisoner state
/// before each show; every show builds a new prisoner of the stored kind. From the end of
/// its slide-in to the start of its next slide it runs the frame loop (gravity from the
/// tilt, world step, sprites, drag, health, treatment) and hears presses and the panel.
class GameView : public TitledView, public PrisonerScreen, public LowerBarScreen {
  public:
    static constexpr const char* NAME = "GameView";
    static constexpr const char* PREPARE = names::GAME_VIEW_PREPARE;
    static constexpr const char* SHOW = names::GAME_VIEW_SHOW;
    static constexpr const char* HIDE = names::GAME_VIEW_HIDE;
    static constexpr const char* STORE = names::GAME_VIEW_STORE;
    static constexpr const char* SET_CLOTHES = names::SET_CLOTHES;
    static constexpr const char* SET_HEALTH = names::SET_HEALTH;
    static constexpr const char* SET_TIME = names::SET_TIME;

    static constexpr const char* BACK = "GameViewBack";

    /// Milliseconds a faint lasts.
    static constexpr double PRISONER_BLOCK_BTNS_TIME = 9000;
    /// The health a prisoner starts at when none is stored, and the one a release resets to.
    static constexpr double START_HEALTH = 50;
    /// The sideways pull of the tilt is held within +-MAX_TILT_GRAVITY m/s^2.
    static constexpr double MAX_TILT_GRAVITY = 10;
    /// The downward pull, m/s^2.
    static constexpr double GRAVITY_Y = 10;
    /// Milliseconds after a treatment's start before the next one may start.
    static constexpr double EFFECTS_BLOCK_TIME = 1000;
    /// Milliseconds between the screams of a treatment.
    static constexpr double SCREAM_TIME = 300;
    /// The first calm line follows a grab after TALK_CALM_FIRST ms, each further one
    /// TALK_CALM_MIN to TALK_CALM_MIN + TALK_CALM_SPREAD - 1 ms after the last.
    static constexpr double TALK_CALM_FIRST = 1;
    static constexpr double TALK_CALM_MIN = 250;
    static constexpr double TALK_CALM_SPREAD = 700;
    /// One chance in FAINT_ODDS that an end of the health faints rather than kills.
    static constexpr int FAINT_ODDS = 4;

    /// The single dungeon screen of the run.
    static std::shared_ptr<GameView> getInstance();

    GameView();
    ~GameView() override;

    /// Takes the stored prisoner, clothes, health and time, just before a show.
    void update(double prisoner, double clothes, double health, double time);
    /// Raises what a leave stores: "SettingsBtnClick" with the clothes and health as play
    /// has left them (NaN, so nothing, before the first show).
    void storeVisit();
    /// Centres the background on the stage.
    void resize() override;

    /// Works the current tool out from both selectors: the left one gives fire ("item0")
    /// or electricity ("item1"), else the right one toxic gas or socks, else none.
    void updateCurrentFx(const std::optional<std::string>& item) override;

    /// The engine (after construction).
    Engine& engine() override { return *engine_; }
    /// The prepared artwork and the atlases read at start, for the prisoner.
    std::shared_ptr<platform::Bitmap> graphicsDataByName(
        const std::string& identity) const override;
    std::shared_ptr<const Atlas> atlasByName(const std::string& identity) const override;
    /// The prisoner's sprites go into the screen itself, directly above the particle layer.
    platform::DisplayObjectContainer& actorLayer() override { return *this; }
    std::size_t actorInsertIndex() const override;
    /// Shows the splashes of the parts a kill tore off.
    void showBlood(const std::vector<int>& parts) override;

    /// The values last handed over by the controller; NaN before the first show.
    double prisonerCharacter() const { return given_.prisoner; }
    double prisonerClothes() const { return given_.clothes; }
    double prisonerHealth() const { return given_.health; }
    double prisonerTime() const { return given_.time; }
    /// The clothes (0 dressed, 1 undressed) and health as play has left them, which a leave
    /// stores; NaN before the first show, so that a screen hidden before it was ever shown
    /// has nothing to store.
    double currentClothes() const { return prisonerClothes_; }
    double currentHealth() const { return prisonerHealth_; }
    /// The chosen tool's name, or nothing.
    std::optional<std::string> currentFx() const {
        return tool_ ? std::optional<std::string>(tool_->name) : std::nullopt;
    }
    /// Whether a treatment runs, whether a new one must still wait (1000 ms after each
    /// start), whether the scream loop is on and whether the next release in the torture
    /// area makes the prisoner talk angrily.
    bool effectsRunning() const { return effectsRunning_; }
    bool effectsRunningBlock() const { return effectsRunningBlock_; }
    bool screamLoopOn() const { return scream_; }
    bool allowTalkAngry() const { return allowTalkAngry_; }
    /// Whether the pointer is pressed, and whether presses are kept from the prisoner
    /// (fainted or killed).
    bool down() const { return down_; }
    bool blockMouseDown() const { return blockMouseDown_; }
    /// Whether a drag joint holds part of the prisoner.
    bool dragging() const;
    /// Whether a point in the screen's coordinates lies in the torture area:
    /// 0 < x <= stage width and top < y <= bottom.
    bool inTortureArea(platform::Point p) const;
    /// The torture area's upper and lower bounds (taken at construction).
    double tortureTop() const { return tortureTop_; }
    double tortureBottom() const { return tortureBottom_; }

    /// The parts of the screen (nullptr before construction; actor() while no prisoner).
    const std::shared_ptr<Engine>& enginePtr() const { return engine_; }
    AbstractActor* actor() const { return actor_.get(); }
    const std::shared_ptr<LowerBar>& lowBar() const { return lowBar_; }
    const std::shared_ptr<DialogManager>& dialogManager() const { return dialogManager_; }
    const std::shared_ptr<BloodManager>& bloodManager() const { return bloodManager_; }
    const std::shared_ptr<EffectsManager>& effectsManager() const { return effectsManager_; }
    const std::shared_ptr<EmmitersManager>& emmitersManager() const { return emmitersManager_; }
    Accel* accel() const { return accel_.get(); }

  protected:
    std::shared_ptr<platform::Bitmap> makeBackground() override;
    void buildContent() override;
    void showStarted() override;
    void hideStarted() override;
    void addListeners() override;
    void removeListeners() override;

  public:
    /// One pass of the game loop: gravity from the tilt, the world step, the sprites, the
    /// drag, then, while both menus are closed, the pointer is in the torture area and
    /// presses are not blocked, the health and treatment steps. Runs on every frame event
    /// while the screen listens.
    void frameLoop();

  private:
    void applyTilt();
    void storePointer();
    void dragStep();
    void startDrag(const b2Vec2& target);
    void endDrag();
    void doHealthUpdate();
    void onHealthUpdated(platform::Event& e);
    void onLeverUpdated(platform::Event& e);
    void onRelease();
    void endPress();
    void onDeactivate();
    void unconsciousPrisoner();
    void unblockMouseDown();
    void killPrisoner();
    void closePanel();
    void buildPrisoner();
    void destroyPrisoner();
    void raise(const char* name, const platform::Value& value = {});
    void playSound(const char* sound);
    platform::Point pointer() const;
    double randomWhole(int a, int b) const;

    // The tools: the machines, particles, screams and talk.
    void applyCurrentFx();
    void stackToolLayers(const Tool& tool);
    void doEmmitersUpdate();
    void doEmmitersStop();
    void stopEmmitersNow(bool atOnce = false);
    void showEffects(int fxIndex);
    void resetEffects();
    void emmiterScreamStart();
    void emmiterScreamStop();
    void talkCalm(bool on);
    void talkCalmOnce();
    void talkAngry();
    void raiseVoice(const char* kind);
    void raiseToolSound(bool start);

    StoredPrisoner given_;
    double prisonerClothes_ = StoredPrisoner::NOT_GIVEN;
    double prisonerHealth_ = StoredPrisoner::NOT_GIVEN;
    const Tool* tool_ = nullptr;
    bool down_ = false;
    bool blockMouseDown_ = false;
    bool allowTalkAngry_ = false;
    bool effectsRunning_ = false;
    bool effectsRunningBlock_ = false;
    bool scream_ = false;
    platform::Handle blockTimer_;
    platform::Handle screamTimer_;
    platform::Handle talkTimer_;
    double scale_ = 0;
    double tortureTop_ = 0;
    double tortureBottom_ = 0;
    double mouseXWorldPhys_ = 0;
    double mouseYWorldPhys_ = 0;

    std::shared_ptr<Engine> engine_;
    std::unique_ptr<AbstractActor> actor_;
    std::shared_ptr<LowerBar> lowBar_;
    std::shared_ptr<DialogManager> dialogManager_;
    std::shared_ptr<BloodManager> bloodManager_;
    std::shared_ptr<EffectsManager> effectsManager_;
    std::shared_ptr<EmmitersManager> emmitersManager_;
    std::unique_ptr<Accel> accel_;
    std::unique_ptr<platform::Timer> wakeTimer_;
    std::vector<platform::Handle> listening_;
};

}  // namespace tantrum
