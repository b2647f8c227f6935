#pragma once
// The controller of the prisoner selection screen.

#include "action/view/ViewMediator.hpp"

namespace tantrum {

class CharacterView;

/// Builds, shows and hides the selection screen, handing it the stored prisoner before
/// each show. A chosen or given-up prisoner ("SettingsBtnClick") is published as
/// "CharacterViewSetPrisoner" and stamped with "SetTime"; a switch to the dungeon is
/// stamped too. "PlaySound", "PlayScream" and "StopScream" are forwarded.
class CharacterViewMediator : public ScreenMediator<CharacterView> {
  public:
    static constexpr const char* NAME = "CharacterViewMediator";

    explicit CharacterViewMediator(platform::DisplayObjectContainer* container);

  protected:
    void beforeShow() override;
    void onScreenEvent(platform::Event& e) override;

  private:
    void publishTime();
};

}  // namespace tantrum
