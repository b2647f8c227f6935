#pragma once
// The dungeon screen.

#include <limits>
#include <memory>

#include "action/NotificationNames.hpp"
#include "action/view/components/abstract/TitledView.hpp"

namespace tantrum {

/// The play screen; titled "Dungeon", with the prepared GameViewBack itself as its
/// centred background. Its controller hands it the stored prisoner state before each
/// show.
class GameView : public TitledView {
  public:
    static constexpr const char* NAME = "GameView";
    static constexpr const char* PREPARE = names::GAME_VIEW_PREPARE;
    static constexpr const char* SHOW = names::GAME_VIEW_SHOW;
    static constexpr const char* HIDE = names::GAME_VIEW_HIDE;
    static constexpr const char* SET_CLOTHES = names::SET_CLOTHES;
    static constexpr const char* SET_HEALTH = names::SET_HEALTH;
    static constexpr const char* SET_TIME = names::SET_TIME;

    static constexpr const char* BACK = "GameViewBack";

    /// The single dungeon screen of the run.
    static std::shared_ptr<GameView> getInstance();

    GameView() : TitledView(NAME) {}

    /// Takes the stored prisoner, clothes, health and time, just before a show.
    virtual void update(double prisoner, double clothes, double health, double time);
    /// Centres the background on the stage.
    void resize() override;

    /// The values last handed over; NaN before the first show, so that a screen hidden
    /// before it was ever shown has nothing to store.
    double prisonerCharacter() const { return prisonerCharacter_; }
    double prisonerClothes() const { return prisonerClothes_; }
    double prisonerHealth() const { return prisonerHealth_; }
    double prisonerTime() const { return prisonerTime_; }

  protected:
    std::shared_ptr<platform::Bitmap> makeBackground() override;

    static constexpr double NOT_GIVEN = std::numeric_limits<double>::quiet_NaN();
    double prisonerCharacter_ = NOT_GIVEN;
    double prisonerClothes_ = NOT_GIVEN;
    double prisonerHealth_ = NOT_GIVEN;
    double prisonerTime_ = NOT_GIVEN;
};

}  // namespace tantrum
