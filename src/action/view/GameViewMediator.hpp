#pragma once
// The controller of the dungeon screen.

#include "action/view/ViewMediator.hpp"

namespace tantrum {

class GameView;

/// Builds, shows and hides the dungeon, handing it the stored prisoner, clothes, health
/// and time before each show. The screen's "SettingsBtnClick" record becomes
/// "CharacterViewSetPrisoner", "SetClothes", "SetHealth" and "SetTime", in this order,
/// each only for a field the record carries with a set value (a number, not NaN; a
/// screen never shown leaves its fields out or NaN). "SwitchView", "PlaySound",
/// "PlayScream" and "StopScream" are forwarded. On "GameViewStore" (the game exits with the
/// dungeon on show) the screen raises what a leave stores, which goes the same way.
class GameViewMediator : public ScreenMediator<GameView> {
  public:
    static constexpr const char* NAME = "GameViewMediator";

    explicit GameViewMediator(platform::DisplayObjectContainer* container);

  protected:
    void beforeShow() override;
    void onScreenEvent(platform::Event& e) override;
    std::vector<std::string> moreInterests() const override;
    void handleMore(const Notification& note) override;

  private:
    void storePrisoner(const platform::Record& fields);
};

}  // namespace tantrum
