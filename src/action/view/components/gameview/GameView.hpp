#pragma once
// The dungeon screen.

#include <memory>

#include "action/view/components/abstract/TitledView.hpp"

namespace tantrum {

/// The play screen; titled "Dungeon", with the prepared GameViewBack itself as its
/// centred background. Its controller hands it the stored prisoner state before each
/// show.
class GameView : public TitledView {
  public:
    static constexpr const char* NAME = "GameView";
    static constexpr const char* PREPARE = "GameViewPrepare";
    static constexpr const char* SHOW = "GameViewShow";
    static constexpr const char* HIDE = "GameViewHide";
    static constexpr const char* SET_CLOTHES = "SetClothes";
    static constexpr const char* SET_HEALTH = "SetHealth";
    static constexpr const char* SET_TIME = "SetTime";

    static constexpr const char* BACK = "GameViewBack";

    /// The single dungeon screen of the run.
    static std::shared_ptr<GameView> getInstance();

    GameView() : TitledView(NAME) {}

    /// Takes the stored prisoner, clothes, health and time, just before a show.
    virtual void update(double prisoner, double clothes, double health, double time);
    /// Centres the background on the stage.
    void resize() override;

    double prisonerCharacter() const { return prisonerCharacter_; }
    double prisonerClothes() const { return prisonerClothes_; }
    double prisonerHealth() const { return prisonerHealth_; }
    double prisonerTime() const { return prisonerTime_; }

  protected:
    std::shared_ptr<platform::Bitmap> makeBackground() override;

    double prisonerCharacter_ = -1;
    double prisonerClothes_ = -1;
    double prisonerHealth_ = -1;
    double prisonerTime_ = -1;
};

}  // namespace tantrum
